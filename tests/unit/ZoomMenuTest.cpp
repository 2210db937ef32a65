/*
 * Checks the zoom menu's items and the zoom by mouse wheel against a real TQuizForm. ZoomMenuItems
 * describes the items for a given zoom, and each carries in Choose a pointer to the form's member
 * that takes the step and returns the new view. The wheel goes through the form's Wheel, which
 * gathers turns into notches and gives null when the turn is not for the zoom.
 */
#include "form/ZoomMenu.h"

#include "content/Quizzes.h"
#include "layout/Zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each item is enabled only where it would change the size; the same words and
// keys at every zoom, for the context menu of both layers and the system menu.
TEST(ZoomMenu, EnablesWhatWouldChangeTheSize)
{
    struct Row {
        int Zoom;
        bool In, Out, Reset;
    };
    // The two ends and three steps between them: only 300 turns off the first item, and only 100
    // turns off the other two.
    const Row rows[] = {{100, true, false, false},
                        {125, true, true, true},
                        {200, true, true, true},
                        {250, true, true, true},
                        {300, false, true, true}};
    for (const Row& row : rows) {
        const auto items = ZoomMenuItems(row.Zoom);
        EXPECT_EQ(items[0].Enabled, row.In) << row.Zoom;
        EXPECT_EQ(items[1].Enabled, row.Out) << row.Zoom;
        EXPECT_EQ(items[2].Enabled, row.Reset) << row.Zoom;
    }
    const auto items = ZoomMenuItems(NormalZoom);
    EXPECT_EQ(items[0].Words, "Крупнее");
    EXPECT_EQ(items[0].Keys, "Ctrl++");
    EXPECT_EQ(items[1].Words, "Мельче");
    EXPECT_EQ(items[1].Keys, "Ctrl+-");
    EXPECT_EQ(items[2].Words, "Обычный размер");
    EXPECT_EQ(items[2].Keys, "Ctrl+0");
}

TEST(ZoomMenu, EachItemTakesItsStep)
{
    TQuizForm form(Test1Quiz, Test1Layout);
    // The member pointer is not tied to the zoom its item was made for, so the one fetched at 100%
    // takes the form to 125 and then on to 150.
    const auto zoomIn = ZoomMenuItems(form.View().Zoom)[0].Choose;
    EXPECT_EQ((form.*zoomIn)().Zoom, 125);
    EXPECT_EQ((form.*zoomIn)().Zoom, 150);
    // The items are asked for again at the form's current zoom, 150, and the second one leads back
    // to 125.
    EXPECT_EQ((form.*ZoomMenuItems(form.View().Zoom)[1].Choose)().Zoom, 125);
    (form.*zoomIn)();
    EXPECT_EQ((form.*ZoomMenuItems(form.View().Zoom)[2].Choose)().Zoom, NormalZoom);
}

struct WheelCase {
    const char* Name;
    // Positive turns enlarge and negative ones shrink. Parts of a notch are kept between turns:
    // 180 makes one step and leaves 60, and the next 60 completes a second notch, so the zoom ends
    // at 150%.
    std::vector<int> Turns;  // 120 a notch
    bool Control;
    int Zoom;  // after the last turn
    // Empty when the last turn left the zoom as it was, be it for an unfinished notch or because
    // the zoom already stood at 100%.
    std::string Announcement;  // of the last turn
};

// Eight notches are more than the six steps from 100% to 300%, so that row also shows that the
// surplus is dropped.
const WheelCase WheelCases[] = {
    {"ANotchAStep", {120}, true, 125, "Масштаб 125%"},
    {"TwoNotchesAtOnceTwoSteps", {240}, true, 150, "Масштаб 150%"},
    {"BackTowardsTheLearnerSmaller", {240, -120}, true, 125, "Масштаб 125%"},
    {"AFineWheelStepsOnceAWholeNotchIsTurned", {40, 40}, true, 100, ""},
    {"TheThirdPartMakesTheNotch", {40, 40, 40}, true, 125, "Масштаб 125%"},
    {"WhatIsLeftOverCountsTowardsTheNext", {180, 60}, true, 150, "Масштаб 150%"},
    {"HeldAtTheLargestStep", {120 * 8}, true, 300, "Масштаб 300%"},
    {"NeverBelowTheDesignSize", {-120}, true, 100, ""},
};

class WheelZoom : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelZoom, CtrlWheelStepsANotchAStep)
{
    const WheelCase& row = GetParam();
    TQuizForm form(Test1Quiz, Test1Layout);
    // Only the last turn's view is kept, since the row describes the state after all turns; the
    // ASSERT stops the test before a null is read.
    const TFormView* view = nullptr;
    for (const int turn : row.Turns)
        view = form.Wheel(turn, row.Control);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Zoom, row.Zoom);
    EXPECT_EQ(view->Announcement, row.Announcement);
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelZoom, testing::ValuesIn(WheelCases),
                         [](const testing::TestParamInfo<WheelCase>& row) { return std::string(row.param.Name); });

TEST(WheelZoom, WithoutCtrlTheWheelScrollsAndCountsNothing)
{
    TQuizForm form(Test1Quiz, Test1Layout);
    EXPECT_EQ(form.Wheel(120, false), nullptr);
    EXPECT_EQ(form.Wheel(60, false), nullptr);
    // Had the earlier 60 been counted, this one would complete a notch and give 125%. A turn with
    // Ctrl returns a view even when it makes no step, so the result can be read directly.
    EXPECT_EQ(form.Wheel(60, true)->Zoom, NormalZoom) << "turns without Ctrl are not the zoom's";
}

}  // namespace
