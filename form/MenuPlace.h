#pragma once

#include "layout/TFormLayout.h"

#include <optional>

struct TMenuPoint {
    int X;
    int Y;

    friend bool operator==(TMenuPoint, TMenuPoint) = default;
};

// How the learner asked for the window's context menu, as a window layer reports
// it: by a key (the menu key, Shift+F10), or by a right click at Click, over a
// control of the window or over its background.
struct TMenuRequest {
    enum class TBy { Key, RightClick };
    TBy By = TBy::Key;
    TMenuPoint Click{};
    bool OverControl = false;
};

// Where the menu opens, in the pixels the rectangles are given in; none: it does
// not open. A right click counts over the background only, and the menu opens
// where it was: a control's own right click is the control's. From a key it opens
// at the centre of the focused control, or of the window's client where none has
// the focus, so that it stands beside what the learner is looking at.
std::optional<TMenuPoint> MenuPlace(const TMenuRequest& request, std::optional<TBounds> focused, TBounds client);
