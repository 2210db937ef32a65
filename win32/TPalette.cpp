/*
 * Resolves design colours against a stored copy of the desktop's colours, as ink or as ground, and
 * fills areas with the matching brushes. Lookups read that copy, so Reread has to run before a
 * repaint that should show new desktop colours.
 */
#include "win32/TPalette.h"

#include "win32/Appearance.h"

TPalette::TPalette(TColor window) : window_(window), desktop_(ReadDesktopColours()) {}

void TPalette::Reread() { desktop_ = ReadDesktopColours(); }

COLORREF TPalette::Rgb(TColor colour) const { return ToColorRef(colour, desktop_, TColourUse::Ink); }

COLORREF TPalette::GroundRgb(TColor colour) const { return ToColorRef(colour, desktop_, TColourUse::Ground); }

HBRUSH TPalette::Brush(TColor colour) { return brushes_.Brush(GroundRgb(colour)); }

LRESULT TPalette::ColourControl(HDC dc, TColor text, std::optional<TColor> background, bool transparent)
{
    const TColor fill = background.value_or(window_);
    SetTextColor(dc, Rgb(text));
    if (transparent)
        SetBkMode(dc, TRANSPARENT);
    else
        SetBkColor(dc, GroundRgb(fill));
    // The system fills the control's background with this brush and does not delete it.
    return reinterpret_cast<LRESULT>(Brush(fill));
}

void TPalette::PaintBackground(HDC dc, RECT client, std::span<const std::pair<RECT, TColor>> painted)
{
    FillRect(dc, &client, WindowBrush());
    for (const auto& [area, colour] : painted)
        FillRect(dc, &area, Brush(colour));
}
