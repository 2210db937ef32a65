#pragma once

#include "TColor.h"
#include "TFont.h"
#include "TFormLayout.h"

#include <windows.h>

#include <string>

struct TDesktopColours;

// A raised panel with a one-line caption centred both ways, cut off at both ends
// inside the one-pixel bevel when it is wider than the panel. A tooltip carries
// the whole caption.
class TPanel {
public:
    TPanel(HWND parent, const TPanelLayout& design);

    HWND Handle() const { return handle_; }
    const TPanelLayout& Design() const { return design_; }
    TFont& Font() { return font_; }

    void SetCaption(const std::wstring& caption);
    TColor FontColor = clNavy;

    void Draw(const DRAWITEMSTRUCT& item, const TDesktopColours& desktop) const;

private:
    TPanelLayout design_;
    TFont font_;
    HWND handle_;
    HWND tooltip_;
    std::wstring caption_;
};
