/*
 * Turns the mark's grid points into line ends for a square of any side, with margin, box and
 * stroke all growing by the same ratio.
 */
#include "layout/VerdictGlyph.h"

#include "layout/FormGeometry.h"

namespace {

double ScaleOf(double side) { return side / VerdictMarkSize; }

// At side 14 the margin is 2 and the box 10, so grid point (4, 10) lands on (6, 12); at side 28 it
// lands on (12, 24).
TGlyphPoint At(double side, int x, int y)
{
    const double margin = VerdictGlyph.Margin * ScaleOf(side);
    const double box = side - 2 * margin;
    return {margin + box * x / VerdictGlyph.Grid, margin + box * y / VerdictGlyph.Grid};
}

}  // namespace

std::vector<TGlyphLine> VerdictLines(bool correct, double side)
{
    if (correct) {
        const auto& tick = VerdictGlyph.Tick;
        return {{At(side, tick[0][0], tick[0][1]), At(side, tick[1][0], tick[1][1])},
                {At(side, tick[1][0], tick[1][1]), At(side, tick[2][0], tick[2][1])}};
    }
    std::vector<TGlyphLine> lines;
    for (const auto& line : VerdictGlyph.Cross)
        lines.push_back({At(side, line[0], line[1]), At(side, line[2], line[3])});
    return lines;
}

double VerdictStroke(double side) { return VerdictGlyph.Stroke * ScaleOf(side); }
