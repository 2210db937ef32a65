#pragma once

// A straight stroke of a glyph, in pixels of the square it is drawn in: (0, 0) the
// square's top left corner, pixel edges at whole numbers.
struct TGlyphPoint {
    double X;
    double Y;
};

struct TGlyphLine {
    TGlyphPoint From;
    TGlyphPoint To;
};
