/*
 * Checks how the page version of the window treats keys, clicks and colours. PageKeyAction hands
 * the zoom and menu keys to the browser and lets Tab leave the page at either end of the order,
 * while inside it gives the same moves as the window. One test calls KeyAction directly to show
 * that the window itself still wraps. The last tests cover where the focus goes after a click and
 * the fixed colours of the page.
 */
#include "form/PageColours.h"
#include "form/PageKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = TKeyAction::Kind;

// Shared by the key tests: only the second block is answered, so Tab from the first block is
// expected at option 2 of block 1.
const std::vector<int> Selections{-1, 2, -1, -1, -1};
constexpr TTabStop Reset{TFocusTarget::BitBtn1};

struct PageKeyCase {
    const char* Name;
    TKeyPress Key;
    Kind Expected;
};

// The browser's zoom and context menu stay the browser's; every other key is the window's.
const PageKeyCase Cases[] = {
    {"CtrlPlusIsTheBrowsersZoom", {TKey::Plus, false, true}, Kind::Pass},
    {"CtrlMinusIsTheBrowsersZoom", {TKey::Minus, false, true}, Kind::Pass},
    {"CtrlZeroIsTheBrowsersZoom", {TKey::Zero, false, true}, Kind::Pass},
    {"MenuKeyIsTheBrowsersMenu", {TKey::Menu}, Kind::Pass},
    {"ShiftF10IsTheBrowsersMenu", {TKey::F10, true}, Kind::Pass},
    {"TabMovesAsInTheWindow", {TKey::Tab}, Kind::Focus},
    {"EscapeResets", {TKey::Escape}, Kind::Reset},
    {"SpacePressesTheFocusedButton", {TKey::Space}, Kind::Reset},
    {"RightWalksTheOrderFromAButton", {TKey::Right}, Kind::Focus},
    {"AltF4IsTheDesktops", {TKey::Other, false, false, true}, Kind::Pass},
};

class PageKeysTest : public testing::TestWithParam<PageKeyCase> {};

// The focus is on BitBtn1 in all these rows, which is why Space is expected to give Reset. Only
// the kind of action is compared.
TEST_P(PageKeysTest, Action) { EXPECT_EQ(PageKeyAction(GetParam().Key, Reset, Selections).What, GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(Keys, PageKeysTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PageKeyCase>& row) { return std::string(row.param.Name); });

TEST(PageKeysTest, TabGoesWhereTheWindowsTabGoes)
{
    const TKeyAction action = PageKeyAction({TKey::Tab}, Reset, Selections);
    // Move is left at its default here, so that default must equal the direction Tab gives.
    EXPECT_EQ(action, (TKeyAction{Kind::Focus, {TFocusTarget::Button1}}));
}

// A page is not a window: at its ends Tab leaves it, as the browser does; within it,
// Tab follows the window's order. Block 2 has option 3 selected.
struct PageTabCase {
    const char* Name;
    std::optional<TTabStop> Focus;
    bool Shift;
    TKeyAction Expected;
};

// The ends are told by stop, not by option: Shift+Tab from option 3 of the first block leaves the
// page just as from option 0, because the whole block is one stop. With no focus in the page the
// key enters instead of leaving, Tab at the first stop and Shift+Tab at the last.
const PageTabCase TabCases[] = {
    {"TabOnTheLastStopLeavesThePage", TTabStop{TFocusTarget::Button1}, false, {Kind::Pass, {}}},
    {"ShiftTabOnTheFirstStopLeavesThePage", TTabStop{TFocusTarget::Option, 0, 0}, true, {Kind::Pass, {}}},
    {"ShiftTabOnAnotherOptionOfTheFirstBlockLeavesThePage",
     TTabStop{TFocusTarget::Option, 0, 3},
     true,
     {Kind::Pass, {}}},
    {"ShiftTabOnTheLastStopStaysInThePage",
     TTabStop{TFocusTarget::Button1},
     true,
     {Kind::Focus, {TFocusTarget::BitBtn1}, TFocusMove::Backward}},
    {"TabOnTheFirstStopStaysInThePage",
     TTabStop{TFocusTarget::Option, 0, 0},
     false,
     {Kind::Focus, {TFocusTarget::Option, 1, 2}, TFocusMove::Forward}},
    {"TabOnTheLastBlockGoesToTheTallyLine",
     TTabStop{TFocusTarget::Option, 4, 0},
     false,
     {Kind::Focus, {TFocusTarget::Label11}, TFocusMove::Forward}},
    {"TabFromOutsideTheStopsEntersAtTheFirst",
     std::nullopt,
     false,
     {Kind::Focus, {TFocusTarget::Option, 0, 0}, TFocusMove::Forward}},
    {"ShiftTabFromOutsideTheStopsEntersAtTheLast",
     std::nullopt,
     true,
     {Kind::Focus, {TFocusTarget::Button1}, TFocusMove::Backward}},
};

class PageTabTest : public testing::TestWithParam<PageTabCase> {};

TEST_P(PageTabTest, Action)
{
    const PageTabCase& row = GetParam();
    // Compares the whole action, so the direction and the stop count as well as the kind.
    EXPECT_EQ(PageKeyAction({TKey::Tab, row.Shift}, row.Focus, Selections), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Tab, PageTabTest, testing::ValuesIn(TabCases),
                         [](const testing::TestParamInfo<PageTabCase>& row) { return std::string(row.param.Name); });

// The desktop window keeps its wrap: the same keys go round there.
TEST(PageKeysTest, TheWindowStillWraps)
{
    // The same key on the same stop gives Pass in the page table.
    EXPECT_EQ(KeyAction({TKey::Tab}, TTabStop{TFocusTarget::Button1}, Selections),
              (TKeyAction{Kind::Focus, {TFocusTarget::Option, 0, 0}, TFocusMove::Forward}));
}

// The result is optional: a stop means the focus goes there, and an empty result means the click
// gives no stop to focus, as for Label11.
TEST(FocusAfterClickTest, OptionsAndButtonsTakeTheFocusTheTallyLineLeavesIt)
{
    const TTabStop option{TFocusTarget::Option, 3, 2};
    EXPECT_EQ(FocusAfterClick(option), option);
    EXPECT_EQ(FocusAfterClick({TFocusTarget::BitBtn1}), TTabStop{TFocusTarget::BitBtn1});
    EXPECT_EQ(FocusAfterClick({TFocusTarget::Button1}), TTabStop{TFocusTarget::Button1});
    EXPECT_EQ(FocusAfterClick({TFocusTarget::Label11}), std::nullopt);
}

// A browser's dark scheme keeps the design's light desktop colours.
TEST(PageColoursTest, TheClassicLightDesktop)
{
    const TDesktopColours page = PageDesktopColours();
    // ToRgb gives red in the high byte and blue in the low one, so 0xA6CAF0 is red A6, green CA,
    // blue F0.
    EXPECT_EQ(ToRgb(clBtnFace, page), 0xF0F0F0u);
    EXPECT_EQ(ToRgb(clWindowText, page), 0x000000u);
    EXPECT_EQ(ToRgb(clSkyBlue, page), 0xA6CAF0u);
    EXPECT_FALSE(page.Dark);
    EXPECT_FALSE(page.HighContrast);
}

}  // namespace
