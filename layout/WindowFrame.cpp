/*
 * Takes the frame off the designed outer size, each dimension separately, and caps the result at
 * the current client size.
 */
#include "layout/WindowFrame.h"

#include <algorithm>

std::optional<TExtent> ClientInsideFrame(TExtent outer, TExtent frame, TExtent current)
{
    if (frame.Width == 0 && frame.Height == 0)
        return std::nullopt;
    return TExtent{std::min(outer.Width - frame.Width, current.Width),
                   std::min(outer.Height - frame.Height, current.Height)};
}
