#include "layout/Zoom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Steps[] = {100, 125, 150, 175, 200, 250, 300};

}  // namespace

std::span<const int> ZoomSteps() { return Steps; }

int ZoomedIn(int percent)
{
    const auto next = std::upper_bound(std::begin(Steps), std::end(Steps), percent);
    return next != std::end(Steps) ? *next : percent;
}

int ZoomedOut(int percent)
{
    const auto here = std::lower_bound(std::begin(Steps), std::end(Steps), percent);
    return here != std::begin(Steps) ? *(here - 1) : percent;
}

int Zoomed(int designPixels, int percent)
{
    return static_cast<int>(std::lround(static_cast<double>(designPixels) * percent / 100.0));
}

TBounds Zoomed(TBounds design, int percent)
{
    const int left = Zoomed(design.Left, percent);
    const int top = Zoomed(design.Top, percent);
    return {left, top, Zoomed(design.Left + design.Width, percent) - left,
            Zoomed(design.Top + design.Height, percent) - top};
}
