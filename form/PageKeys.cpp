#include "form/PageKeys.h"

TKeyAction PageKeyAction(const TKeyPress& key, std::optional<TTabStop> focus, std::span<const int> itemIndexes)
{
    using Kind = TKeyAction::Kind;
    TKeyAction action = KeyAction(key, focus, itemIndexes);
    switch (action.What) {
    case Kind::ZoomIn:
    case Kind::ZoomOut:
    case Kind::ZoomReset:
    case Kind::OpenMenu: return {Kind::Pass, {}};
    default: return action;
    }
}
