#pragma once

#include "win32/TFont.h"
#include "layout/TFormLayout.h"

#include <windows.h>

#include <optional>
#include <string>

// A one-line static text that keeps its left and top edges and takes its size
// from its text. A clickable one reports every click to its parent, a quick
// second one too, and shows a focus rectangle while it has the keyboard focus.
class TLabel {
public:
    // corner: where it stands, in the parent's client pixels; dpi: of its font.
    TLabel(HWND parent, const TLabelLayout& design, bool clickable, POINT corner, int dpi);
    TLabel(const TLabel&) = delete;
    TLabel& operator=(const TLabel&) = delete;

    HWND Handle() const { return handle_; }
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    const TLabelLayout& Design() const { return design_; }
    TFont& Font() { return font_; }

    // left, top: where the label stands in client pixels.
    void LayOut(int left, int top);

private:
    static LRESULT ClickableProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void*);
    void FitToText();

    TLabelLayout design_;
    TFont font_;
    HWND handle_;
};
