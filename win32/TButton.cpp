/*
 * Creates a visible BUTTON child from the design's caption and bounds.
 */
#include "win32/TButton.h"

#include "win32/Text.h"

TButton::TButton(HWND parent, const TControlLayout& design, RECT bounds, HFONT font, DWORD kind) : design_(design)
{
    handle_ = CreateWindowExW(0, L"BUTTON", Widen(design.Caption).c_str(), WS_CHILD | WS_VISIBLE | kind, bounds.left,
                              bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                              nullptr, nullptr);
    // WM_SETFONT does not hand over ownership: the font must outlive its use by the button.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}
