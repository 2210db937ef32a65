#pragma once

// The round indicator of an option as the Windows desktop draws it at 96 dpi, in
// design pixels, and the gap between it and the text: half a digit of the design's
// font, as that desktop leaves it. The Windows window draws its indicator at this
// size, grown with the zoom like every other length; the Qt window takes the
// indicator from its style, and the gap from here on both.
inline constexpr int OptionIndicatorPixels = 13;
inline constexpr int OptionIndicatorGap = 3;
