/*
 * Changes a control's font and position only where they differ from what it has.
 */
#include "win32/Placement.h"

RECT PlacedBounds(HWND control)
{
    RECT bounds{};
    GetWindowRect(control, &bounds);
    // A null source means screen coordinates; the RECT goes in as its two corner points.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

void PlaceControl(HWND control, RECT bounds, HFONT font)
{
    const bool newFont = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)) != font;
    // FALSE asks for no repaint yet: the move below brings one, or else InvalidateRect does.
    if (newFont)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const RECT placed = PlacedBounds(control);
    if (!EqualRect(&bounds, &placed))
        MoveWindow(control, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
    else if (newFont)
        InvalidateRect(control, nullptr, TRUE);
}
