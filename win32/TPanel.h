#pragma once

#include "quiz/TColor.h"
#include "win32/TFont.h"
#include "layout/TFormLayout.h"

#include <windows.h>

#include <string>

// A raised panel with a one-line caption centred both ways, cut off at both ends
// inside the bevel, one design pixel wide, when it is wider than the panel. A tooltip carries
// the whole caption; it is made when the pointer first comes over the panel, so
// that the common controls library is loaded only then.
class TPanel {
public:
    // bounds: where it stands, in the parent's client pixels; dpi: of its font.
    TPanel(HWND parent, const TPanelLayout& design, RECT bounds, int dpi);
    TPanel(const TPanel&) = delete;
    TPanel& operator=(const TPanel&) = delete;

    HWND Handle() const { return handle_; }
    const TPanelLayout& Design() const { return design_; }
    TFont& Font() { return font_; }

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    TColor FontColor = clNavy;

    // face: its design colour as the desktop resolves it; ink: the caption's.
    void Draw(const DRAWITEMSTRUCT& item, COLORREF face, COLORREF ink, int dpi) const;

private:
    static LRESULT MouseProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void* self);
    // A mouse message the panel received, passed on to its tooltip.
    void ShowTooltipFrom(UINT message, WPARAM wParam, LPARAM lParam);

    TPanelLayout design_;
    TFont font_;
    HWND handle_;
    void CreateTooltip();
    void UpdateTooltip();

    HWND tooltip_ = nullptr;
    std::wstring caption_;
};
