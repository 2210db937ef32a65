#include "win32/TRadioGroup.h"

#include "layout/OptionCells.h"
#include "win32/ControlHook.h"
#include "win32/Text.h"

TRadioGroup::TRadioGroup(HWND parent, const TQuestion& question, const TRadioGroupLayout& design) : design_(design)
{
    frame_ = CreateWindowExW(0, L"BUTTON", Widen(question.Caption).c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0,
                             0, 0, parent, nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = CreateWindowExW(0, L"BUTTON", Widen(question.Options[i]).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_RADIOBUTTON | BS_MULTILINE, 0, 0, 0,
                                      0, parent, nullptr, nullptr, nullptr);
        HookControl(options_[i], OptionProc, 0, this);
    }
    // The frame lies under its options, so that it never paints over them.
    SetWindowPos(frame_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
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
    if (message != WM_SETFOCUS)
        return CallPreviousProc(option, message, wParam, lParam);
    // A radio button that gets the focus reports a click, whether the mouse or
    // a key or code moved the focus; only the learner's own click may select.
    auto* self = static_cast<TRadioGroup*>(group);
    ++self->focusing_;
    const LRESULT result = CallPreviousProc(option, message, wParam, lParam);
    --self->focusing_;
    return result;
}

void TRadioGroup::LayOut(RECT bounds, HFONT font, int lineHeight)
{
    const TBounds group{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MoveWindow(frame_, group.Left, group.Top, group.Width, group.Height, TRUE);
    for (int i = 0; i < OptionCount(); ++i) {
        const TBounds cell = OptionCell(group, design_.Columns, OptionCount(), lineHeight, i);
        SendMessageW(Option(i), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        MoveWindow(Option(i), group.Left + cell.Left, group.Top + cell.Top, cell.Width, cell.Height, TRUE);
    }
}
