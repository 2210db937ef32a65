/*
 * Checks the pure decision from a key press, the focused stop and the blocks' selections to the
 * action the window should take. Each row of one table goes through KeyAction, and the result is
 * compared with the expected action after both are turned into text. Nothing is carried out here,
 * so no form or window is built. The selections are the same for all rows, which is why rows that
 * enter the second block by Tab expect its third option.
 */
#include "form/KeyDecision.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = TKeyAction::Kind;

// Block and option count from zero, so At(1, 2) is the third option of the second block.
TTabStop At(int block, int option) { return {TFocusTarget::Option, block, option}; }
constexpr TTabStop Tally{TFocusTarget::Label11};
constexpr TTabStop Reset{TFocusTarget::BitBtn1};
constexpr TTabStop End{TFocusTarget::Button1};

// These helpers fill TKeyPress by position: key, Shift, Ctrl, Alt, held. A field added or moved in
// that struct would silently change what they mean, because the flags are plain booleans.
// Combinations such as Ctrl+Shift are spelled out in the rows.
TKeyPress Plain(TKey key) { return {key}; }
TKeyPress Shift(TKey key) { return {key, true}; }
TKeyPress Ctrl(TKey key) { return {key, false, true}; }
TKeyPress Alt(TKey key) { return {key, false, false, true}; }
TKeyPress Held(TKey key) { return {key, false, false, false, true}; }

// Focus and FocusBack name the same kind of action and differ in the direction, which Describe
// prints, so a right stop reached with the wrong direction still fails.
TKeyAction Focus(TTabStop stop) { return {Kind::Focus, stop, TFocusMove::Forward}; }
TKeyAction FocusBack(TTabStop stop) { return {Kind::Focus, stop, TFocusMove::Backward}; }
TKeyAction Select(int block, int option) { return {Kind::Select, At(block, option), TFocusMove::Chosen}; }
// For actions that need no stop. The empty stop is a filler that Describe leaves out of the
// comparison.
TKeyAction Only(Kind what) { return {what, {}}; }

struct KeyCase {
    const char* Name;
    TKeyPress Key;
    // Empty when no control has the focus; Tab then enters at the first stop and Shift+Tab at the
    // last, while arrows and Enter do nothing.
    std::optional<TTabStop> Focus;
    TKeyAction Expected;
};

// Five blocks; only the second is answered, with its third option.
const std::vector<int> Selections{-1, 2, -1, -1, -1};

// With four options per block an arrow moves by one and wraps: Right from option 2 gives 3, Right
// from 3 gives 0, Left from 0 gives 3. Tab leaves a block from whichever option has the focus, so
// At(1, 0) leads to At(2, 0) although that block's own stop is option 2. Pass leaves the key to
// the desktop, while Nothing uses it up without effect; a held Space or Enter on a button gives
// Nothing, so keeping the key down cannot press it repeatedly.
const KeyCase Cases[] = {
    // Tab and Shift+Tab: one stop per block, then the tally line and the buttons, wrapping.
    {"TabFromNowhereGoesToTheFirstBlock", Plain(TKey::Tab), std::nullopt, Focus(At(0, 0))},
    {"ShiftTabFromNowhereGoesToTheLastButton", Shift(TKey::Tab), std::nullopt, FocusBack(End)},
    {"TabIntoAnAnsweredBlockStopsAtItsSelection", Plain(TKey::Tab), At(0, 0), Focus(At(1, 2))},
    {"TabLeavesABlockFromAnyOfItsOptions", Plain(TKey::Tab), At(1, 0), Focus(At(2, 0))},
    {"TabFromTheLastBlockGoesToTheTallyLine", Plain(TKey::Tab), At(4, 0), Focus(Tally)},
    {"TabFromTheTallyLineGoesToBitBtn1", Plain(TKey::Tab), Tally, Focus(Reset)},
    {"TabFromButton1WrapsToTheFirstBlock", Plain(TKey::Tab), End, Focus(At(0, 0))},
    {"ShiftTabFromTheFirstBlockWrapsToButton1", Shift(TKey::Tab), At(0, 0), FocusBack(End)},
    {"ShiftTabFromBitBtn1GoesToTheTallyLine", Shift(TKey::Tab), Reset, FocusBack(Tally)},
    {"CtrlTabIsTheDesktops", Ctrl(TKey::Tab), Reset, Only(Kind::Pass)},
    {"AltTabIsTheDesktops", Alt(TKey::Tab), Reset, Only(Kind::Pass)},

    // Arrows on an option move within its block, wrapping, and choose where they land.
    {"RightOnAnOptionChoosesTheNext", Plain(TKey::Right), At(1, 2), Select(1, 3)},
    {"DownOnAnOptionChoosesTheNext", Plain(TKey::Down), At(1, 2), Select(1, 3)},
    {"LeftOnAnOptionChoosesThePrevious", Plain(TKey::Left), At(1, 2), Select(1, 1)},
    {"UpOnAnOptionChoosesThePrevious", Plain(TKey::Up), At(1, 2), Select(1, 1)},
    {"RightOnTheLastOptionWrapsToTheFirst", Plain(TKey::Right), At(0, 3), Select(0, 0)},
    {"LeftOnTheFirstOptionWrapsToTheLast", Plain(TKey::Left), At(0, 0), Select(0, 3)},
    {"ShiftedArrowActsAsPlain", Shift(TKey::Right), At(2, 0), Select(2, 1)},
    {"AltArrowIsTheDesktops", Alt(TKey::Down), At(2, 0), Only(Kind::Pass)},

    // Arrows on a push button walk the keyboard order; on the tally line they do nothing.
    {"RightOnBitBtn1GoesToButton1", Plain(TKey::Right), Reset, Focus(End)},
    {"DownOnBitBtn1GoesToButton1", Plain(TKey::Down), Reset, Focus(End)},
    {"LeftOnBitBtn1GoesBackToTheTallyLine", Plain(TKey::Left), Reset, FocusBack(Tally)},
    {"UpOnButton1GoesBackToBitBtn1", Plain(TKey::Up), End, FocusBack(Reset)},
    {"RightOnButton1WrapsToTheFirstBlock", Plain(TKey::Right), End, Focus(At(0, 0))},
    {"RightOnTheTallyLineDoesNothing", Plain(TKey::Right), Tally, Only(Kind::Nothing)},
    {"UpOnTheTallyLineDoesNothing", Plain(TKey::Up), Tally, Only(Kind::Nothing)},
    {"ArrowWithNothingFocusedDoesNothing", Plain(TKey::Left), std::nullopt, Only(Kind::Nothing)},

    // Space presses what has the focus, as a click would.
    {"SpaceOnAnOptionChoosesIt", Plain(TKey::Space), At(3, 1), Select(3, 1)},
    {"SpaceOnTheTallyLineShowsTheTally", Plain(TKey::Space), Tally, Only(Kind::ClickTally)},
    {"SpaceOnBitBtn1Resets", Plain(TKey::Space), Reset, Only(Kind::Reset)},
    {"SpaceOnButton1EndsTheTest", Plain(TKey::Space), End, Only(Kind::Finish)},
    {"HeldSpaceRepeatsNothing", Held(TKey::Space), End, Only(Kind::Nothing)},
    {"AltSpaceIsTheDesktops", Alt(TKey::Space), Reset, Only(Kind::Pass)},

    // Enter: only on the buttons and the tally line; there is no default button.
    {"EnterOnBitBtn1Resets", Plain(TKey::Return), Reset, Only(Kind::Reset)},
    {"EnterOnButton1EndsTheTest", Plain(TKey::Return), End, Only(Kind::Finish)},
    {"KeypadEnterOnButton1EndsTheTest", Plain(TKey::Enter), End, Only(Kind::Finish)},
    {"EnterOnTheTallyLineShowsTheTally", Plain(TKey::Return), Tally, Only(Kind::ClickTally)},
    {"EnterOnAnOptionDoesNothing", Plain(TKey::Return), At(1, 2), Only(Kind::Nothing)},
    {"EnterWithNothingFocusedDoesNothing", Plain(TKey::Return), std::nullopt, Only(Kind::Nothing)},
    {"HeldEnterRepeatsNothing", Held(TKey::Return), End, Only(Kind::Nothing)},

    // Escape without modifiers resets, wherever the focus is.
    {"EscapeOnAnOptionResets", Plain(TKey::Escape), At(1, 2), Only(Kind::Reset)},
    {"EscapeOnButton1Resets", Plain(TKey::Escape), End, Only(Kind::Reset)},
    {"EscapeWithNothingFocusedResets", Plain(TKey::Escape), std::nullopt, Only(Kind::Reset)},
    {"ShiftEscapeIsTheDesktops", Shift(TKey::Escape), Reset, Only(Kind::Pass)},
    {"CtrlEscapeIsTheDesktops", Ctrl(TKey::Escape), Reset, Only(Kind::Pass)},
    {"AltEscapeIsTheDesktops", Alt(TKey::Escape), Reset, Only(Kind::Pass)},

    // Ctrl with plus, minus or zero zooms, wherever the focus is; without Ctrl they are not the window's.
    {"CtrlPlusZoomsIn", Ctrl(TKey::Plus), At(1, 2), Only(Kind::ZoomIn)},
    {"CtrlShiftPlusZoomsIn", {TKey::Plus, true, true}, Reset, Only(Kind::ZoomIn)},
    {"CtrlMinusZoomsOut", Ctrl(TKey::Minus), Tally, Only(Kind::ZoomOut)},
    {"CtrlZeroRestoresTheSize", Ctrl(TKey::Zero), std::nullopt, Only(Kind::ZoomReset)},
    {"PlusAloneIsTheDesktops", Plain(TKey::Plus), Reset, Only(Kind::Pass)},
    {"CtrlAltPlusIsTheDesktops", {TKey::Plus, false, true, true}, Reset, Only(Kind::Pass)},
    {"ZoomingLeavesEscapeAlone", Plain(TKey::Escape), Tally, Only(Kind::Reset)},

    // The menu key and Shift+F10 open the context menu, wherever the focus is, once a press.
    {"MenuKeyOpensTheMenu", Plain(TKey::Menu), At(1, 2), Only(Kind::OpenMenu)},
    {"MenuKeyWithNothingFocusedOpensTheMenu", Plain(TKey::Menu), std::nullopt, Only(Kind::OpenMenu)},
    {"ShiftF10OpensTheMenu", Shift(TKey::F10), Reset, Only(Kind::OpenMenu)},
    {"HeldMenuKeyOpensItOnce", Held(TKey::Menu), Tally, Only(Kind::Nothing)},
    {"F10AloneIsTheDesktops", Plain(TKey::F10), Reset, Only(Kind::Pass)},
    {"ShiftMenuKeyIsTheDesktops", Shift(TKey::Menu), Reset, Only(Kind::Pass)},
    {"CtrlShiftF10IsTheDesktops", {TKey::F10, true, true}, Reset, Only(Kind::Pass)},
    {"AltShiftF10IsTheDesktops", {TKey::F10, true, false, true}, Reset, Only(Kind::Pass)},

    {"AnyOtherKeyIsTheDesktops", Plain(TKey::Other), Reset, Only(Kind::Pass)},
};

// Turns an action into a line of text, so that a failed row prints words instead of raw bytes.
// Stop and Move are added for Focus and Select alone, so for the other kinds the test does not
// look at what these fields hold.
std::string Describe(const TKeyAction& action)
{
    // Looked up by the enumerator's value: a new kind needs its word at the matching place, or the
    // index runs past the end or names the wrong kind.
    static const char* const kinds[] = {"Pass",   "Nothing", "Focus",   "Select",    "ClickTally", "Reset",
                                        "Finish", "ZoomIn",  "ZoomOut", "ZoomReset", "OpenMenu"};
    std::string text = kinds[static_cast<int>(action.What)];
    static const char* const moves[] = {"forward", "backward", "chosen"};
    // The target is printed as its number, so Focus(At(1, 2)) ends in "block 1 option 2 forward"
    // after the target. Block and option are printed for buttons too, where they keep the values
    // the stop was built with.
    if (action.What == Kind::Focus || action.What == Kind::Select)
        text += " target " + std::to_string(static_cast<int>(action.Stop.Target)) + " block "
            + std::to_string(action.Stop.Block) + " option " + std::to_string(action.Stop.Option) + " "
            + moves[static_cast<int>(action.Move)];
    return text;
}

class KeyDecision : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecision, EachKeyDoesWhatTheWindowPromises)
{
    // A reference is enough, because GoogleTest keeps the parameter alive while the test body
    // runs.
    const KeyCase& row = GetParam();
    const TKeyAction action = KeyAction(row.Key, row.Focus, Selections);
    EXPECT_EQ(Describe(action), Describe(row.Expected));
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores; GoogleTest refuses spaces and punctuation there.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDecision, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.Name); });

}  // namespace
