/*
 * Remembers the window's rectangle from before the first zoom step and hands it back once on
 * return to the normal size.
 */
#include "layout/ZoomPlacement.h"

#include "layout/WorkArea.h"
#include "layout/Zoom.h"

std::optional<TBounds> TZoomPlacement::Place(int percent, TBounds current, int zoomedWidth, int zoomedHeight,
                                             TBounds workArea)
{
    if (percent == NormalZoom) {
        const std::optional<TBounds> normal = normal_;
        normal_.reset();
        return normal;
    }
    // Later steps must not overwrite it, or the way back would lead to an already zoomed
    // rectangle.
    if (!normal_)
        normal_ = current;
    return FitToWorkArea({current.Left, current.Top, zoomedWidth, zoomedHeight}, workArea);
}
