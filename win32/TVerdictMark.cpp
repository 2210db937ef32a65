#include "win32/TVerdictMark.h"

#include "form/Announcements.h"
#include "win32/Appearance.h"
#include "win32/Text.h"

#include <algorithm>

TVerdictMark::TVerdictMark(HWND parent)
{
    handle_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_OWNERDRAW, 0, 0, 0, 0, parent, nullptr, nullptr,
                              nullptr);
}

void TVerdictMark::SetVerdict(bool correct)
{
    correct_ = correct;
    SetWindowTextW(handle_, Widen(VerdictWord(correct)).c_str());
    ShowWindow(handle_, SW_SHOWNA);
    InvalidateRect(handle_, nullptr, TRUE);
}

void TVerdictMark::Draw(const DRAWITEMSTRUCT& item, HBRUSH background, COLORREF ink, int dpi) const
{
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, background);
    RECT box = item.rcItem;
    InflateRect(&box, -Scale(2, dpi), -Scale(2, dpi));
    HPEN pen = CreatePen(PS_SOLID, std::max(2, Scale(2, dpi)), ink);
    HGDIOBJ previous = SelectObject(dc, pen);
    if (correct_) {
        MoveToEx(dc, box.left, (box.top + box.bottom) / 2, nullptr);
        LineTo(dc, box.left + (box.right - box.left) * 2 / 5, box.bottom - 1);
        LineTo(dc, box.right - 1, box.top);
    } else {
        MoveToEx(dc, box.left, box.top, nullptr);
        LineTo(dc, box.right - 1, box.bottom - 1);
        MoveToEx(dc, box.right - 1, box.top, nullptr);
        LineTo(dc, box.left, box.bottom - 1);
    }
    SelectObject(dc, previous);
    DeleteObject(pen);
}
