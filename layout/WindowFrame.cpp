#include "layout/WindowFrame.h"

#include <algorithm>
#include <cmath>

TBounds UsableWorkArea(TBounds available, double devicePixelRatio)
{
    if (devicePixelRatio != std::floor(devicePixelRatio)) {
        available.Width -= 1;
        available.Height -= 1;
    }
    return available;
}

std::optional<TExtent> ClientInsideFrame(TExtent outer, TExtent frame, TExtent current)
{
    if (frame.Width == 0 && frame.Height == 0)
        return std::nullopt;
    return TExtent{std::min(outer.Width - frame.Width, current.Width),
                   std::min(outer.Height - frame.Height, current.Height)};
}
