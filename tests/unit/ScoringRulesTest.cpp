// Scenarios of learner actions on the real quizzes, each checked step by step.
// Answer keys: Test1 3,1,2,3,3; Test2 0,1,3,2,1,0.

#include "content/Quizzes.h"
#include "quiz/TQuizState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Grade {
    std::string_view Text;
    std::uint32_t Rgb;
};

// Colours as RGB literals so a wrong named colour is caught too.
constexpr Grade Poor{"Плохо!", 0xFF0000};
constexpr Grade Satisfactory{"Удовлетворительно!", 0x0000FF};
constexpr Grade Good{"Хорошо!", 0xFFFF00};
constexpr Grade Excellent{"Отлично!", 0x800080};

enum class Op { Select, Tally, Finish, Reset, Selections };

struct Step {
    Op Kind;
    int Question;
    int Option;
    std::string_view Text;  // Tally: the expected text; Finish: verdicts, '1' = right
    int Score;  // Finish
    Grade Band;  // Finish
    std::vector<int> Expected;  // Selections
};

Step Select(int question, int option) { return {Op::Select, question, option, {}, 0, {}, {}}; }
Step Tally(std::string_view text) { return {Op::Tally, 0, 0, text, 0, {}, {}}; }
Step Finish(int score, std::string_view verdicts, Grade band) { return {Op::Finish, 0, 0, verdicts, score, band, {}}; }
Step Reset() { return {Op::Reset, 0, 0, {}, 0, {}, {}}; }
Step Selections(std::vector<int> expected) { return {Op::Selections, 0, 0, {}, 0, {}, std::move(expected)}; }

std::string Describe(const Step& step)
{
    switch (step.Kind) {
    case Op::Select: return "select(" + std::to_string(step.Question) + "," + std::to_string(step.Option) + ")";
    case Op::Tally: return "tally";
    case Op::Finish: return "finish";
    case Op::Reset: return "reset";
    case Op::Selections: return "selections";
    }
    return "?";
}

struct Scenario {
    const char* Name;
    const TQuiz* Quiz;
    std::vector<Step> Steps;

    friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.Name; }
};

const std::vector<Scenario> Scenarios = {
    {"Test1_NewState", &Test1Quiz, {Tally("0"), Selections({-1, -1, -1, -1, -1})}},
    {"Test2_NewState", &Test2Quiz, {Tally("0"), Selections({-1, -1, -1, -1, -1, -1})}},

    // Unanswered questions are wrong, and 0 falls in the lowest band.
    {"Test1_FinishWithNothingSelected", &Test1Quiz, {Finish(0, "00000", Poor), Tally("0")}},
    {"Test2_FinishWithNothingSelected", &Test2Quiz, {Finish(0, "000000", Poor), Tally("0")}},

    {"Test1_EveryAnswerRightOnce",
     &Test1Quiz,
     {Select(0, 3), Select(1, 1), Select(2, 2), Select(3, 3), Select(4, 3), Tally("5"), Finish(5, "11111", Excellent),
      Tally("5")}},
    {"Test2_EveryAnswerRightOnce",
     &Test2Quiz,
     {Select(0, 0), Select(1, 1), Select(2, 3), Select(3, 2), Select(4, 1), Select(5, 0), Tally("6"),
      Finish(6, "111111", Excellent), Tally("6")}},

    {"Test1_SecondQuestionRightWrongRight",
     &Test1Quiz,
     {Select(1, 1), Tally("1"), Select(1, 0), Tally("1"),  // leaving the right option takes nothing back
      Select(1, 1), Tally("2"),  // coming back onto it pays again
      Finish(1, "01000", Poor),  // the recount sees it once
      Tally("1")}},

    {"Test1_FirstQuestionWrongAfterTheRest",
     &Test1Quiz,
     {Select(1, 1), Select(2, 2), Select(3, 3), Select(4, 3), Tally("4"), Select(0, 0),
      Tally("0"),  // the first question restarts the tally, and 0 is wrong there
      Finish(4, "01111", Good)}},  // the recount still finds the other four
    {"Test2_FirstQuestionRightAfterTheRest",
     &Test2Quiz,
     {Select(1, 1), Select(2, 3), Select(3, 2), Select(4, 1), Select(5, 0), Tally("5"), Select(0, 0),
      Tally("1"),  // restart at 0, plus 1 for the right option
      Finish(6, "111111", Excellent)}},

    {"Test1_FirstQuestionChangedAfterFinish",
     &Test1Quiz,
     {Select(0, 3), Select(1, 1), Select(2, 2), Select(3, 3), Select(4, 3), Finish(5, "11111", Excellent), Select(0, 1),
      Tally("0"),  // restart; 1 is wrong
      Select(0, 3), Tally("1"),  // restart; 3 is right
      Finish(5, "11111", Excellent)}},
    {"Test1_FirstQuestionRightAfterFinishOfFour",
     &Test1Quiz,
     {Select(0, 0), Select(1, 1), Select(2, 2), Select(3, 3), Select(4, 3), Finish(4, "01111", Good), Tally("4"),
      Select(0, 3), Tally("1")}},  // not 5: the first question drops the finished count

    // The option already selected, chosen again: no change, so no point and no restart.
    {"Test1_RightAnswerChosenAgainScoresOnce",
     &Test1Quiz,
     {Select(1, 1), Select(1, 1), Select(1, 1), Tally("1"), Selections({-1, 1, -1, -1, -1})}},
    {"Test1_FirstQuestionChosenAgainKeepsTheTally", &Test1Quiz, {Select(0, 3), Select(1, 1), Select(0, 3), Tally("2")}},
    {"Test1_FinishTwice",
     &Test1Quiz,
     {Select(1, 1), Select(1, 2), Select(1, 1), Select(1, 2), Select(1, 1),  // 3 points, one right answer
      Select(3, 3), Tally("4"), Finish(2, "01010", Poor),
      Finish(2, "01010", Poor),  // a second recount starts from 0 again, not from 2
      Tally("2")}},

    {"Test1_ResetAfterInflatedTally",
     &Test1Quiz,
     {Select(0, 3), Select(1, 1), Select(2, 2), Select(3, 3), Select(4, 3), Select(1, 0), Select(1, 1),
      Tally("6"),  // 5 + 1 for coming back to question 2's key
      Reset(), Tally("0"), Selections({-1, -1, -1, -1, -1}), Finish(0, "00000", Poor)}},
    {"Test2_ResetAfterFinish",
     &Test2Quiz,
     {Select(0, 0), Select(2, 3), Finish(2, "101000", Poor), Reset(), Tally("0"), Selections({-1, -1, -1, -1, -1, -1}),
      Select(2, 3), Tally("1"),  // a fresh tally
      Finish(1, "001000", Poor)}},

    {"Test1_FinishKeepsSelections",
     &Test1Quiz,
     {Select(0, 3), Select(1, 0), Select(3, 3), Select(4, 2), Finish(2, "10010", Poor), Selections({3, 0, -1, 3, 2}),
      Tally("2")}},

    {"Test1_SelectionsGoOnFromFinishedCount",
     &Test1Quiz,
     {Select(1, 1), Select(1, 0), Select(1, 1), Select(1, 0), Select(1, 1),  // 3 points, one right answer
      Select(2, 2), Select(3, 3), Tally("5"), Finish(3, "01110", Satisfactory),
      Tally("3"),  // the recount replaces the inflated 5
      Select(4, 3), Tally("4"),  // 3 + 1
      Select(4, 0), Tally("4"), Select(4, 3), Tally("5"), Finish(4, "01111", Good)}},

    // Walking down from a full score one wrong answer at a time visits every band.
    {"Test1_EveryBandFromTheTop",
     &Test1Quiz,
     {Select(0, 3), Select(1, 1), Select(2, 2), Select(3, 3), Select(4, 3), Finish(5, "11111", Excellent), Select(4, 0),
      Finish(4, "11110", Good), Select(3, 0), Finish(3, "11100", Satisfactory), Select(2, 0),
      Finish(2, "11000", Poor)}},
    {"Test2_EveryBandFromTheTop",
     &Test2Quiz,
     {Select(0, 0), Select(1, 1), Select(2, 3), Select(3, 2), Select(4, 1), Select(5, 0),
      Finish(6, "111111", Excellent), Select(5, 1), Finish(5, "111110", Good), Select(4, 0),
      Finish(4, "111100", Satisfactory), Select(3, 0), Finish(3, "111000", Satisfactory), Select(2, 0),
      Finish(2, "110000", Poor), Select(1, 0), Finish(1, "100000", Poor)}},
};

class ScoringRules : public testing::TestWithParam<Scenario> {};

void CheckFinish(TQuizState& state, const Step& step)
{
    const TQuizResult result = state.FinishTest();
    std::string verdicts;
    for (const bool correct : result.Correct)
        verdicts += correct ? '1' : '0';
    EXPECT_EQ(verdicts, step.Text);
    EXPECT_EQ(result.Score, step.Score);
    EXPECT_EQ(state.Score(), step.Score);
    ASSERT_NE(result.Band, nullptr);
    EXPECT_EQ(result.Band->Text, step.Band.Text);
    EXPECT_EQ(result.Band->Colour.Rgb, step.Band.Rgb);
    EXPECT_EQ(result.Band->Colour.System, TSystemColour::None);
}

TEST_P(ScoringRules, EveryStepShowsTheExpectedState)
{
    const Scenario& scenario = GetParam();
    TQuizState state(*scenario.Quiz);
    std::string done;
    for (const Step& step : scenario.Steps) {
        if (!done.empty())
            done += ' ';
        done += Describe(step);
        SCOPED_TRACE("after " + done);
        switch (step.Kind) {
        case Op::Select: {
            const int before = state.Selection(step.Question);
            const bool changed = state.SelectOption(step.Question, step.Option);
            EXPECT_EQ(changed, before != step.Option) << "whether the choice changed the selection";
            break;
        }
        case Op::Tally:
            EXPECT_EQ(state.TallyText(), step.Text);
            EXPECT_EQ(std::to_string(state.Score()), step.Text);
            break;
        case Op::Finish: CheckFinish(state, step); break;
        case Op::Reset: state.ResetTest(); break;
        case Op::Selections:
            ASSERT_EQ(step.Expected.size(), scenario.Quiz->Questions.size()) << "bad scenario row";
            for (std::size_t q = 0; q < step.Expected.size(); ++q)
                EXPECT_EQ(state.Selection(static_cast<int>(q)), step.Expected[q]) << "question " << q;
            break;
        }
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(&state.Quiz(), scenario.Quiz);
}

INSTANTIATE_TEST_SUITE_P(Quizzes, ScoringRules, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<Scenario>& row) { return std::string(row.param.Name); });

}  // namespace
