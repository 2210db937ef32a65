#pragma once

#include "form/KeyDecision.h"
#include "form/TQuizForm.h"

// What a window layer does with its toolkit when the form carries out a key
// action: the few primitives each layer implements.
class TFormControls {
public:
    virtual void FocusStop(const TTabStop& stop, TFocusMove move) = 0;
    // Scrolls the window's contents, where they are larger than it, until the
    // control at `stop` is wholly in view.
    virtual void BringIntoView(const TTabStop& stop) = 0;
    // As the learner's click on the control at `stop`, through its own handler.
    virtual void ClickStop(const TTabStop& stop) = 0;
    virtual void ShowView(const TFormView& view) = 0;
    virtual void OpenMenu() = 0;

protected:
    ~TFormControls() = default;
};

// Carries out the action KeyAction chose. False: the key was not the window's
// (Pass) and goes on to the desktop. Wherever the focus moves, its control is
// scrolled into view: the learner sees what a key reached, at any zoom.
bool CarryOut(const TKeyAction& action, TQuizForm& form, TFormControls& controls);
