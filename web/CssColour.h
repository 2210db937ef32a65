#pragma once

#include "quiz/TColor.h"

#include <cstdint>
#include <string>

// Colours as the page's styles and scripts write them, "#RRGGBB": the design's on the
// page's light desktop, and the few drawn from plain RGB.
std::string CssHex(std::uint32_t rgb);
std::string CssColour(TColor colour);
