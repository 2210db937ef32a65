/*
 * Paints one radio option into a given DC, asking the windows for what it needs: the parent for
 * the background brush, the button for its font, text, check state and focus cues. The text is
 * measured first, since its height decides where both it and the indicator stand. The focus frame
 * comes last because it inverts what is already drawn. The font, background mode and brush origin
 * are put back afterwards.
 */
#include "win32/OptionPainting.h"

#include "win32/Text.h"

#include <algorithm>
#include <string>

namespace {

// DrawFocusRect with lines of any width: the same dots, each as wide as a line.
void DrawFocusFrame(HDC dc, RECT frame, SIZE line)
{
    const int cell = static_cast<int>(std::max(line.cx, line.cy));
    HDC patternDc = CreateCompatibleDC(dc);
    HBITMAP pattern = CreateCompatibleBitmap(dc, 2 * cell, 2 * cell);
    HGDIOBJ oldBitmap = SelectObject(patternDc, pattern);
    const RECT whole{0, 0, 2 * cell, 2 * cell};
    const RECT first{0, 0, cell, cell};
    const RECT second{cell, cell, 2 * cell, 2 * cell};
    FillRect(patternDc, &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(patternDc, &first, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(patternDc, &second, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(patternDc, oldBitmap);
    DeleteDC(patternDc);

    HBRUSH brush = CreatePatternBrush(pattern);
    POINT oldOrigin{};
    // Ties the pattern to the frame's corner. The origin applies to the next brush selected, so
    // this must come before SelectObject.
    SetBrushOrgEx(dc, frame.left, frame.top, &oldOrigin);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int sides = static_cast<int>(line.cx);
    const int ends = static_cast<int>(line.cy);
    // Inverted, as the desktop's own focus rectangle is, so that it shows on any colour.
    PatBlt(dc, frame.left, frame.top, width, ends, PATINVERT);
    PatBlt(dc, frame.left, frame.bottom - ends, width, ends, PATINVERT);
    // The sides leave out the corners, which the ends have covered: inverting a pixel twice would
    // bring back its old colour.
    PatBlt(dc, frame.left, frame.top + ends, sides, height - 2 * ends, PATINVERT);
    PatBlt(dc, frame.right - sides, frame.top + ends, sides, height - 2 * ends, PATINVERT);
    SelectObject(dc, oldBrush);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    DeleteObject(brush);
    DeleteObject(pattern);
}

}  // namespace

void PaintOption(HWND option, HDC dc, const TOptionLook& look)
{
    RECT client{};
    GetClientRect(option, &client);
    HWND parent = GetParent(option);
    // The parent may also set the DC's text colour while answering, and the label is then drawn in
    // it.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(option)));
    if (!brush)
        brush = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &client, brush);

    auto font = reinterpret_cast<HFONT>(SendMessageW(option, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;

    const std::wstring text = WindowText(option);
    constexpr UINT TextFlags = DT_LEFT | DT_WORDBREAK;
    RECT column = client;
    column.left += look.Indicator + look.Gap;
    RECT label = column;
    // DT_CALCRECT draws nothing; it fits label to the text as wrapped within the column's width.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &label, TextFlags | DT_CALCRECT);
    const int textHeight = label.bottom - label.top;
    // Centres the text: 16 pixels of text in a client 40 high start at 12. The one pixel to the
    // right leaves room for a focus line of 1 inside the column.
    OffsetRect(&label, 1, (client.bottom - client.top - textHeight) / 2 - label.top);

    const LRESULT state = SendMessageW(option, BM_GETSTATE, 0, 0);
    const int centre = label.top + textHeight / 2;
    // The bottom is counted from the top, so an odd size is kept whole: 13 around a centre of 20
    // runs from 14 to 27.
    RECT indicator{client.left, centre - look.Indicator / 2, client.left + look.Indicator,
                   centre - look.Indicator / 2 + look.Indicator};
    UINT indicatorState = DFCS_BUTTONRADIO;
    if (state & BST_CHECKED)
        indicatorState |= DFCS_CHECKED;
    if (state & BST_PUSHED)
        indicatorState |= DFCS_PUSHED;
    if (!IsWindowEnabled(option))
        indicatorState |= DFCS_INACTIVE;
    DrawFrameControl(dc, &indicator, DFC_BUTTON, indicatorState);

    const int oldMode = SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &label, TextFlags);
    SetBkMode(dc, oldMode);

    // Windows can keep focus cues hidden until the keyboard is used; the flag carries that choice.
    const auto cues = static_cast<UINT>(SendMessageW(option, WM_QUERYUISTATE, 0, 0));
    if ((state & BST_FOCUS) && !(cues & UISF_HIDEFOCUS)) {
        const SIZE line{look.FocusLine, look.FocusLine};
        // Thicker lines grow outwards, clear of the text.
        RECT frame{label.left - static_cast<int>(line.cx), label.top - static_cast<int>(line.cy) + 1,
                   label.right + static_cast<int>(line.cx), label.bottom + static_cast<int>(line.cy) - 1};
        // Keeps a thick frame off the indicator and inside the control.
        IntersectRect(&frame, &frame, &column);
        DrawFocusFrame(dc, frame, line);
    }
    if (oldFont)
        SelectObject(dc, oldFont);
}
