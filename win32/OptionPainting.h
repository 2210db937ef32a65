#pragma once

#include "layout/Zoom.h"

#include <windows.h>

// How large an option's parts are drawn: the indicator's side in pixels, and the
// zoom in percent, by which the desktop's focus rectangle lines are widened.
struct TOptionLook {
    int Indicator = 0;
    int Zoom = NormalZoom;
};

// An option of a radio group painted as the desktop paints a radio button, with
// the indicator and the focus rectangle at the given size: the text sits beside
// the indicator in the button's font, both centred in the height; the colours
// are those the parent answers WM_CTLCOLORSTATIC with and the desktop's own.
void PaintOption(HWND option, HDC dc, const TOptionLook& look);
