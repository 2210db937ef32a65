#pragma once

#include "layout/WindowGeometry.h"
#include "win32/TButton.h"

// The window's cancel button: a push button that shows the cancel glyph, a red
// cross, before its caption. It draws itself, as a plain push button under the
// system's classic look shows text or an image, not both.
class TBitBtn : public TButton {
public:
    TBitBtn(HWND parent, const TControlLayout& design, RECT bounds, HFONT font);

    // Where the window's geometry puts the cross and its caption; glyphColour: the
    // cross's; dpi: the desktop's focus rectangle's inset grows with it.
    void Draw(const DRAWITEMSTRUCT& item, const TWindowGeometry& geometry, int dpi, COLORREF glyphColour) const;
};
