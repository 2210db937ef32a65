#pragma once

#include "win32/TFont.h"
#include "layout/TFormLayout.h"

#include <windows.h>

#include <optional>
#include <string>

// A one-line static text that keeps its left and top edges and takes its size
// from its text. With SS_NOTIFY it reports clicks to its parent.
class TLabel {
public:
    TLabel(HWND parent, const TLabelLayout& design, bool clickable);

    HWND Handle() const { return handle_; }
    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    const TLabelLayout& Design() const { return design_; }
    TFont& Font() { return font_; }

    // left, top: where the label stands in client pixels.
    void LayOut(int left, int top);

private:
    void FitToText();

    TLabelLayout design_;
    TFont font_;
    HWND handle_;
};
