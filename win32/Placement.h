#pragma once

#include <windows.h>

// A control put at `bounds`, in its parent's client pixels, and given `font`.
// One already there is not moved again: each move is a round trip to the
// window system, and the window lays out every control again on each zoom step.
void PlaceControl(HWND control, RECT bounds, HFONT font);
// The control's rectangle in its parent's client pixels.
RECT PlacedBounds(HWND control);
