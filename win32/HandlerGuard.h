#pragma once

#include "form/Words.h"
#include "win32/Text.h"

#include <windows.h>

#include <exception>
#include <string>

// Shows what an exception from an event handler says, in an error box captioned
// with the application's title, and lets the message loop go on.
void ShowErrorBox(HWND owner, const std::wstring& message);

// No exception may cross a window procedure: the system's frames between the
// message loop and the handler cannot unwind it.
template <class Handler> void Guarded(HWND owner, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(owner, Widen(error.what()));
    } catch (...) {
        ShowErrorBox(owner, Widen(Words::UnknownError));
    }
}
