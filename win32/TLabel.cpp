/*
 * Keeps a STATIC control sized to its own text in its own font. The constructor measures the
 * caption before the window exists, SetCaption measures again and resizes in place through
 * FitToText, and LayOut measures and also moves the label. The text lives only in the window, so
 * each measurement reads it back through Caption.
 */
#include "win32/TLabel.h"

#include "win32/Appearance.h"
#include "win32/ControlHook.h"
#include "win32/Placement.h"
#include "win32/Text.h"

TLabel::TLabel(HWND parent, const TLabelLayout& design, bool clickable, POINT corner, int dpi)
    : design_(design),
      font_(design.Font)
{
    // The font needs its dpi before the text is measured, or the window would be made in the wrong
    // size.
    font_.SetDpi(dpi);
    const std::wstring caption = Widen(design.Caption);
    const SIZE size = TextExtent(font_.Handle(), caption);
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | (clickable ? SS_NOTIFY : 0);
    handle_ = CreateWindowExW(0, L"STATIC", caption.c_str(), style, corner.x, corner.y, size.cx, size.cy, parent,
                              nullptr, nullptr, nullptr);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    if (clickable)
        HookControl(handle_, ClickableProc, 0, this);
}

LRESULT TLabel::ClickableProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void*)
{
    switch (message) {
    case WM_SETFOCUS:
    // The focus rectangle is drawn only while painting, so a change of focus has to force a
    // painting; TRUE erases the old rectangle first.
    case WM_KILLFOCUS: InvalidateRect(label, nullptr, TRUE); break;
    case WM_PAINT: {
        // A static has no focus rectangle of its own.
        const LRESULT result = CallPreviousProc(label, message, wParam, lParam);
        if (GetFocus() == label) {
            RECT bounds{};
            GetClientRect(label, &bounds);
            // The static's own painting has ended inside the previous procedure, so the rectangle
            // needs a device context of its own and lands on top of the text.
            HDC dc = GetDC(label);
            DrawFocusRect(dc, &bounds);
            ReleaseDC(label, dc);
        }
        return result;
    }
    case WM_LBUTTONDBLCLK:
        // The second click of a quick pair is a click like any other, whether
        // the static would report it as a double click or not at all.
        return CallPreviousProc(label, WM_LBUTTONDOWN, wParam, lParam);
    default: break;
    }
    return CallPreviousProc(label, message, wParam, lParam);
}

std::wstring TLabel::Caption() const
{
    // One character more than the length, for the terminating null: "Score" needs a buffer of 6,
    // which is cut back to the 5 copied. An empty text ends at 0.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TLabel::SetCaption(const std::wstring& caption)
{
    SetWindowTextW(handle_, caption.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, handle_, OBJID_CLIENT, CHILDID_SELF);
    FitToText();
}

void TLabel::LayOut(int left, int top)
{
    const SIZE size = TextExtent(font_.Handle(), Caption());
    PlaceControl(handle_, {left, top, left + size.cx, top + size.cy}, font_.Handle());
}

void TLabel::FitToText()
{
    const SIZE size = TextExtent(font_.Handle(), Caption());
    // SWP_NOMOVE makes the zeros for the position count for nothing.
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    InvalidateRect(handle_, nullptr, TRUE);
}
