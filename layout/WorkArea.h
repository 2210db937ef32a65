#pragma once

#include "layout/TFormLayout.h"

// Where a window with the designed outer rectangle `outer` opens inside the
// screen's work area (the screen less its panels), both in the same pixels.
// A design that fits stands exactly where it was drawn. Otherwise the window
// moves the least distance that brings it inside, and where it is larger than the
// work area it takes the work area's size in that dimension, so its contents
// scroll: the designer's screen was larger than many a learner's, and a button
// off the screen cannot be pressed. The title bar never leaves the work area.
TBounds FitToWorkArea(TBounds outer, TBounds workArea);

// The work area a window may fill at the screen's device pixel ratio. At a
// fractional scale the window manager's frame, whole device pixels, reaches the
// program rounded to whole logical ones, and the window can come out a device
// pixel or two larger than asked: a logical pixel kept in hand at the right and
// bottom keeps it on the screen.
TBounds UsableWorkArea(TBounds available, double devicePixelRatio);
