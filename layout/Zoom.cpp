/*
 * Steps the zoom through a fixed table and scales lengths and rectangles by a fraction, rounding
 * to whole pixels.
 */
#include "layout/Zoom.h"

#include <algorithm>
#include <cmath>

namespace {

// Must stay in ascending order, since both step functions search it by halves.
constexpr int Steps[] = {100, 125, 150, 175, 200, 250, 300};

}  // namespace

std::span<const int> ZoomSteps() { return Steps; }

int ZoomedIn(int percent)
{
    // Finds the first step above percent, so a value between steps works too: 110 goes to 125.
    const auto next = std::upper_bound(std::begin(Steps), std::end(Steps), percent);
    return next != std::end(Steps) ? *next : percent;
}

int ZoomedOut(int percent)
{
    const auto here = std::lower_bound(std::begin(Steps), std::end(Steps), percent);
    return here != std::begin(Steps) ? *(here - 1) : percent;
}

int Scaled(int designPixels, int numerator, int denominator)
{
    // Multiplying as double keeps large products from overflowing int; halves round away from
    // zero.
    return static_cast<int>(std::lround(static_cast<double>(designPixels) * numerator / denominator));
}

TBounds Scaled(TBounds design, int numerator, int denominator)
{
    const auto scale = [&](int pixels) { return Scaled(pixels, numerator, denominator); };
    const int left = scale(design.Left);
    const int top = scale(design.Top);
    // At 150%, neighbours of width 1 at 0 and 1 become 0 to 2 and 2 to 3: widths 2 and 1, with no
    // gap.
    return {left, top, scale(design.Left + design.Width) - left, scale(design.Top + design.Height) - top};
}

int Zoomed(int designPixels, int percent) { return Scaled(designPixels, percent, NormalZoom); }

TBounds Zoomed(TBounds design, int percent) { return Scaled(design, percent, NormalZoom); }
