#pragma once

#include "layout/GlyphLine.h"

#include <array>
#include <cstdint>
#include <vector>

// The cancel button's own glyph, the same on every desktop: a red cross before
// the caption, drawn by each window layer from these numbers rather than taken
// from a desktop's icon theme. Design pixels at 96 dpi; the layers scale them.
struct TCancelGlyph {
    int Size;  // the cross fills a Size x Size square
    int Gap;  // between the square and the caption
    int Stroke;  // line width
    std::uint32_t Rgb;  // 0xRRGGBB
    // The two strokes, as corners of the square: (0,0) top left, (1,1) bottom right.
    std::array<std::array<int, 4>, 2> Lines;
};

inline constexpr TCancelGlyph CancelGlyph{11, 4, 2, 0xC00000, {{{0, 0, 1, 1}, {1, 0, 0, 1}}}};

// The cross drawn in a square of `side` pixels: each stroke runs between corners
// brought in by half its width, with flat ends, so that the whole stroke stays
// inside the square at any size; and the width it is drawn at there.
std::vector<TGlyphLine> CancelLines(double side);
double CancelStroke(double side);
