#pragma once

#include "form/DesktopColours.h"

// A web page has no desktop to take the design's two desktop colours from, and a
// browser's dark scheme is no reason to change the design: its fixed colours were
// chosen against the classic light desktop, so the page always shows that one.
TDesktopColours PageDesktopColours();

// That desktop's 3-D edges, 0xRRGGBB, which the page draws its blocks' etched frames
// and the grade panel's raised edge with, as the desktop's own style draws them.
inline constexpr std::uint32_t ClassicLight = 0xFFFFFF;
inline constexpr std::uint32_t ClassicShadow = 0xA0A0A0;
