#pragma once

#include <windows.h>

class TForm;

// What every program does around its window: the platform set up, the
// application's title taken from the program file, and the message loop.
void StartApplication();
// Shows the window as the launcher asked (normal, maximised or minimised) and
// runs the message loop until it is closed. Returns the exit code, 0.
int RunMessageLoop(TForm& form);
// One message as the loop handles it: offered to the window's own keys first,
// then translated and dispatched.
void DeliverMessage(TForm& form, const MSG& message);
