/*
 * Runs a top-level window whose content can scroll, zoom and change dpi. Messages enter at
 * Dispatch, which finds the object in the window's user data and calls FormProc; what FormProc
 * does not finish goes on to WindowProc. scroll_ is the content's offset in pixels and extent_ its
 * full size, and Scrolled turns a content position into a client one. Zoom and dpi changes share
 * one order: DpiChanged, the window's new size, LayOut, UpdateScrollBars, repaint.
 */
#include "win32/TForm.h"

#include "win32/Appearance.h"
#include "layout/WorkArea.h"

#include <algorithm>

namespace {

constexpr wchar_t ClassName[] = L"TForm1";

TBounds ToBounds(RECT rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

void RegisterFormClass()
{
    // A static initialiser runs once, so making a second form does not register the class again.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(windowClass.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.lpszClassName = ClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL;

}  // namespace

// The system dpi, or the screen's own where the system can tell per screen.
int TForm::ScreenDpi()
{
    using GetDpiForSystemFunction = UINT(WINAPI*)();
    // Looked up by name, so the program still starts where user32 lacks the function.
    // GetModuleHandleW takes no reference, so there is nothing to free.
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
        if (auto getDpi = reinterpret_cast<GetDpiForSystemFunction>(
                reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForSystem"))))
            return static_cast<int>(getDpi());
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

TScreenMetrics TForm::ScreenMetrics(int dpi)
{
    // The caption and borders only: the scroll bars come and go inside the frame.
    RECT frame{0, 0, 0, 0};
    // An empty client rectangle grown by the frame: its size afterwards is that of the caption and
    // borders alone.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    // Stays 1 if the system does not answer.
    UINT focusLine = 1;
    SystemParametersInfoW(SPI_GETFOCUSBORDERWIDTH, 0, &focusLine, 0);
    return {dpi, {frame.right - frame.left, frame.bottom - frame.top}, static_cast<int>(focusLine)};
}

TForm::TForm(TBounds outer, const std::wstring& caption) : dpi_(ScreenDpi())
{
    RegisterFormClass();
    const RECT placed{outer.Left, outer.Top, outer.Left + outer.Width, outer.Top + outer.Height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // Picks the monitor that holds most of the wanted rectangle, or the nearest one if it lies off
    // every screen.
    GetMonitorInfoW(MonitorFromRect(&placed, MONITOR_DEFAULTTONEAREST), &monitor);
    const TBounds fitted = FitToWorkArea(outer, ToBounds(monitor.rcWork));
    handle_ = CreateWindowExW(0, ClassName, caption.c_str(), FormStyle, fitted.Left, fitted.Top, fitted.Width,
                              fitted.Height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The pointer is stored before the procedure changes, so Dispatch finds the form from its
    // first message on.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm::Dispatch));
}

TForm::~TForm()
{
    // The window may already be gone, closed by the user. Otherwise the pointer is cleared first,
    // so that the messages of DestroyWindow go to DefWindowProcW and not to an object being
    // destroyed; WM_DESTROY then posts no quit message.
    if (IsWindow(handle_)) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

RECT TForm::Scrolled(TBounds placed) const
{
    // With scroll_.y at 30, content placed at 50 stands at 20 in the client area.
    const int left = placed.Left - static_cast<int>(scroll_.x);
    const int top = placed.Top - static_cast<int>(scroll_.y);
    return {left, top, left + placed.Width, top + placed.Height};
}

void TForm::UpdateScrollBars()
{
    RECT client{};
    GetClientRect(handle_, &client);
    const int bars[] = {SB_HORZ, SB_VERT};
    const int extents[] = {extent_.Width, extent_.Height};
    const int pages[] = {client.right, client.bottom};
    const LONG positions[] = {scroll_.x, scroll_.y};
    for (int i = 0; i < 2; ++i) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // nMax is the last pixel, not the size: an extent of 500 has the range 0 to 499, and with
        // a page of 300 its highest position is 200. A page that covers the whole range hides the
        // bar.
        info.nMax = std::max(0, extents[i] - 1);
        info.nPage = static_cast<UINT>(std::max(0, pages[i]));
        info.nPos = static_cast<int>(positions[i]);
        SetScrollInfo(handle_, bars[i], &info, TRUE);
    }
    // Read again, since showing or hiding one bar changes the client size. The clamp then pulls
    // the offset back when the window has grown, so that no blank strip is left past the content's
    // end.
    GetClientRect(handle_, &client);
    ScrollTo(std::clamp(static_cast<int>(scroll_.x), 0, std::max(0, extents[0] - static_cast<int>(client.right))),
             std::clamp(static_cast<int>(scroll_.y), 0, std::max(0, extents[1] - static_cast<int>(client.bottom))));
}

void TForm::ScrollTo(int x, int y)
{
    // An unchanged offset costs no layout or repaint. The values are taken as they come: callers
    // clamp them first or call UpdateScrollBars afterwards.
    if (x == scroll_.x && y == scroll_.y)
        return;
    scroll_ = {x, y};
    SetScrollPos(handle_, SB_HORZ, x, TRUE);
    SetScrollPos(handle_, SB_VERT, y, TRUE);
    LayOut();
    RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm::Scroll(int bar, WPARAM request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    int position = info.nPos;
    const int line = Scale(16, Dpi());
    switch (LOWORD(request)) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    // nTrackPos has the thumb's full 32-bit position, while the message carries only 16 bits of
    // it.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    // The highest position is nMax - nPage + 1, as in 499 - 300 + 1 = 200. This also brings back
    // SB_BOTTOM, which asks for nMax itself, and line or page steps that overshoot.
    position = std::clamp(position, 0, std::max(0, info.nMax - static_cast<int>(info.nPage) + 1));
    if (bar == SB_HORZ)
        ScrollTo(position, static_cast<int>(scroll_.y));
    else
        ScrollTo(static_cast<int>(scroll_.x), position);
}

void TForm::ScrollIntoView(HWND control)
{
    RECT client{};
    RECT bounds{};
    GetClientRect(handle_, &client);
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT*>(&bounds), 2);
    int x = static_cast<int>(scroll_.x);
    int y = static_cast<int>(scroll_.y);
    if (bounds.right > client.right)
        x += bounds.right - client.right;
    if (bounds.left < 0)
        x += bounds.left;
    // A control that ends at 330 in a client 300 high adds 30 to y; one that starts at -20 takes
    // 20 off.
    if (bounds.bottom > client.bottom)
        y += bounds.bottom - client.bottom;
    if (bounds.top < 0)
        y += bounds.top;
    if (x != scroll_.x || y != scroll_.y) {
        // Only the lower limit is applied here; UpdateScrollBars clamps to the upper one.
        ScrollTo(std::max(0, x), std::max(0, y));
        UpdateScrollBars();
    }
}

TBounds TForm::WorkArea() const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor);
    return ToBounds(monitor.rcWork);
}

void TForm::SetZoom(int percent, TBounds zoomed)
{
    if (percent == zoom_)
        return;
    const int before = zoom_;
    zoom_ = percent;
    // Called with zoom_ already set, so that it works from the new percentage.
    DpiChanged();
    // Assigned directly, as ScrollTo would lay out before the window has its new size.
    scroll_ = {ScrollAfterZoom(static_cast<int>(scroll_.x), before, zoom_),
               ScrollAfterZoom(static_cast<int>(scroll_.y), before, zoom_)};
    // A maximised or minimised window keeps its size and only its content zooms. Place may also
    // answer with nothing, which leaves the window where it is.
    if (!IsZoomed(handle_) && !IsIconic(handle_)) {
        RECT window{};
        GetWindowRect(handle_, &window);
        if (const std::optional<TBounds> outer = zoomPlacement_.Place(zoom_, ToBounds(window), zoomed.Width,
                                                                      zoomed.Height, WorkArea()))
            SetWindowPos(handle_, nullptr, outer->Left, outer->Top, outer->Width, outer->Height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Needed even when the offset stays the same, a case in which ScrollTo would return without
    // laying out.
    LayOut();
    UpdateScrollBars();
    // Zooming can push the focused control out of view, so it is scrolled back in.
    if (HWND focus = GetFocus(); focus && IsChild(handle_, focus))
        ScrollIntoView(focus);
    RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm::PaintBackground(HDC dc)
{
    RECT client{};
    GetClientRect(handle_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT TForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TForm::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->FormProc(message, wParam, lParam);
}

LRESULT TForm::FormProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Breaks instead of returning, so that WindowProc gets the message too.
    case WM_SIZE: UpdateScrollBars(); break;
    case WM_HSCROLL: Scroll(SB_HORZ, wParam); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, wParam); return 0;
    case WM_MOUSEWHEEL: {
        RECT client{};
        GetClientRect(handle_, &client);
        const int bottom = std::max(0, extent_.Height - static_cast<int>(client.bottom));
        // One notch is 120 and moves 48 design pixels. Multiplying before dividing keeps the part
        // notches of fine wheels: at 96 dpi a delta of 30 gives 12. Rolling forward is positive
        // and is subtracted, which moves towards the top.
        const int step = GET_WHEEL_DELTA_WPARAM(wParam) * Scale(48, Dpi()) / WHEEL_DELTA;
        ScrollTo(static_cast<int>(scroll_.x), std::clamp(static_cast<int>(scroll_.y) - step, 0, bottom));
        return 0;
    }
    // Returning 1 tells Windows that the background is done, so it does not erase again.
    case WM_ERASEBKGND: PaintBackground(reinterpret_cast<HDC>(wParam)); return 1;
    case WM_DPICHANGED: {
        // The new dpi and DpiChanged come before the resize, because SetWindowPos can send
        // WM_SIZE, which runs UpdateScrollBars at once.
        dpi_ = HIWORD(wParam);
        DpiChanged();
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut();
        UpdateScrollBars();
        RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        return 0;
    }
    // Posts WM_QUIT, which ends the message loop.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return WindowProc(message, wParam, lParam);
}
