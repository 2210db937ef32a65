/*
 * Shows the message modally: the call returns once the box is closed.
 */
#include "win32/HandlerGuard.h"

#include "win32/Application.h"

void ShowErrorBox(HWND owner, const std::wstring& message)
{
    MessageBoxW(owner, message.c_str(), ApplicationTitle16().c_str(), MB_OK | MB_ICONERROR);
}
