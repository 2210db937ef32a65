/*
 * Table tests for two pieces of window arithmetic. FitToWorkArea is expected to move a rectangle
 * inside a work area and to shrink it only along a side that is too long; UsableWorkArea is
 * expected to give up one pixel of width and height at fractional scales. A row travels from its
 * table through GetParam into one call, and the result is compared whole with the row's last
 * rectangle.
 */
#include "layout/TFormLayout.h"
#include "layout/WorkArea.h"
#include "tests/BoundsPrinter.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* Name;
    // Bounds read left, top, width, height. Moving Test1 onto 1024x768 gives left 1024 - 582 = 442
    // and top 768 - 720 = 48, with the size kept. On a screen that spans -1280 to 0, a 300 wide
    // window at -50 ends at 250, so it goes back to 0 - 300 = -300.
    TBounds Outer;
    TBounds WorkArea;
    TBounds Expected;
};

// Test1 is drawn at 693,67 582x720 and Test2 at 214,12 540x715.
const FitCase FitCases[] = {
    {"Test1FitsAsDrawn", Test1Layout.Window, {0, 0, 1400, 900}, Test1Layout.Window},
    {"Test2FitsAsDrawn", Test2Layout.Window, {0, 0, 1024, 768}, Test2Layout.Window},
    {"Test1MovedLeftOnto1024", Test1Layout.Window, {0, 0, 1024, 768}, {442, 48, 582, 720}},
    {"Test1Above1366PanelMovedUp", Test1Layout.Window, {0, 0, 1366, 728}, {693, 8, 582, 720}},
    {"Test1ShortenedOn1024x600Panel", Test1Layout.Window, {0, 0, 1024, 560}, {442, 0, 582, 560}},
    {"Test2ShortenedOn1024x600", Test2Layout.Window, {0, 0, 1024, 600}, {214, 0, 540, 600}},
    {"NarrowedAndShortened", Test1Layout.Window, {0, 0, 500, 400}, {0, 0, 500, 400}},
    {"TopPanelPushesDown", {100, 10, 300, 200}, {0, 32, 1024, 736}, {100, 32, 300, 200}},
    {"LeftPanelPushesRight", {10, 100, 300, 200}, {48, 0, 976, 768}, {48, 100, 300, 200}},
    {"SecondScreenOrigin", {100, 100, 300, 200}, {1920, 0, 1280, 1024}, {1920, 100, 300, 200}},
    {"NegativeOrigin", {-50, -20, 300, 200}, {-1280, 0, 1280, 1024}, {-300, 0, 300, 200}},
    {"ExactFitUntouched", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {0, 0, 1024, 600}},
    {"EmptyWorkAreaLeavesTheDesign", Test1Layout.Window, {0, 0, 0, 0}, Test1Layout.Window},
};

class FitToWorkAreaTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitToWorkAreaTest, Fits)
{
    const FitCase& c = GetParam();
    const TBounds fitted = FitToWorkArea(c.Outer, c.WorkArea);
    EXPECT_EQ(fitted, c.Expected);
    // An empty area has no inside to check: its row expects the design back, whose right edge at
    // 693 + 582 = 1275 lies beyond the area's 0.
    if (c.WorkArea.Width > 0 && c.WorkArea.Height > 0) {
        EXPECT_GE(fitted.Left, c.WorkArea.Left);
        EXPECT_GE(fitted.Top, c.WorkArea.Top);
        EXPECT_LE(fitted.Left + fitted.Width, c.WorkArea.Left + c.WorkArea.Width);
        EXPECT_LE(fitted.Top + fitted.Height, c.WorkArea.Top + c.WorkArea.Height);
    }
}

// The lambda turns the row's Name into the test's name, so names within a table must be unique and
// made of characters that googletest accepts.
INSTANTIATE_TEST_SUITE_P(Screens, FitToWorkAreaTest, testing::ValuesIn(FitCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct AreaCase {
    const char* Name;
    TBounds Available;
    double Ratio;
    TBounds Expected;
};

// The fraction decides, not the size of the ratio: 2.0 keeps 960x540 whole, while 1.25 turns
// 1536x834 into 1535x833. The origin stays as given in every row.
const AreaCase AreaCases[] = {
    {"OneToOneKeepsAll", {0, 0, 1400, 900}, 1.0, {0, 0, 1400, 900}},
    {"DoubleKeepsAll", {0, 0, 960, 540}, 2.0, {0, 0, 960, 540}},
    {"OneAndAHalfKeepsAPixel", {0, 0, 1280, 720}, 1.5, {0, 0, 1279, 719}},
    {"OneAndAQuarterKeepsAPixel", {0, 30, 1536, 834}, 1.25, {0, 30, 1535, 833}},
    {"PanelOriginStays", {48, 32, 976, 736}, 1.75, {48, 32, 975, 735}},
};

class UsableWorkAreaTable : public testing::TestWithParam<AreaCase> {};

TEST_P(UsableWorkAreaTable, KeepsALogicalPixelOnlyAtFractionalScales)
{
    const AreaCase& c = GetParam();
    EXPECT_EQ(UsableWorkArea(c.Available, c.Ratio), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Areas, UsableWorkAreaTable, testing::ValuesIn(AreaCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
