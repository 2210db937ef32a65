#pragma once

#include "quiz/TColor.h"

#include <cstdint>

// What the design's two desktop colours, clBtnFace and clWindowText, turn into.
// The design's fixed colours (sky blue, navy, green, red, yellow, white) were all
// chosen against a light desktop: on a dark one, light text on sky blue or a navy
// grade on dark grey cannot be read. So when the desktop is dark (its window text
// lighter than its window), the whole window takes the classic light values.
struct TDesktopColours {
    std::uint32_t BtnFace;     // 0xRRGGBB
    std::uint32_t WindowText;  // 0xRRGGBB
    bool Dark;                 // the desktop's own were replaced by the classic light ones
};

inline constexpr std::uint32_t ClassicBtnFace = 0xF0F0F0;
inline constexpr std::uint32_t ClassicWindowText = 0x000000;

// window, windowText and btnFace: the desktop's own colours, 0xRRGGBB.
TDesktopColours ResolveDesktopColours(std::uint32_t window, std::uint32_t windowText, std::uint32_t btnFace);

std::uint32_t ToRgb(TColor colour, const TDesktopColours& desktop);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two colours
// (1 .. 21), as the web's accessibility guidelines define them.
double RelativeLuminance(std::uint32_t rgb);
double ContrastRatio(std::uint32_t a, std::uint32_t b);
