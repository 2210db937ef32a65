#pragma once

#include "quiz/TColor.h"

#include <cstdint>

// What the design's two desktop colours, clBtnFace and clWindowText, turn into.
// The design's fixed colours (sky blue, navy, green, red, yellow, white) were all
// chosen against a light desktop: on a dark one, light text on sky blue or a navy
// grade on dark grey cannot be read. So when the desktop is dark (its window text
// lighter than its window), the whole window takes the classic light values.
// In high contrast the learner has chosen every colour on the screen, so the
// window paints in the system's own alone: every ground in its button face,
// every text and line in its window text; a block's verdict is then told by its
// tick or cross and its accessible name, not by a green or red fill. The
// dark-desktop rule is for the design's colours and applies only without it.
struct TDesktopColours {
    std::uint32_t BtnFace;  // 0xRRGGBB
    std::uint32_t WindowText;  // 0xRRGGBB
    bool Dark;  // the desktop's own were replaced by the classic light ones
    bool HighContrast = false;
};

// The desktop's colours as the system reports them, 0xRRGGBB.
struct TSystemColours {
    std::uint32_t Window;
    std::uint32_t WindowText;
    std::uint32_t BtnFace;
    bool HighContrast;
};

// What a colour is used for: a design colour becomes a different system colour
// in high contrast as it fills an area or draws text and lines.
enum class TColourUse { Ground, Ink };

inline constexpr std::uint32_t ClassicBtnFace = 0xF0F0F0;
inline constexpr std::uint32_t ClassicWindowText = 0x000000;

// window, windowText and btnFace: the desktop's own colours, 0xRRGGBB.
TDesktopColours ResolveDesktopColours(std::uint32_t window, std::uint32_t windowText, std::uint32_t btnFace);

TDesktopColours ResolveDesktopColours(const TSystemColours& system);

// Without high contrast the use changes nothing; the two-argument form is a ground.
std::uint32_t ToRgb(TColor colour, const TDesktopColours& desktop, TColourUse use);
std::uint32_t ToRgb(TColor colour, const TDesktopColours& desktop);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two colours
// (1 .. 21), as the web's accessibility guidelines define them.
double RelativeLuminance(std::uint32_t rgb);
double ContrastRatio(std::uint32_t a, std::uint32_t b);
