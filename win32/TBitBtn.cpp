#include "win32/TBitBtn.h"

#include "win32/Appearance.h"

#include <algorithm>
#include <string>

TBitBtn::TBitBtn(HWND parent, const TControlLayout& design)
    : TButton(parent, design, BS_OWNERDRAW)
{
}

void TBitBtn::Draw(const DRAWITEMSTRUCT& item, int dpi) const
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

    const int glyph = Scale(11, dpi);
    const int gap = Scale(4, dpi);
    const int shift = pushed ? 1 : 0;
    const int left = (face.left + face.right - (glyph + gap + text.cx)) / 2 + shift;
    const int middle = (face.top + face.bottom) / 2 + shift;

    HPEN pen = CreatePen(PS_SOLID, std::max(2, Scale(2, dpi)), RGB(0xC0, 0, 0));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    const int top = middle - glyph / 2;
    MoveToEx(dc, left, top, nullptr);
    LineTo(dc, left + glyph, top + glyph);
    MoveToEx(dc, left + glyph - 1, top, nullptr);
    LineTo(dc, left - 1, top + glyph);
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
