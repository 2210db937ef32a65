/*
 * Scales the cancel cross to its square: for side 22 the stroke is 2 * 22 / 11 = 4, so the inset
 * is 2 and the corners lie at 2 and 20.
 */
#include "layout/CancelGlyph.h"

double CancelStroke(double side) { return CancelGlyph.Stroke * side / CancelGlyph.Size; }

std::vector<TGlyphLine> CancelLines(double side)
{
    const double inset = CancelStroke(side) / 2;
    const auto corner = [&](int x, int y) {
        return TGlyphPoint{inset + x * (side - 2 * inset), inset + y * (side - 2 * inset)};
    };
    std::vector<TGlyphLine> lines;
    for (const auto& [x0, y0, x1, y1] : CancelGlyph.Lines)
        lines.push_back({corner(x0, y0), corner(x1, y1)});
    return lines;
}
