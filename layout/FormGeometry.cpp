/*
 * Derives rectangles from the design's: where a block's verdict mark goes, and how far right and
 * down the controls reach.
 */
#include "layout/FormGeometry.h"

#include <algorithm>

TBounds VerdictMarkBounds(TBounds block)
{
    // A block at Left 30 has its mark at 30 - 14 - 4 = 12, ending 4 pixels short of the frame.
    return {block.Left - VerdictMarkSize - VerdictMarkGap, block.Top, VerdictMarkSize, VerdictMarkSize};
}

TBounds ContentExtent(const TFormLayout& layout)
{
    TBounds extent{0, 0, 0, 0};
    const auto reach = [&](TBounds bounds) {
        extent.Width = std::max(extent.Width, bounds.Left + bounds.Width);
        extent.Height = std::max(extent.Height, bounds.Top + bounds.Height);
    };
    for (const TRadioGroupLayout& group : layout.RadioGroups)
        reach(group.Bounds);
    for (TBounds bounds : {layout.Label1.Bounds, layout.Label11.Bounds, layout.Panel1.Bounds, layout.BitBtn1.Bounds,
                           layout.Button1.Bounds})
        reach(bounds);
    return extent;
}
