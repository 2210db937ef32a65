/*
 * Sets the title from the executable's path, then shows the form and pumps the thread's messages
 * until WM_QUIT.
 */
#include "win32/MessageLoop.h"

#include "win32/Application.h"
#include "form/ApplicationTitle.h"
#include "win32/TForm.h"
#include "win32/Text.h"

#include <string>

void StartApplication()
{
    std::wstring path(32768, L'\0');
    // The returned length, 0 on failure, cuts the buffer down to the path itself.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    SetApplicationTitle(Widen(ApplicationTitle(Narrow(path))));
}

void DeliverMessage(TForm& form, const MSG& message)
{
    if (form.PreTranslateMessage(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int RunMessageLoop(TForm& form)
{
    // As the launcher (a shortcut's "Run: maximised", start /max) asks.
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    ShowWindow(form.Handle(), (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL);
    UpdateWindow(form.Handle());
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DeliverMessage(form, message);
    return 0;
}
