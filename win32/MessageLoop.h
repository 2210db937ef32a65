#pragma once

class TForm1;

// What every program does around its window: the platform set up, the
// application's title taken from the program file, and the message loop.
void StartApplication();
// Shows the window as the launcher asked (normal, maximised or minimised) and
// runs the message loop until it is closed. Returns the exit code, 0.
int RunMessageLoop(TForm1& form);
