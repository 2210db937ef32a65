#pragma once

#include "form/FormKeys.h"
#include "form/TQuizForm.h"

// What a window layer does with its toolkit when the form carries out a key
// action: the few primitives each layer implements.
class TFormControls {
public:
    enum class TFocusMove { Forward, Backward, Chosen };

    virtual void FocusStop(const TTabStop& stop, TFocusMove move) = 0;
    // As the learner's click on the control at `stop`, through its own handler.
    virtual void ClickStop(const TTabStop& stop) = 0;
    virtual void ShowView(const TFormView& view) = 0;
    virtual void OpenMenu() = 0;

protected:
    ~TFormControls() = default;
};

// Carries out the action KeyAction chose for `key`. False: the key was not the
// window's (Pass) and goes on to the desktop.
bool CarryOut(const TKeyAction& action, const TKeyPress& key, TQuizForm& form, TFormControls& controls);
