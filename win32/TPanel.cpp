/*
 * Shows a caption on an owner-drawn static and hands its mouse messages to a tooltip. The parent
 * passes its draw requests to Draw, which paints from caption_ and not from the window's text.
 * SetCaption therefore has to bring the copy, the window text and the tooltip into step before it
 * asks for a new painting.
 */
#include "win32/TPanel.h"

#include "win32/Appearance.h"
#include "win32/ControlHook.h"
#include "win32/Text.h"

#include <commctrl.h>

#include <algorithm>

TPanel::TPanel(HWND parent, const TPanelLayout& design, RECT bounds, int dpi)
    : FontColor(design.Font.Color),
      design_(design),
      font_(design.Font),
      caption_(Widen(design.Caption))
{
    font_.SetDpi(dpi);
    handle_ = CreateWindowExW(0, L"STATIC", caption_.c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY,
                              bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                              nullptr, nullptr, nullptr);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    HookControl(handle_, MouseProc, 0, this);
}

LRESULT TPanel::MouseProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void* self)
{
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
        static_cast<TPanel*>(self)->ShowTooltipFrom(message, wParam, lParam);
    // The static still gets the message, since it is what reports clicks to the parent.
    return CallPreviousProc(panel, message, wParam, lParam);
}

void TPanel::SetCaption(const std::wstring& caption)
{
    caption_ = caption;
    SetWindowTextW(handle_, caption_.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle_, OBJID_CLIENT, CHILDID_SELF);
    UpdateTooltip();
    InvalidateRect(handle_, nullptr, TRUE);
}

void TPanel::CreateTooltip()
{
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // Looked up at run time, so the program starts without the library. If it or the function is
    // missing, tooltip_ stays null, the panel works without a tooltip, and the next mouse message
    // tries again.
    HMODULE commonControls = LoadLibraryW(L"comctl32.dll");
    const auto init = commonControls ? reinterpret_cast<InitFunction>(
                          reinterpret_cast<void*>(GetProcAddress(commonControls, "InitCommonControlsEx")))
                                     : nullptr;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    if (!init || !init(&classes))
        return;
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetParent(handle_), nullptr,
                               nullptr, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // what version 5 of the common controls knows too
    // With this flag uId is a window handle, not a number. UpdateTooltip has to give the same hwnd
    // and uId pair to find this tool again.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = GetParent(handle_);
    tool.uId = reinterpret_cast<UINT_PTR>(handle_);
    tool.lpszText = caption_.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TPanel::UpdateTooltip()
{
    // No tooltip exists before the first mouse message; CreateTooltip takes the caption_ of that
    // moment.
    if (!tooltip_)
        return;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = GetParent(handle_);
    tool.uId = reinterpret_cast<UINT_PTR>(handle_);
    tool.lpszText = caption_.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TPanel::ShowTooltipFrom(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!tooltip_)
        CreateTooltip();
    if (!tooltip_)
        return;
    // The tooltip is not told to watch the panel by itself, so it learns of the pointer only
    // through these copies, which need a time and a screen position like a queued message.
    MSG relayed{handle_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    GetCursorPos(&relayed.pt);
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void TPanel::Draw(const DRAWITEMSTRUCT& item, COLORREF face, COLORREF ink, int dpi) const
{
    HDC dc = item.hDC;
    RECT outer = item.rcItem;
    HBRUSH faceBrush = CreateSolidBrush(face);
    FillRect(dc, &outer, faceBrush);
    DeleteObject(faceBrush);
    RECT inside = outer;
    // One raised edge for each pixel of the bevel, each just inside the last: a bevel of 2 leaves
    // 96 of a panel's 100 pixels for the caption.
    for (int bevel = std::max(1, Scale(1, dpi)); bevel > 0; --bevel) {
        DrawEdge(dc, &inside, BDR_RAISEDINNER, BF_RECT);
        InflateRect(&inside, -1, -1);
    }
    // RestoreDC takes back the clip, font, mode and colour together, so the caller's device
    // context returns as it came.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    SelectObject(dc, font_.Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    // Measured first: DrawText pins a text wider than its box to the left edge,
    // and the caption must be cut at both ends.
    RECT text = inside;
    DrawTextW(dc, caption_.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int width = text.right - text.left;
    // Negative slack moves the text out on both sides: a caption of 140 in a box from 2 to 102
    // starts at -18 and ends at 122, losing 20 at each end to the clip region.
    const int left = inside.left + ((inside.right - inside.left) - width) / 2;
    text = {left, inside.top, left + width, inside.bottom};
    DrawTextW(dc, caption_.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_NOCLIP);
    RestoreDC(dc, saved);
}
