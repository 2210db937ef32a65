#pragma once

#include <windows.h>

// How large an option's parts are drawn, in pixels: the indicator's side, the gap
// between it and the text, and the focus rectangle's lines.
struct TOptionLook {
    int Indicator = 0;
    int Gap = 0;
    int FocusLine = 1;

    friend bool operator==(const TOptionLook&, const TOptionLook&) = default;
};

// An option of a radio group painted as the desktop paints a radio button, with
// the indicator and the focus rectangle at the given size: the text sits beside
// the indicator in the button's font, both centred in the height; the colours
// are those the parent answers WM_CTLCOLORSTATIC with and the desktop's own.
void PaintOption(HWND option, HDC dc, const TOptionLook& look);
