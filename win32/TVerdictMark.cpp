/*
 * Draws a tick or a cross into an owner-drawn static. The window starts hidden and without size:
 * SetVerdict gives it its word and shows it, the owner places it, and Draw scales the lines to the
 * width it then has.
 */
#include "win32/TVerdictMark.h"

#include "form/Announcements.h"
#include "layout/VerdictGlyph.h"
#include "win32/Text.h"

#include <cmath>

TVerdictMark::TVerdictMark(HWND parent)
{
    handle_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_OWNERDRAW, 0, 0, 0, 0, parent, nullptr, nullptr,
                              nullptr);
}

void TVerdictMark::SetVerdict(bool correct)
{
    correct_ = correct;
    SetWindowTextW(handle_, Widen(VerdictWord(correct)).c_str());
    // Shown without being activated, so the learner's focus stays where it is.
    ShowWindow(handle_, SW_SHOWNA);
    InvalidateRect(handle_, nullptr, TRUE);
}

void TVerdictMark::Draw(const DRAWITEMSTRUCT& item, HBRUSH background, COLORREF ink) const
{
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, background);
    const RECT& square = item.rcItem;
    const double side = square.right - square.left;
    // A pen's width and a point are whole pixels; a point names the pixel to its right and below.
    const auto x = [&](double at) { return square.left + static_cast<int>(std::floor(at)); };
    // In a square whose top is 10, a point at 3.7 falls on pixel row 13.
    const auto y = [&](double at) { return square.top + static_cast<int>(std::floor(at)); };
    HPEN pen = CreatePen(PS_SOLID, static_cast<int>(std::lround(VerdictStroke(side))), ink);
    HGDIOBJ previous = SelectObject(dc, pen);
    for (const TGlyphLine& line : VerdictLines(correct_, side)) {
        MoveToEx(dc, x(line.From.X), y(line.From.Y), nullptr);
        LineTo(dc, x(line.To.X), y(line.To.Y));
    }
    // A pen can be deleted only after it has left the device context.
    SelectObject(dc, previous);
    DeleteObject(pen);
}
