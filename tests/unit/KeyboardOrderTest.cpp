/*
 * Checks the ring of tab stops: which stops KeyboardOrder lists for given selections, and where
 * NextTabStop goes from one of them. The list has one stop per block, then the tally line and the
 * two buttons. Both functions work from the selections alone, whose length gives the number of
 * blocks.
 */
#include "form/KeyboardOrder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Lets GoogleTest print stops in its failure messages. It stays outside the unnamed namespace
// because the lookup made from within GoogleTest searches the namespace of TTabStop and would not
// find it there.
inline std::ostream& operator<<(std::ostream& out, const TTabStop& stop)
{
    switch (stop.Target) {
    case TFocusTarget::Option: return out << "block " << stop.Block << " option " << stop.Option;
    case TFocusTarget::Label11: return out << "Label11";
    case TFocusTarget::BitBtn1: return out << "BitBtn1";
    case TFocusTarget::Button1: return out << "Button1";
    }
    return out;
}

namespace {

TTabStop At(int block, int option) { return {TFocusTarget::Option, block, option}; }
constexpr TTabStop Tally{TFocusTarget::Label11};
constexpr TTabStop Reset{TFocusTarget::BitBtn1};
constexpr TTabStop End{TFocusTarget::Button1};

TEST(KeyboardOrder, OneStopPerBlockAtItsSelectionOrFirstOption)
{
    // Five blocks give eight stops. Block 3 has option 0 selected and block 0 has nothing
    // selected, yet both stop at option 0.
    const std::vector<int> selections{-1, 2, -1, 0, 3};
    const std::vector<TTabStop> expected{At(0, 0), At(1, 2), At(2, 0), At(3, 0), At(4, 3), Tally, Reset, End};
    EXPECT_EQ(KeyboardOrder(selections), expected);
}

struct MoveCase {
    const char* Name;
    std::vector<int> Selections;
    std::optional<TTabStop> From;
    bool Forward;
    TTabStop Expected;
};

// The start is matched by block, not by option: from At(1, 1) the move goes on to block 2,
// although block 1 has its stop at option 3. A start in a block that is not there counts as no
// start, so At(7, 0) with two blocks leads forward to At(0, 0).
const MoveCase MoveCases[] = {
    {"FromResetToEnd", {-1, -1, -1, -1, -1}, Reset, true, End},
    {"FromEndWrapsToFirstBlock", {-1, -1, -1, -1, -1}, End, true, At(0, 0)},
    {"BackFromFirstBlockWrapsToEnd", {-1, -1, -1, -1, -1}, At(0, 0), false, End},
    {"FromLastBlockToTally", {-1, -1, -1, -1, 2}, At(4, 2), true, Tally},
    {"FromTallyToReset", {-1, -1, -1, -1, -1}, Tally, true, Reset},
    {"BackFromResetToTally", {-1, -1, -1, -1, -1}, Reset, false, Tally},
    {"BackFromTallyToLastBlocksSelection", {-1, -1, -1, -1, 1}, Tally, false, At(4, 1)},
    {"IntoAnsweredBlockAtItsSelection", {-1, 3, -1, -1, -1}, At(0, 0), true, At(1, 3)},
    {"FromAnyOptionOfABlock", {-1, 3, -1, -1, -1}, At(1, 1), true, At(2, 0)},
    {"SixBlocksEndWithTheSixth", {0, 0, 0, 0, 0, -1}, Tally, false, At(5, 0)},
    {"FromOutsideForwardToFirst", {1, -1, -1, -1, -1}, std::nullopt, true, At(0, 1)},
    {"FromOutsideBackToLast", {-1, -1, -1, -1, -1}, std::nullopt, false, End},
    {"FromABlockThatDoesNotExist", {-1, -1}, At(7, 0), true, At(0, 0)},
};

class NextTabStopTest : public testing::TestWithParam<MoveCase> {};

TEST_P(NextTabStopTest, Moves)
{
    const MoveCase& c = GetParam();
    // NextTabStop takes a pointer, with null for no start; the address points into the parameter,
    // which outlives the call.
    EXPECT_EQ(NextTabStop(c.Selections, c.From ? &*c.From : nullptr, c.Forward), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, NextTabStopTest, testing::ValuesIn(MoveCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
