/*
 * Sends each announcement by two routes: the text of a static child window with two WinEvents, and
 * a UI Automation notification raised for the form. The child is updated first; Notify then gives
 * up quietly if a library, a function or the form's provider cannot be had. The libraries are
 * loaded once, at the first announcement, and freed by the destructor.
 */
#include "win32/TAnnouncer.h"

#include <unknwn.h>

namespace {

// The values UI Automation gives these, for a program that cannot link it.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingImportantMostRecent = 1;

using HostProviderFunction = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationFunction = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
using AllocStringFunction = BSTR(WINAPI*)(const OLECHAR*);
using FreeStringFunction = void(WINAPI*)(BSTR);

template <typename Function> Function Lookup(HMODULE module, const char* name)
{
    // The step through void* keeps compilers from warning about a cast between unlike function
    // types. A missing module gives null, so callers need to test only the result.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(HWND form) : form_(form)
{
    // Zero-sized, so nothing shows, but visible: a reader skips an invisible object.
    alert_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, form,
                             nullptr, nullptr, nullptr);
}

TAnnouncer::~TAnnouncer()
{
    // The alert is not destroyed here: as a child window it goes with the form.
    if (automation_)
        FreeLibrary(automation_);
    if (automationStrings_)
        FreeLibrary(automationStrings_);
}

void TAnnouncer::Announce(const std::wstring& text)
{
    if (text.empty())
        return;
    // The text is set before the events, because a reader asks for the name when an event arrives.
    SetWindowTextW(alert_, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, alert_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, alert_, OBJID_CLIENT, CHILDID_SELF);
    Notify(text);
}

void TAnnouncer::Notify(const std::wstring& text)
{
    if (!automationLooked_) {
        // Set before the attempt, so that a failed load is not repeated at each announcement.
        automationLooked_ = true;
        automation_ = LoadLibraryW(L"uiautomationcore.dll");
        if (automation_)
            automationStrings_ = LoadLibraryW(L"oleaut32.dll");
    }
    const auto hostProvider = Lookup<HostProviderFunction>(automation_, "UiaHostProviderFromHwnd");
    const auto raise = Lookup<RaiseNotificationFunction>(automation_, "UiaRaiseNotificationEvent");
    const auto allocString = Lookup<AllocStringFunction>(automationStrings_, "SysAllocString");
    const auto freeString = Lookup<FreeStringFunction>(automationStrings_, "SysFreeString");
    if (!hostProvider || !raise || !allocString || !freeString)
        return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(form_, &provider)) || !provider)
        return;
    BSTR display = allocString(text.c_str());
    BSTR activity = allocString(L"QuizAnnouncement");
    if (display && activity)
        raise(provider, NotificationKindActionCompleted, NotificationProcessingImportantMostRecent, display, activity);
    // SysFreeString accepts null, so these lines also serve when one of the allocations failed.
    freeString(display);
    freeString(activity);
    provider->Release();
}
