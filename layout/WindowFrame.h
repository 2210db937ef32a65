#pragma once

#include "layout/TFormLayout.h"

#include <optional>

// What a window takes off or keeps back so that its outer rectangle, frame
// included, is the designed one, in the toolkit's logical pixels.

struct TExtent {
    int Width;
    int Height;

    friend constexpr bool operator==(TExtent, TExtent) = default;
};

// The client size for a window meant to be `outer` in all, once the window
// manager's frame is known (frame: outer less client, as now drawn). None while
// no frame is drawn. A window manager that already made the window smaller than
// asked has the last word: the frame only ever comes off, never goes back on.
std::optional<TExtent> ClientInsideFrame(TExtent outer, TExtent frame, TExtent current);
