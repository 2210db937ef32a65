/*
 * Turns a chosen key action into calls on the window layer's controls. Presses go through
 * ClickStop, so keyboard and mouse share one handler, while zooming changes the form first and
 * then shows the view it returns.
 */
#include "form/KeyActions.h"

bool CarryOut(const TKeyAction& action, const TKeyPress& key, TQuizForm& form, TFormControls& controls)
{
    using Kind = TKeyAction::Kind;
    using Move = TFormControls::TFocusMove;
    switch (action.What) {
    case Kind::Pass: return false;
    case Kind::Nothing: break;
    case Kind::Focus: {
        // Tab goes forward unless Shift is held; of the other keys only Right and Down do.
        const bool forward = key.Key == TKey::Tab ? !key.Shift : key.Key == TKey::Right || key.Key == TKey::Down;
        controls.FocusStop(action.Stop, forward ? Move::Forward : Move::Backward);
        break;
    }
    case Kind::Select:
        controls.FocusStop(action.Stop, Move::Chosen);
        controls.ClickStop(action.Stop);
        break;
    case Kind::ClickTally: controls.ClickStop({TFocusTarget::Tally}); break;
    case Kind::Reset: controls.ClickStop({TFocusTarget::BitBtn1}); break;
    case Kind::Finish: controls.ClickStop({TFocusTarget::Button1}); break;
    case Kind::ZoomIn: controls.ShowView(form.ZoomIn()); break;
    case Kind::ZoomOut: controls.ShowView(form.ZoomOut()); break;
    case Kind::ZoomReset: controls.ShowView(form.ZoomReset()); break;
    case Kind::OpenMenu: controls.OpenMenu(); break;
    }
    // Kind::Nothing also ends here: the key is used up without effect.
    return true;
}
