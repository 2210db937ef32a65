// Where the focus goes when the Windows window becomes active again: to the control the
// learner last focused, however it got there. Under Wine an activation may arrive after
// the click that caused it; the click's control must keep the focus then too.

#include "content/Quizzes.h"
#include "tests/win32/Pump.h"
#include "win32/Unit1.h"

#include <gtest/gtest.h>

namespace {

// A press and release of the left button in the middle of the control.
void Click(HWND control)
{
    RECT r{};
    GetClientRect(control, &r);
    const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(control, WM_LBUTTONUP, 0, middle);
}

enum class TReturn { LateActivation, AwayAndBack };

struct TFocusReturnRow {
    const char* Name;
    int Block;  // -1: the end-of-test button
    int Option;
    TReturn Return;
};

class FocusReturn : public testing::TestWithParam<TFocusReturnRow> {};

TEST_P(FocusReturn, StaysWithTheLastFocusedControl)
{
    const TFocusReturnRow& row = GetParam();
    TForm1 form(Test1Quiz, Test1Layout);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    SetActiveWindow(form.Handle());
    Pump(form);
    HWND clicked = row.Block < 0 ? form.Button1->Handle()
                                 : form.RadioGroups()[static_cast<std::size_t>(row.Block)]->Option(row.Option);
    Click(clicked);
    Pump(form);
    ASSERT_EQ(GetFocus(), clicked) << "the click's own focus";

    if (row.Return == TReturn::LateActivation) {
        SendMessageW(form.Handle(), WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0);
    } else {
        HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
        SetActiveWindow(other);
        Pump(form);
        ASSERT_NE(GetFocus(), clicked) << "away";
        SetActiveWindow(form.Handle());
        DestroyWindow(other);
    }
    Pump(form);
    EXPECT_EQ(GetFocus(), clicked);
    if (row.Block >= 0) {
        EXPECT_EQ(form.RadioGroups()[static_cast<std::size_t>(row.Block)]->ItemIndex(), row.Option)
            << "the click's selection";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FocusReturn,
                         testing::Values(TFocusReturnRow{"OptionThenLateActivation", 1, 2, TReturn::LateActivation},
                                         TFocusReturnRow{"ButtonThenLateActivation", -1, 0, TReturn::LateActivation},
                                         TFocusReturnRow{"OptionAwayAndBack", 1, 2, TReturn::AwayAndBack}),
                         [](const testing::TestParamInfo<TFocusReturnRow>& row) { return row.param.Name; });

}  // namespace
