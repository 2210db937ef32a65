#pragma once

#include "win32/Brushes.h"
#include "form/DesktopColours.h"
#include "quiz/TColor.h"

#include <windows.h>

#include <optional>
#include <span>
#include <utility>

// Every colour the window paints with, in one place: the design's colours as the
// desktop resolves them, the brushes made from them, and what a control is told
// to paint its text and background with.
class TPalette {
public:
    explicit TPalette(TColor window);

    // After the desktop's colours changed.
    void Reread();
    const TDesktopColours& Desktop() const { return desktop_; }
    // A colour for text and lines, and one for filling an area.
    COLORREF Rgb(TColor colour) const;
    COLORREF GroundRgb(TColor colour) const;
    HBRUSH Brush(TColor colour);
    HBRUSH WindowBrush() { return Brush(window_); }

    // The answer to WM_CTLCOLOR*: text on background; no background shows the
    // window's colour, and a transparent control lets what is beneath show through.
    LRESULT ColourControl(HDC dc, TColor text, std::optional<TColor> background, bool transparent = false);
    // The window's colour over the client area, then each painted area in its own.
    void PaintBackground(HDC dc, RECT client, std::span<const std::pair<RECT, TColor>> painted);

private:
    TColor window_;
    TDesktopColours desktop_;
    TBrushes brushes_;
};
