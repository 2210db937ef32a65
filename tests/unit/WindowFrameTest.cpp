#include "layout/WindowFrame.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, TExtent e) { return out << e.Width << 'x' << e.Height; }

namespace {

struct AreaCase {
    const char* Name;
    TBounds Available;
    double Ratio;
    TBounds Expected;
};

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
    const TBounds area = UsableWorkArea(c.Available, c.Ratio);
    EXPECT_EQ(area.Left, c.Expected.Left);
    EXPECT_EQ(area.Top, c.Expected.Top);
    EXPECT_EQ(area.Width, c.Expected.Width);
    EXPECT_EQ(area.Height, c.Expected.Height);
}

INSTANTIATE_TEST_SUITE_P(Areas, UsableWorkAreaTable, testing::ValuesIn(AreaCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct FrameCase {
    const char* Name;
    TExtent Outer;
    TExtent Frame;
    TExtent Current;
    std::optional<TExtent> Expected;
};

// Test1 is 582x720 in all and Test2 540x715.
const FrameCase FrameCases[] = {
    {"NoFrameYet", {582, 720}, {0, 0}, {582, 720}, std::nullopt},
    {"OpenboxFrameTakenOff", {582, 720}, {2, 23}, {582, 720}, TExtent{580, 697}},
    {"Test2WithAWideFrame", {540, 715}, {8, 31}, {540, 715}, TExtent{532, 684}},
    {"OnlyATitleBar", {540, 715}, {0, 20}, {540, 715}, TExtent{540, 695}},
    {"ShrunkByTheWindowManagerStaysShrunk", {582, 720}, {2, 23}, {582, 560}, TExtent{580, 560}},
    {"NarrowedByTheWindowManagerStaysNarrow", {582, 720}, {2, 23}, {500, 720}, TExtent{500, 697}},
    {"AlreadyInsideItsFrame", {582, 720}, {2, 23}, {580, 697}, TExtent{580, 697}},
};

class ClientInsideFrameTable : public testing::TestWithParam<FrameCase> {};

TEST_P(ClientInsideFrameTable, TakesTheFrameOffNeverPutsItBack)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(ClientInsideFrame(c.Outer, c.Frame, c.Current), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, ClientInsideFrameTable, testing::ValuesIn(FrameCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
