#include "win32/TButton.h"

#include "win32/Text.h"

TButton::TButton(HWND parent, const TControlLayout& design, DWORD kind) : design_(design)
{
    handle_ = CreateWindowExW(0, L"BUTTON", Widen(design.Caption).c_str(), WS_CHILD | WS_VISIBLE | kind, 0, 0, 0, 0,
                              parent, nullptr, nullptr, nullptr);
}
