#include "layout/Zoom.h"
#include "tests/BoundsPrinter.h"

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
    EXPECT_EQ(Zoomed(row.Design, row.Percent), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Test1, ZoomedBounds, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<BoundsRow>& row) { return std::string(row.param.Name); });

struct EdgeRow {
    const char* Name;
    TBounds Design;
    int Numerator, Denominator;  // a zoom over 100 or a dpi over 96
    TBounds Expected;
};

// Rectangles whose edges and width round differently: the size comes from the
// two rounded edges, never from the width rounded on its own.
const EdgeRow Edges[] = {
    {"LeftRoundsUpRightExact", {2, 2, 2, 2}, 125, 100, {3, 3, 2, 2}},  // 2.5 to 5; a width of 2.5 alone is 3
    {"LeftExactRightRoundsDown", {4, 4, 1, 1}, 125, 100, {5, 5, 1, 1}},  // 5 to 6.25
    {"BothRoundUp", {1, 1, 3, 3}, 150, 100, {2, 2, 4, 4}},  // 1.5 to 6; a width of 4.5 alone is 5
    {"LeftRoundsUpRightDown", {3, 3, 2, 2}, 175, 100, {5, 5, 4, 4}},  // 5.25 to 8.75
    {"Dpi120", {2, 6, 2, 2}, 120, 96, {3, 8, 2, 2}},  // 2.5 to 5, 7.5 to 10
    {"Dpi144", {1, 3, 3, 1}, 144, 96, {2, 5, 4, 1}},  // 1.5 to 6, 4.5 to 6
    {"Unscaled", {56, 64, 401, 89}, 96, 96, {56, 64, 401, 89}},
};

class ScaledEdges : public testing::TestWithParam<EdgeRow> {};

TEST_P(ScaledEdges, SizeIsTakenBetweenTheRoundedEdges)
{
    const EdgeRow& row = GetParam();
    EXPECT_EQ(Scaled(row.Design, row.Numerator, row.Denominator), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, ScaledEdges, testing::ValuesIn(Edges),
                         [](const testing::TestParamInfo<EdgeRow>& row) { return std::string(row.param.Name); });

// Controls that meet in the design meet at every step and every common dpi.
TEST(Zoom, NeighboursThatMeetStillMeet)
{
    for (const int percent : ZoomSteps()) {
        for (const int dpi : {96, 120, 144}) {
            const int scale = percent * dpi;
            for (int left = 0; left < 12; ++left) {
                for (int width = 1; width < 12; ++width) {
                    const TBounds first = Scaled({left, 0, width, 1}, scale, 100 * 96);
                    const TBounds second = Scaled({left + width, 0, 5, 1}, scale, 100 * 96);
                    EXPECT_EQ(first.Left + first.Width, second.Left)
                        << left << "+" << width << " at " << percent << "% and " << dpi << " dpi";
                }
            }
        }
    }
}

}  // namespace
