#include "layout/Zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Zoom, StepsUpAndDownAndHoldsAtTheEnds)
{
    EXPECT_EQ(std::vector<int>(ZoomSteps().begin(), ZoomSteps().end()),
              (std::vector<int>{100, 125, 150, 175, 200, 250, 300}));
    struct Row {
        int From, In, Out;
    };
    const Row rows[] = {{100, 125, 100}, {125, 150, 100}, {175, 200, 150},
                        {200, 250, 175}, {250, 300, 200}, {300, 300, 250}};
    for (const Row& row : rows) {
        EXPECT_EQ(ZoomedIn(row.From), row.In) << "from " << row.From;
        EXPECT_EQ(ZoomedOut(row.From), row.Out) << "from " << row.From;
    }
}

struct BoundsRow {
    const char* Name;
    TBounds Design;
    int Percent;
    TBounds Expected;
};

// Test1's first block and its tally line at every step that rounds.
const BoundsRow Rows[] = {
    {"DesignSizeUnchanged", {56, 64, 401, 89}, 100, {56, 64, 401, 89}},
    {"Block125", {56, 64, 401, 89}, 125, {70, 80, 501, 111}},
    {"Block150", {56, 64, 401, 89}, 150, {84, 96, 602, 134}},  // 685.5 rounds up
    {"Block175", {56, 64, 401, 89}, 175, {98, 112, 702, 156}},
    {"Block200", {56, 64, 401, 89}, 200, {112, 128, 802, 178}},
    {"TallyLine250", {152, 560, 203, 16}, 250, {380, 1400, 508, 40}},
    {"Button300", {392, 616, 105, 33}, 300, {1176, 1848, 315, 99}},
};

class ZoomedBounds : public testing::TestWithParam<BoundsRow> {};

TEST_P(ZoomedBounds, EdgesScaleToTheNearestPixel)
{
    const BoundsRow& row = GetParam();
    const TBounds zoomed = Zoomed(row.Design, row.Percent);
    EXPECT_EQ(zoomed.Left, row.Expected.Left);
    EXPECT_EQ(zoomed.Top, row.Expected.Top);
    EXPECT_EQ(zoomed.Width, row.Expected.Width);
    EXPECT_EQ(zoomed.Height, row.Expected.Height);
}

INSTANTIATE_TEST_SUITE_P(Test1, ZoomedBounds, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<BoundsRow>& row) { return std::string(row.param.Name); });

}  // namespace
