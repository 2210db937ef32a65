#pragma once

// The round indicator of an option as the Windows desktop draws it at 96 dpi,
// in design pixels; the Windows window grows it with the zoom like every other
// length. The Qt window takes its indicator's size from its style instead.
inline constexpr int OptionIndicatorPixels = 13;
