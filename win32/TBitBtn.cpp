#include "win32/TBitBtn.h"

#include "layout/CancelGlyph.h"
#include "win32/Appearance.h"

#include <algorithm>
#include <string>

TBitBtn::TBitBtn(HWND parent, const TControlLayout& design, RECT bounds, HFONT font)
    : TButton(parent, design, bounds, font, BS_OWNERDRAW)
{}

void TBitBtn::Draw(const DRAWITEMSTRUCT& item, int dpi, COLORREF glyphColour) const
{
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    const int length = GetWindowTextLengthW(item.hwndItem);
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));
    HGDIOBJ previousFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);

    const int glyph = Scale(CancelGlyph.Size, dpi);
    const int gap = Scale(CancelGlyph.Gap, dpi);
    const int shift = pushed ? 1 : 0;
    const int left = (face.left + face.right - (glyph + gap + text.cx)) / 2 + shift;
    const int top = (face.top + face.bottom) / 2 + shift - glyph / 2;

    HPEN pen = CreatePen(PS_SOLID, std::max(CancelGlyph.Stroke, Scale(CancelGlyph.Stroke, dpi)), glyphColour);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    // A corner 1 is the square's last pixel; LineTo leaves out the end point, so
    // each stroke runs one pixel on.
    const auto at = [&](int origin, int corner) { return origin + corner * (glyph - 1); };
    for (const auto& [x0, y0, x1, y1] : CancelGlyph.Lines) {
        MoveToEx(dc, at(left, x0), at(top, y0), nullptr);
        LineTo(dc, at(left, x1) + (x1 > x0) - (x1 < x0), at(top, y1) + (y1 > y0) - (y1 < y0));
    }
    SelectObject(dc, previousPen);
    DeleteObject(pen);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT label{left + glyph + gap, face.top + shift, face.right, face.bottom + shift};
    DrawTextW(dc, caption.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, previousFont);

    if (item.itemState & ODS_FOCUS) {
        RECT focus = face;
        InflateRect(&focus, -Scale(4, dpi), -Scale(4, dpi));
        DrawFocusRect(dc, &focus);
    }
}
