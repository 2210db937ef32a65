#pragma once

#include "win32/MessageLoop.h"
#include "win32/Unit1.h"

// Handles what the window has been sent so far, as its message loop would.
inline void Pump(TForm1& form)
{
    MSG message;
    for (int i = 0; i < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message != WM_QUIT)
            DeliverMessage(form, message);
    }
}
