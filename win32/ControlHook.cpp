#include "win32/ControlHook.h"

#include <map>

namespace {

struct THooked {
    WNDPROC Previous;
    TControlHook Hook;
    UINT_PTR Id;
    void* Owner;
};

// One GUI thread: a plain map is enough.
std::map<HWND, THooked>& Hooked()
{
    static std::map<HWND, THooked> hooked;
    return hooked;
}

LRESULT CALLBACK HookedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Hooked().find(control);
    if (found == Hooked().end())
        return DefWindowProcW(control, message, wParam, lParam);
    const THooked hooked = found->second;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hooked.Previous));
        Hooked().erase(found);
        return CallWindowProcW(hooked.Previous, control, message, wParam, lParam);
    }
    return hooked.Hook(control, message, wParam, lParam, hooked.Id, hooked.Owner);
}

}  // namespace

void HookControl(HWND control, TControlHook hook, UINT_PTR id, void* owner)
{
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookedProc)));
    Hooked()[control] = {previous, hook, id, owner};
}

LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Hooked().find(control);
    if (found == Hooked().end())
        return DefWindowProcW(control, message, wParam, lParam);
    return CallWindowProcW(found->second.Previous, control, message, wParam, lParam);
}
