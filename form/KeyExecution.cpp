/*
 * Turns a chosen key action into calls on the window layer. Zoom actions change the form first and
 * pass the view it returns to the layer; clicks go only to the layer, whose own handlers answer
 * them.
 */
#include "form/KeyExecution.h"

bool CarryOut(const TKeyAction& action, TQuizForm& form, TFormControls& controls)
{
    using Kind = TKeyAction::Kind;
    switch (action.What) {
    case Kind::Pass: return false;
    case Kind::Nothing: break;
    case Kind::Focus:
        controls.FocusStop(action.Stop, action.Move);
        controls.BringIntoView(action.Stop);
        break;
    case Kind::Select:
        // Focus and scroll come before the click, so the click's handler runs after the option has
        // been given the focus.
        controls.FocusStop(action.Stop, TFocusMove::Chosen);
        controls.BringIntoView(action.Stop);
        controls.ClickStop(action.Stop);
        break;
    case Kind::ClickTally: controls.ClickStop({TFocusTarget::Label11}); break;
    case Kind::Reset: controls.ClickStop({TFocusTarget::BitBtn1}); break;
    case Kind::Finish: controls.ClickStop({TFocusTarget::Button1}); break;
    case Kind::ZoomIn: controls.ShowView(form.ZoomIn()); break;
    case Kind::ZoomOut: controls.ShowView(form.ZoomOut()); break;
    case Kind::ZoomReset: controls.ShowView(form.ZoomReset()); break;
    case Kind::OpenMenu: controls.OpenMenu(); break;
    }
    return true;
}
