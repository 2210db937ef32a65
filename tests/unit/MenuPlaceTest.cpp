/*
 * Checks where the context menu opens: by key at the centre of the focused control or else of the
 * client area, by right click at the pointer, and not at all when the click hit a control.
 */
#include "form/MenuPlace.h"

#include <gtest/gtest.h>

namespace {

using TBy = TMenuRequest::TBy;

struct MenuCase {
    const char* Name;
    TMenuRequest Request;
    std::optional<TBounds> Focused;
    std::optional<TMenuPoint> Place;
};

// The origin is not zero, so a centre that left it out would show: 100 + 400 / 2 = 300 and 50 +
// 300 / 2 = 200.
constexpr TBounds Client{100, 50, 400, 300};
// The odd height pins the rounding: 80 + 21 / 2 is 90, as the half is dropped.
constexpr TBounds Option{150, 80, 40, 21};

const MenuCase Cases[] = {
    {"AKeyOpensItAtTheFocusedControlsCentre", {TBy::Key}, Option, TMenuPoint{170, 90}},
    {"AKeyWithNothingFocusedOpensItAtTheClientsCentre", {TBy::Key}, std::nullopt, TMenuPoint{300, 200}},
    {"ARightClickOnTheBackgroundOpensItThere", {TBy::RightClick, {120, 60}, false}, Option, TMenuPoint{120, 60}},
    {"ARightClickOnAControlOpensNothing", {TBy::RightClick, {160, 85}, true}, Option, std::nullopt},
};

class MenuPlaces : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuPlaces, TheMenuOpensBesideWhatTheLearnerLooksAt)
{
    const MenuCase& row = GetParam();
    EXPECT_EQ(MenuPlace(row.Request, row.Focused, Client), row.Place);
}

INSTANTIATE_TEST_SUITE_P(Requests, MenuPlaces, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<MenuCase>& row) { return std::string(row.param.Name); });

}  // namespace
