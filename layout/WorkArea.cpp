/*
 * Fits a window into the work area by treating each dimension alone, shrinking it where needed and
 * then moving it.
 */
#include "layout/WorkArea.h"

#include <algorithm>
#include <cmath>

namespace {

// One dimension: start and length of the window, of the work area.
void Fit(int& start, int& length, int areaStart, int areaLength)
{
    // The length shrinks first; otherwise the upper bound below could fall under areaStart, which
    // std::clamp doesn't allow. Start 693 with length 582 in an area of 0 to 1024 moves to 442.
    length = std::min(length, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

TBounds UsableWorkArea(TBounds available, double devicePixelRatio)
{
    if (devicePixelRatio != std::floor(devicePixelRatio)) {
        available.Width -= 1;
        available.Height -= 1;
    }
    return available;
}

TBounds FitToWorkArea(TBounds outer, TBounds workArea)
{
    // An empty work area gives nothing to fit into, so the rectangle stays as asked.
    if (workArea.Width <= 0 || workArea.Height <= 0)
        return outer;
    Fit(outer.Left, outer.Width, workArea.Left, workArea.Width);
    Fit(outer.Top, outer.Height, workArea.Top, workArea.Height);
    return outer;
}
