#pragma once

#include "layout/TFormLayout.h"

#include <optional>

// Where the window stands around a zoom. At a step away from the design's size it
// keeps its top left corner and takes the zoomed size, as far as the work area
// allows; back at the design's size it stands exactly where, and as large as, it
// stood before the first step. Outer rectangles, frame included, in one kind of
// pixel. A layer asks only while its window is neither maximised nor minimised.
class TZoomPlacement {
public:
    // current: where the window stands now; zoomedWidth, zoomedHeight: its outer
    // size at `percent`. None: the window stays as it is.
    std::optional<TBounds> Place(int percent, TBounds current, int zoomedWidth, int zoomedHeight, TBounds workArea);

private:
    std::optional<TBounds> normal_;  // before the first step away from the design's size
};
