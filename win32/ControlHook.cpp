/*
 * Stacks several hooks on one control's window procedure. The first HookControl swaps in
 * HookedProc and saves the original; later ones only append. HookedProc starts a message at the
 * top level, and each CallPreviousProc takes it one level down, until level 0 reaches the original
 * procedure. The shared running record tells CallPreviousProc which level it is called from.
 */
#include "win32/ControlHook.h"

#include <map>
#include <vector>

namespace {

struct THook {
    TControlHook Hook;
    UINT_PTR Id;
    void* Owner;
};

struct THooked {
    WNDPROC Original;
    std::vector<THook> Hooks;  // the first hooked first
};

// One GUI thread: a plain map is enough.
std::map<HWND, THooked>& Hooked()
{
    static std::map<HWND, THooked> hooked;
    return hooked;
}

// The hook now running, so that CallPreviousProc knows which one is below it.
struct TRunning {
    HWND Control = nullptr;
    std::size_t Level = 0;  // hooks below the running one
};
TRunning running;

LRESULT CallLevel(HWND control, std::size_t level, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Hooked().find(control);
    if (found == Hooked().end())
        return DefWindowProcW(control, message, wParam, lParam);
    if (level == 0 || level > found->second.Hooks.size())
        return CallWindowProcW(found->second.Original, control, message, wParam, lParam);
    // A copy, since the hook may add another hook or destroy the control, and either can
    // invalidate a reference into the vector.
    const THook hook = found->second.Hooks[level - 1];
    // Saved and restored because a hook can send messages that run other hooks before it returns.
    // With hooks A and B, B runs with Level 1, so its CallPreviousProc reaches A.
    const TRunning outer = running;
    running = {control, level - 1};
    const LRESULT result = hook.Hook(control, message, wParam, lParam, hook.Id, hook.Owner);
    running = outer;
    return result;
}

LRESULT CALLBACK HookedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Hooked().find(control);
    if (found == Hooked().end())
        return DefWindowProcW(control, message, wParam, lParam);
    // The last message a window gets. The entry is erased so that a later window with the same
    // handle value does not inherit these hooks.
    if (message == WM_NCDESTROY) {
        const WNDPROC original = found->second.Original;
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        Hooked().erase(found);
        return CallWindowProcW(original, control, message, wParam, lParam);
    }
    return CallLevel(control, found->second.Hooks.size(), message, wParam, lParam);
}

}  // namespace

void HookControl(HWND control, TControlHook hook, UINT_PTR id, void* owner)
{
    auto found = Hooked().find(control);
    if (found == Hooked().end()) {
        const auto original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookedProc)));
        found = Hooked().emplace(control, THooked{original, {}}).first;
    }
    found->second.Hooks.push_back({hook, id, owner});
}

LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::size_t level = running.Control == control ? running.Level : 0;
    return CallLevel(control, level, message, wParam, lParam);
}
