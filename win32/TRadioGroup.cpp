#include "win32/TRadioGroup.h"

#include "layout/OptionCells.h"
#include "win32/Appearance.h"
#include "win32/ControlHook.h"
#include "win32/Placement.h"
#include "win32/Text.h"

TRadioGroup::TRadioGroup(HWND parent, const TQuestion& question, const TRadioGroupLayout& design, RECT bounds,
                         HFONT font, int lineHeight)
    : design_(design)
{
    const auto create = [&](std::string_view text, DWORD style, RECT place) {
        HWND control = CreateWindowExW(0, L"BUTTON", Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                                       place.top, place.right - place.left, place.bottom - place.top, parent, nullptr,
                                       nullptr, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return control;
    };
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = create(question.Options[i], WS_CLIPSIBLINGS | BS_RADIOBUTTON | BS_MULTILINE,
                             OptionBounds(bounds, lineHeight, static_cast<int>(i)));
        HookControl(options_[i], OptionProc, 0, this);
    }
    // Made after its options, the frame lies under them, as a new child window goes
    // under its elder siblings, so that it never paints over them.
    frame_ = create(question.Caption, BS_GROUPBOX, bounds);
}

int TRadioGroup::IndexOf(HWND control) const
{
    for (int i = 0; i < OptionCount(); ++i) {
        if (Option(i) == control)
            return i;
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < OptionCount() ? index : -1;
    for (int i = 0; i < OptionCount(); ++i)
        SendMessageW(Option(i), BM_SETCHECK, i == itemIndex_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

int TRadioGroup::LearnerClick(HWND control, WORD code)
{
    const int option = IndexOf(control);
    if (option < 0 || focusing_ > 0 || (code != BN_CLICKED && code != BN_DOUBLECLICKED))
        return -1;
    SetItemIndex(option);
    return option;
}

LRESULT TRadioGroup::OptionProc(HWND option, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void* group)
{
    auto* self = static_cast<TRadioGroup*>(group);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(option, &paint);
        PaintOption(option, dc, self->look_);
        EndPaint(option, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: PaintOption(option, reinterpret_cast<HDC>(wParam), self->look_); return 0;
    case WM_SETFOCUS: {
        // A radio button that gets the focus reports a click, whether the mouse or
        // a key or code moved the focus; only the learner's own click may select.
        ++self->focusing_;
        const LRESULT result = PaintedOver(option, message, wParam, lParam);
        --self->focusing_;
        return result;
    }
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
    case BM_SETCHECK:
    case BM_SETSTATE: return PaintedOver(option, message, wParam, lParam);
    default: return CallPreviousProc(option, message, wParam, lParam);
    }
}

// The button paints itself straight away, with its own small indicator, when its
// state or text changes; the option is painted again over it at once, before
// anything reaches the screen where the desktop composes its windows.
LRESULT TRadioGroup::PaintedOver(HWND option, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT before = CallPreviousProc(option, BM_GETSTATE, 0, 0);
    const LRESULT result = CallPreviousProc(option, message, wParam, lParam);
    const bool unchanged = message == BM_SETCHECK && CallPreviousProc(option, BM_GETSTATE, 0, 0) == before;
    if (!unchanged && IsWindowVisible(option))
        RedrawWindow(option, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return result;
}

RECT TRadioGroup::OptionBounds(RECT bounds, int lineHeight, int index) const
{
    const TBounds group{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
    const TBounds cell = OptionCell(group, design_.Columns, OptionCount(), lineHeight, index);
    return {group.Left + cell.Left, group.Top + cell.Top, group.Left + cell.Left + cell.Width,
            group.Top + cell.Top + cell.Height};
}

void TRadioGroup::LayOut(RECT bounds, HFONT font, int lineHeight, const TOptionLook& look)
{
    const bool restyled = look != look_;
    look_ = look;
    PlaceControl(frame_, bounds, font);
    for (int i = 0; i < OptionCount(); ++i) {
        PlaceControl(Option(i), OptionBounds(bounds, lineHeight, i), font);
        if (restyled)
            InvalidateRect(Option(i), nullptr, FALSE);
    }
}
