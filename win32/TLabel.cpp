#include "win32/TLabel.h"

#include "win32/Appearance.h"
#include "win32/Text.h"

TLabel::TLabel(HWND parent, const TLabelLayout& design, bool clickable)
    : design_(design), font_(design.Font)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | (clickable ? SS_NOTIFY : 0);
    handle_ = CreateWindowExW(0, L"STATIC", Widen(design.Caption).c_str(), style, 0, 0, 0, 0, parent, nullptr,
                              nullptr, nullptr);
}

std::wstring TLabel::Caption() const
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void TLabel::SetCaption(const std::wstring& caption)
{
    SetWindowTextW(handle_, caption.c_str());
    FitToText();
}

void TLabel::LayOut(int left, int top)
{
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
    SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    FitToText();
}

void TLabel::FitToText()
{
    const SIZE size = TextExtent(font_.Handle(), Caption());
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    InvalidateRect(handle_, nullptr, TRUE);
}
