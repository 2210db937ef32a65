/*
 * Draws the owner-drawn cancel button in layers: frame, cross, caption, then focus rectangle.
 * BS_OWNERDRAW makes Windows ask the parent to paint it through WM_DRAWITEM, whose item Draw
 * takes. Caption and font are read from the window at each draw, so no copy here can fall out of
 * date. The cross, gap and caption are centred as one group, which moves a pixel right and down
 * while the button is pushed.
 */
#include "win32/TBitBtn.h"

#include "layout/CancelGlyph.h"
#include "win32/Appearance.h"

#include <algorithm>
#include <cmath>
#include <string>

TBitBtn::TBitBtn(HWND parent, const TControlLayout& design, RECT bounds, HFONT font)
    : TButton(parent, design, bounds, font, BS_OWNERDRAW)
{}

void TBitBtn::Draw(const DRAWITEMSTRUCT& item, const TWindowGeometry& geometry, int dpi, COLORREF glyphColour) const
{
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    const int length = GetWindowTextLengthW(item.hwndItem);
    // One place more for the terminating null that GetWindowTextW writes; resize then drops it.
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));
    HGDIOBJ previousFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);

    const int glyph = geometry.CancelGlyph;
    const int gap = geometry.CancelGap;
    const int shift = pushed ? 1 : 0;
    // A glyph of 16, a gap of 4 and 40 of text on a face from 0 to 100 start at 20, or at 21 when
    // pushed.
    const int left = (face.left + face.right - (glyph + gap + text.cx)) / 2 + shift;
    const int top = (face.top + face.bottom) / 2 + shift - glyph / 2;

    // A geometric pen, for the flat ends; its points are whole pixels.
    const LOGBRUSH ink{BS_SOLID, glyphColour, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                            static_cast<DWORD>(std::lround(CancelStroke(glyph))), &ink, 0, nullptr);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    for (const TGlyphLine& line : CancelLines(glyph)) {
        MoveToEx(dc, left + static_cast<int>(std::lround(line.From.X)),
                 top + static_cast<int>(std::lround(line.From.Y)), nullptr);
        LineTo(dc, left + static_cast<int>(std::lround(line.To.X)), top + static_cast<int>(std::lround(line.To.Y)));
    }
    // The pen must leave the DC before it can be deleted.
    SelectObject(dc, previousPen);
    DeleteObject(pen);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // As tall as the face, so that DT_VCENTER centres the caption on the button; DT_NOPREFIX draws
    // an ampersand as it stands.
    RECT label{left + glyph + gap, face.top + shift, face.right, face.bottom + shift};
    DrawTextW(dc, caption.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, previousFont);

    if (item.itemState & ODS_FOCUS) {
        RECT focus = face;
        InflateRect(&focus, -Scale(4, dpi), -Scale(4, dpi));
        DrawFocusRect(dc, &focus);
    }
}
