#pragma once

#include "win32/TButton.h"

// The window's cancel button: a push button that shows the cancel glyph, a red
// cross, before its caption. It draws itself, as a plain push button under the
// system's classic look shows text or an image, not both.
class TBitBtn : public TButton {
public:
    TBitBtn(HWND parent, const TControlLayout& design, RECT bounds, HFONT font);

    // glyphColour: the cross's.
    void Draw(const DRAWITEMSTRUCT& item, int dpi, COLORREF glyphColour) const;
};
