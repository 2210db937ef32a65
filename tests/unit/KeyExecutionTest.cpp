/*
 * Runs CarryOut on each kind of key action and checks which calls reach the window layer, and in
 * which order. The action alone decides the outcome, including the direction of a focus move, as
 * no key is passed in. Clicks are written down by the recorder and not performed, so they leave
 * the form unchanged; zoom actions do change it, and the layer is then handed the new view.
 */
#include "form/KeyExecution.h"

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
        // The position in this array is the value of TFocusMove, so both must keep the same order.
        static const char* const moves[] = {"forward", "backward", "chosen"};
        Calls.push_back("focus " + Name(stop) + " " + moves[static_cast<int>(move)]);
    }
    void BringIntoView(const TTabStop& stop) override { Calls.push_back("scroll to " + Name(stop)); }
    void ClickStop(const TTabStop& stop) override { Calls.push_back("click " + Name(stop)); }
    void ShowView(const TFormView& view) override { Calls.push_back("show " + std::to_string(view.Zoom)); }
    void OpenMenu() override { Calls.push_back("menu"); }

private:
    static std::string Name(const TTabStop& stop)
    {
        switch (stop.Target) {
        case TFocusTarget::Option: return "option " + std::to_string(stop.Block) + "." + std::to_string(stop.Option);
        case TFocusTarget::Label11: return "Label11";
        case TFocusTarget::BitBtn1: return "BitBtn1";
        case TFocusTarget::Button1: return "Button1";
        }
        // Keeps the function returning a value when Target matches none of the cases.
        return "?";
    }
};

struct ActionCase {
    const char* Name;
    TKeyAction Action;
    // What CarryOut returns: false lets the key travel on to the desktop, true ends it here even
    // if nothing was called.
    bool Used;
    std::vector<std::string> Calls;
};

constexpr TTabStop Option12{TFocusTarget::Option, 1, 2};
constexpr TTabStop Reset{TFocusTarget::BitBtn1};

// A focus move is followed by a scroll, so the control that took the focus can be seen. Select
// adds the click last, when its option is already focused and in view. The click actions neither
// move the focus nor scroll.
const ActionCase Cases[] = {
    {"PassGoesToTheDesktop", {Kind::Pass}, false, {}},
    {"NothingIsUsedUp", {Kind::Nothing}, true, {}},
    {"FocusForwardScrollsItIntoView",
     {Kind::Focus, Reset, TFocusMove::Forward},
     true,
     {"focus BitBtn1 forward", "scroll to BitBtn1"}},
    {"FocusBackwardScrollsItIntoView",
     {Kind::Focus, Reset, TFocusMove::Backward},
     true,
     {"focus BitBtn1 backward", "scroll to BitBtn1"}},
    {"SelectFocusesScrollsThenClicksTheOption",
     {Kind::Select, Option12, TFocusMove::Chosen},
     true,
     {"focus option 1.2 chosen", "scroll to option 1.2", "click option 1.2"}},
    {"ClickTallyClicksLabel11", {Kind::ClickTally}, true, {"click Label11"}},
    {"ResetClicksBitBtn1", {Kind::Reset}, true, {"click BitBtn1"}},
    {"FinishClicksButton1", {Kind::Finish}, true, {"click Button1"}},
    {"ZoomInShowsTheLargerView", {Kind::ZoomIn}, true, {"show 125"}},
    {"ZoomOutAtTheDesignSizeShowsItUnchanged", {Kind::ZoomOut}, true, {"show 100"}},
    {"ZoomResetShowsTheDesignSize", {Kind::ZoomReset}, true, {"show 100"}},
    {"OpenMenuOpensTheMenu", {Kind::OpenMenu}, true, {"menu"}},
};

class KeyExecution : public testing::TestWithParam<ActionCase> {};

TEST_P(KeyExecution, EachActionReachesItsControl)
{
    const ActionCase& row = GetParam();
    // A new form per row starts at zoom 100, hence 125 after one step in and still 100 after a
    // step out.
    TQuizForm form(Test1Quiz, Test1Layout);
    Recorder layer;
    EXPECT_EQ(CarryOut(row.Action, form, layer), row.Used);
    EXPECT_EQ(layer.Calls, row.Calls);
}

INSTANTIATE_TEST_SUITE_P(Actions, KeyExecution, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ActionCase>& row) { return std::string(row.param.Name); });

}  // namespace
