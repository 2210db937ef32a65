/*
 * Feeds ready-made key actions to CarryOut and compares the calls it makes on a window layer with
 * an expected list, so no real window is needed. Each row gets a fresh form and a fresh recorder.
 * Focus, click and menu requests end as text in the recorder, while a zoom goes through the form
 * first and the view it yields is what gets recorded. The boolean result tells whether the key was
 * used up.
 */
#include "form/KeyActions.h"

#include "content/Quizzes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = TKeyAction::Kind;

// Writes down what a window layer was asked to do, in order.
class Recorder : public TFormControls {
public:
    std::vector<std::string> Calls;

    void FocusStop(const TTabStop& stop, TFocusMove move) override
    {
        // Indexed by the enumerator's value, so the words must stand in the order in which
        // TFocusMove declares its members.
        static const char* const moves[] = {"forward", "backward", "chosen"};
        Calls.push_back("focus " + Name(stop) + " " + moves[static_cast<int>(move)]);
    }
    void ClickStop(const TTabStop& stop) override { Calls.push_back("click " + Name(stop)); }
    void ShowView(const TFormView& view) override { Calls.push_back("show " + std::to_string(view.Zoom)); }
    void OpenMenu() override { Calls.push_back("menu"); }

private:
    static std::string Name(const TTabStop& stop)
    {
        switch (stop.Target) {
        case TFocusTarget::Option: return "option " + std::to_string(stop.Block) + "." + std::to_string(stop.Option);
        case TFocusTarget::Tally: return "tally";
        case TFocusTarget::BitBtn1: return "BitBtn1";
        case TFocusTarget::Button1: return "Button1";
        }
        // Reached when Target holds a value that no case names.
        return "?";
    }
};

struct ActionCase {
    const char* Name;
    TKeyAction Action;
    TKeyPress Key;
    bool Used;
    std::vector<std::string> Calls;
};

constexpr TTabStop Option12{TFocusTarget::Option, 1, 2};
constexpr TTabStop Reset{TFocusTarget::BitBtn1};

// The Focus rows leave the direction out of the action, and it follows from the key: Tab and Right
// give forward, Shift+Tab and Up give backward. Pass and Nothing both make no calls and differ in
// the result alone: false hands the key on, true swallows it.
const ActionCase Cases[] = {
    {"PassGoesToTheDesktop", {Kind::Pass}, {TKey::Other}, false, {}},
    {"NothingIsUsedUp", {Kind::Nothing}, {TKey::Space}, true, {}},
    {"TabFocusesForward", {Kind::Focus, Reset}, {TKey::Tab}, true, {"focus BitBtn1 forward"}},
    {"ShiftTabFocusesBackward", {Kind::Focus, Reset}, {TKey::Tab, true}, true, {"focus BitBtn1 backward"}},
    {"RightFocusesForward", {Kind::Focus, Reset}, {TKey::Right}, true, {"focus BitBtn1 forward"}},
    {"UpFocusesBackward", {Kind::Focus, Reset}, {TKey::Up}, true, {"focus BitBtn1 backward"}},
    {"SelectFocusesThenClicksTheOption",
     {Kind::Select, Option12},
     {TKey::Down},
     true,
     {"focus option 1.2 chosen", "click option 1.2"}},
    {"ClickTallyClicksTheTallyLine", {Kind::ClickTally}, {TKey::Space}, true, {"click tally"}},
    {"ResetClicksBitBtn1", {Kind::Reset}, {TKey::Escape}, true, {"click BitBtn1"}},
    {"FinishClicksButton1", {Kind::Finish}, {TKey::Return}, true, {"click Button1"}},
    {"ZoomInShowsTheLargerView", {Kind::ZoomIn}, {TKey::Plus, false, true}, true, {"show 125"}},
    {"ZoomOutAtTheDesignSizeShowsItUnchanged", {Kind::ZoomOut}, {TKey::Minus, false, true}, true, {"show 100"}},
    {"ZoomResetShowsTheDesignSize", {Kind::ZoomReset}, {TKey::Zero, false, true}, true, {"show 100"}},
    {"OpenMenuOpensTheMenu", {Kind::OpenMenu}, {TKey::Menu}, true, {"menu"}},
};

class KeyActions : public testing::TestWithParam<ActionCase> {};

TEST_P(KeyActions, EachActionReachesItsControl)
{
    const ActionCase& row = GetParam();
    TQuizForm form(Test1Quiz, Test1Layout);
    Recorder layer;
    EXPECT_EQ(CarryOut(row.Action, row.Key, form, layer), row.Used);
    // Vector equality checks the order too, so a click recorded before its focus fails the row.
    EXPECT_EQ(layer.Calls, row.Calls);
}

INSTANTIATE_TEST_SUITE_P(Actions, KeyActions, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ActionCase>& row) { return std::string(row.param.Name); });

}  // namespace
