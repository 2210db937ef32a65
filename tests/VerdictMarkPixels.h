#pragma once

// A grabbed tick or cross held against the one description both window layers
// draw from (layout/VerdictGlyph.h). No toolkit: each layer's test reads the
// pixels its own way and passes how much ink each one holds.

#include "layout/VerdictGlyph.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace VerdictMarkPixels {

inline double Distance(TGlyphPoint p, const TGlyphLine& line)
{
    const double dx = line.To.X - line.From.X;
    const double dy = line.To.Y - line.From.Y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.X - line.From.X) * dx + (p.Y - line.From.Y) * dy) / length, 0.0, 1.0)
                                : 0.0;
    return std::hypot(p.X - (line.From.X + t * dx), p.Y - (line.From.Y + t * dy));
}

// How far a toolkit's drawing may stray from the ideal strokes.
struct TTolerance {
    double Beyond;  // ink up to this far outside a stroke's edge, in pixels
    double MoreInk;  // more ink in all than the strokes cover, as a fraction
};

// Qt's painter: antialiased, at the description's own points.
inline constexpr TTolerance SmoothPainter{1.25, 0.2};
// A Windows pen: its points are whole pixels, up to half a pixel off the
// description's, and its wide lines come out about a pixel wider than asked.
inline constexpr TTolerance WholePixelPen{1.75, 0.45};

// ink(x, y): 0 for the background to 1 for the ink, of the pixel at column x and
// row y of a square `side` pixels wide. Empty when the pixels show the
// description's lines: every pixel on a line inked, none well off every line,
// and about the ink the strokes hold; otherwise what differs.
inline std::string Compare(bool correct, int side, const std::function<double(int, int)>& ink, TTolerance tolerance)
{
    const auto lines = VerdictLines(correct, side);
    const double half = VerdictStroke(side) / 2;
    // A pixel's centre this near a line is ink whoever draws it.
    const double onLine = std::max(0.25, half - 1.0);
    const double offLines = half + tolerance.Beyond;
    std::ostringstream differences;
    double inked = 0;
    int covered = 0;
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const TGlyphPoint centre{x + 0.5, y + 0.5};
            double nearest = side;
            for (const TGlyphLine& line : lines)
                nearest = std::min(nearest, Distance(centre, line));
            const double here = ink(x, y);
            inked += here;
            covered += nearest <= half ? 1 : 0;
            if ((nearest <= onLine && here < 0.5) || (nearest >= offLines && here >= 0.5)) {
                if (++wrong <= 5)
                    differences << (here < 0.5 ? "no ink" : "ink") << " at " << x << "," << y << " (" << nearest
                                << " px from the lines); ";
            }
        }
    }
    if (inked < 0.8 * covered || inked > (1 + tolerance.MoreInk) * covered)
        differences << "ink of " << inked << " pixels where the strokes cover " << covered;
    if (differences.tellp() > 0) {
        // The pixels as read, for the one who looks into it: # ink, + some, . none.
        for (int y = 0; y < side; ++y) {
            differences << "\n";
            for (int x = 0; x < side; ++x)
                differences << (ink(x, y) >= 0.5 ? '#' : ink(x, y) > 0.1 ? '+' : '.');
        }
    }
    return differences.str();
}

}  // namespace VerdictMarkPixels
