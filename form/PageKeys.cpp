/*
 * Adapts the window's key decisions to a browser page. PageKeyAction lets KeyAction decide first,
 * then turns into Pass the zoom and menu actions and a Tab that would wrap round; FocusAfterClick
 * answers for the pointer separately.
 */
#include "form/PageKeys.h"

namespace {

bool AtAnEnd(const TTabStop& focus, std::span<const int> itemIndexes, bool forward)
{
    const std::vector<TTabStop> order = KeyboardOrder(itemIndexes);
    if (order.empty())
        return false;
    const TTabStop& end = forward ? order.back() : order.front();
    // Any option of the first block stands at the first stop: arrows move within it.
    if (end.Target == TFocusTarget::Option)
        return focus.Target == TFocusTarget::Option && focus.Block == end.Block;
    return focus == end;
}

}  // namespace

TKeyAction PageKeyAction(const TKeyPress& key, std::optional<TTabStop> focus, std::span<const int> itemIndexes)
{
    using Kind = TKeyAction::Kind;
    TKeyAction action = KeyAction(key, focus, itemIndexes);
    switch (action.What) {
    case Kind::ZoomIn:
    case Kind::ZoomOut:
    case Kind::ZoomReset:
    case Kind::OpenMenu: return {Kind::Pass, {}};
    case Kind::Focus:
        // Only Tab leaves the page here: a focus move by another key is kept even at an end, as is
        // Tab with nothing focused.
        if (key.Key == TKey::Tab && focus && AtAnEnd(*focus, itemIndexes, !key.Shift))
            return {Kind::Pass, {}};
        return action;
    default: return action;
    }
}

std::optional<TTabStop> FocusAfterClick(const TTabStop& clicked)
{
    if (clicked.Target == TFocusTarget::Label11)
        return std::nullopt;
    return clicked;
}
