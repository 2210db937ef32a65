/*
 * Checks, row by row, how ClientInsideFrame takes a window frame off the outer size. On each axis
 * the smaller of outer less frame and the current size is expected.
 */
#include "layout/WindowFrame.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Stands outside the unnamed namespace so that GoogleTest finds it by the argument's type.
inline std::ostream& operator<<(std::ostream& out, TExtent e) { return out << e.Width << 'x' << e.Height; }

namespace {

struct FrameCase {
    const char* Name;
    TExtent Outer;
    TExtent Frame;
    TExtent Current;
    // Empty only for a frame of 0x0. Otherwise 720 less 23 gives 697, but a current height of 560
    // is kept.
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
