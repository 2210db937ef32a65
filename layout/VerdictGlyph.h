#pragma once

#include "layout/GlyphLine.h"

#include <vector>

// The tick and the cross beside a question block, the same on both window layers:
// each draws the lines that come from here. Design pixels at 96 dpi, within the
// mark's square of VerdictMarkSize (layout/FormGeometry.h), which the layers zoom.
struct TVerdictGlyph {
    int Margin;  // between the square's edge and the box the lines span
    // Line width. Whole pixels, because a Windows pen has only those: so the tick
    // is the same on both layers at the design's size, as thick as the cancel glyph.
    int Stroke;
    int Grid;  // the points are in Grid-ths of the box: 0 its left or top, Grid its right or bottom
    int Tick[3][2];  // one line through three points, (x, y)
    int Cross[2][4];  // two lines, (x1, y1, x2, y2)
};

inline constexpr TVerdictGlyph VerdictGlyph{2, 2, 10, {{0, 5}, {4, 10}, {10, 0}}, {{0, 0, 10, 10}, {10, 0, 0, 10}}};

// The mark drawn in a square of `side` pixels, from (0, 0) to (side, side), pixel
// edges at whole numbers: the tick's two lines or the cross's two, with round caps
// and joins, and the width they are drawn at there.
std::vector<TGlyphLine> VerdictLines(bool correct, double side);
double VerdictStroke(double side);
