#pragma once

#include "layout/TFormLayout.h"

// Where the window puts what the design adds to its controls, in design pixels.

// The tick or cross that tells a block's verdict without colour: a square left
// of the block's frame, level with its top.
inline constexpr int VerdictMarkSize = 14;
inline constexpr int VerdictMarkGap = 4;
TBounds VerdictMarkBounds(TBounds block);

// How far the controls reach from the client area's origin: the range a window
// smaller than its design scrolls over. Left and Top are 0.
TBounds ContentExtent(const TFormLayout& layout);
