#pragma once

#include "layout/TFormLayout.h"

#include <windows.h>

// A push button. No button of the window is a default button: Enter presses
// only the one that has the focus.
class TButton {
public:
    // bounds: where it stands, in the parent's client pixels.
    TButton(HWND parent, const TControlLayout& design, RECT bounds, HFONT font, DWORD kind = BS_PUSHBUTTON);

    HWND Handle() const { return handle_; }
    const TControlLayout& Design() const { return design_; }

private:
    TControlLayout design_;
    HWND handle_;
};
