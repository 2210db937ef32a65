#pragma once

#include "layout/TFormLayout.h"

#include <windows.h>

// One of the design's fonts at the window's current dpi.
class TFont {
public:
    explicit TFont(TFontStyle style) : style_(style) {}
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;
    ~TFont();

    void SetDpi(int dpi);
    HFONT Handle() const { return handle_; }
    TFontStyle Style() const { return style_; }

private:
    TFontStyle style_;
    HFONT handle_ = nullptr;
};
