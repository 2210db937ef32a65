#pragma once

#include <windows.h>

// A control's window procedure taken over, with user32 alone: the hook sees every
// message first and passes on what it does not keep with CallPreviousProc. A
// control may be hooked more than once, by itself and by its window; the last
// hook sees a message first, and CallPreviousProc passes it one hook down.
using TControlHook = LRESULT (*)(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, void* owner);

void HookControl(HWND control, TControlHook hook, UINT_PTR id, void* owner);
LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
