#include "form/KeyDecision.h"

#include "quiz/TQuiz.h"

namespace {

using Kind = TKeyAction::Kind;

TKeyAction Do(Kind what) { return {what, {}}; }
TKeyAction FocusOn(TTabStop stop, bool forward)
{
    return {Kind::Focus, stop, forward ? TFocusMove::Forward : TFocusMove::Backward};
}
TKeyAction Choose(TTabStop option) { return {Kind::Select, option, TFocusMove::Chosen}; }

// Space and Enter press what has the focus, as a click would.
TKeyAction Press(const TTabStop& focus)
{
    switch (focus.Target) {
    case TFocusTarget::Option: return Choose(focus);
    case TFocusTarget::Label11: return Do(Kind::ClickTally);
    case TFocusTarget::BitBtn1: return Do(Kind::Reset);
    case TFocusTarget::Button1: return Do(Kind::Finish);
    }
    return Do(Kind::Nothing);
}

TKeyAction Arrow(bool forward, const TTabStop& focus, std::span<const int> itemIndexes)
{
    switch (focus.Target) {
    case TFocusTarget::Option: {
        // Within the block, wrapping at its ends; moving onto an option chooses it.
        const int count = TQuestion::OptionCount;
        TTabStop next = focus;
        next.Option = ((focus.Option + (forward ? 1 : -1)) % count + count) % count;
        return Choose(next);
    }
    case TFocusTarget::Label11: return Do(Kind::Nothing);
    case TFocusTarget::BitBtn1:
    case TFocusTarget::Button1:
        // On a push button the arrows walk the keyboard order, as the classic desktop's do.
        return FocusOn(NextTabStop(itemIndexes, &focus, forward), forward);
    }
    return Do(Kind::Nothing);
}

}  // namespace

TKeyAction KeyAction(const TKeyPress& key, std::optional<TTabStop> focus, std::span<const int> itemIndexes)
{
    // Ctrl with plus, minus and zero zooms, as in every browser; other Ctrl and Alt
    // combinations belong to the desktop.
    if (key.Control && !key.Alt) {
        switch (key.Key) {
        case TKey::Plus: return Do(Kind::ZoomIn);
        case TKey::Minus: return Do(Kind::ZoomOut);
        case TKey::Zero: return Do(Kind::ZoomReset);
        default: break;
        }
    }
    if (key.Control || key.Alt)
        return Do(Kind::Pass);
    // The menu key and Shift+F10 open the context menu wherever the focus is, as
    // across the desktop; F10 alone is the desktop's menu bar key.
    if (key.Key == TKey::Menu || key.Key == TKey::F10) {
        if (key.Shift != (key.Key == TKey::F10))
            return Do(Kind::Pass);
        return key.AutoRepeat ? Do(Kind::Nothing) : Do(Kind::OpenMenu);
    }
    switch (key.Key) {
    case TKey::Tab: return FocusOn(NextTabStop(itemIndexes, focus ? &*focus : nullptr, !key.Shift), !key.Shift);
    case TKey::Escape: return key.Shift ? Do(Kind::Pass) : Do(Kind::Reset);
    case TKey::Return:
    case TKey::Enter:
        // There is no default button: Enter presses the focused button or the tally line only.
        if (!focus || key.AutoRepeat || focus->Target == TFocusTarget::Option)
            return Do(Kind::Nothing);
        return Press(*focus);
    case TKey::Space:
        if (!focus || key.AutoRepeat)
            return Do(Kind::Nothing);
        return Press(*focus);
    case TKey::Left:
    case TKey::Up:
    case TKey::Right:
    case TKey::Down:
        if (!focus)
            return Do(Kind::Nothing);
        return Arrow(key.Key == TKey::Right || key.Key == TKey::Down, *focus, itemIndexes);
    case TKey::Plus:
    case TKey::Minus:
    case TKey::Zero:
    case TKey::Menu:
    case TKey::F10:
    case TKey::Other: break;
    }
    return Do(Kind::Pass);
}
