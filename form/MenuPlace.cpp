/*
 * Picks the point where the context menu opens: the click itself or, for a key, the middle of a
 * rectangle, halved in whole pixels.
 */
#include "form/MenuPlace.h"

std::optional<TMenuPoint> MenuPlace(const TMenuRequest& request, std::optional<TBounds> focused, TBounds client)
{
    if (request.By == TMenuRequest::TBy::RightClick) {
        if (request.OverControl)
            return std::nullopt;
        return request.Click;
    }
    const TBounds at = focused.value_or(client);
    return TMenuPoint{at.Left + at.Width / 2, at.Top + at.Height / 2};
}
