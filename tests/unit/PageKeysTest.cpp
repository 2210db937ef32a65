#include "form/PageColours.h"
#include "form/PageKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = TKeyAction::Kind;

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

TEST_P(PageKeysTest, Action) { EXPECT_EQ(PageKeyAction(GetParam().Key, Reset, Selections).What, GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(Keys, PageKeysTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PageKeyCase>& row) { return std::string(row.param.Name); });

TEST(PageKeysTest, TabGoesWhereTheWindowsTabGoes)
{
    const TKeyAction action = PageKeyAction({TKey::Tab}, Reset, Selections);
    EXPECT_EQ(action, (TKeyAction{Kind::Focus, {TFocusTarget::Button1}}));
}

// A browser's dark scheme keeps the design's light desktop colours.
TEST(PageColoursTest, TheClassicLightDesktop)
{
    const TDesktopColours page = PageDesktopColours();
    EXPECT_EQ(ToRgb(clBtnFace, page), 0xF0F0F0u);
    EXPECT_EQ(ToRgb(clWindowText, page), 0x000000u);
    EXPECT_EQ(ToRgb(clSkyBlue, page), 0xA6CAF0u);
    EXPECT_FALSE(page.Dark);
    EXPECT_FALSE(page.HighContrast);
}

}  // namespace
