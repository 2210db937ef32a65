/*
 * Drives the whole form without a window: events go into TQuizForm, and each returns the view that
 * a window would draw. Most checks shorten that view to a few strings, one character per block,
 * and compare them with a row of a table. The other tests cover the starting state, verdicts in
 * accessible names, a score without a grade, quizzes that do not fit their design, zoom and keys.
 * They rely on Test1Quiz and Test2Quiz, so a changed answer key or caption there can change what
 * is expected here.
 */
#include "form/TQuizForm.h"

#include "content/Quizzes.h"
#include "form/Words.h"
#include "layout/FormGeometry.h"
#include "tests/OneBlockDesign.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the window shows, written as the learner would read it: each block's
// selection (digit or '-'), its fill ('.' none, 'G', 'R') and mark (' ', 'v', 'x').
struct Shown {
    std::string Selections;
    std::string Fills;
    std::string Marks;
    std::string Tally;
    std::string Grade;
    std::uint32_t GradeRgb;
    std::string Announcement;
};

// Block order is kept, so position n in the first three strings belongs to block n.
Shown Read(const TFormView& view)
{
    Shown shown{"", "", "", view.Tally, view.Grade, view.GradeColour.Rgb, view.Announcement};
    for (const TBlockView& block : view.Blocks) {
        // One character per block holds for indexes up to 9; a negative index means nothing is
        // selected.
        shown.Selections += block.ItemIndex < 0 ? '-' : static_cast<char>('0' + block.ItemIndex);
        // A fill other than green or red becomes '?', which no expected row contains, so an
        // unplanned colour fails the test.
        shown.Fills += !block.Fill ? '.' : *block.Fill == clGreen ? 'G' : *block.Fill == clRed ? 'R' : '?';
        // Verdict has three states. The first test asks whether there is a verdict at all, the
        // second whether it is a right one; swapping them would read an empty value.
        shown.Marks += !block.Verdict ? ' ' : *block.Verdict ? 'v' : 'x';
    }
    return shown;
}

// Compares field by field with checks that do not stop the test, so one run reports all the fields
// that differ.
void ExpectShown(const TFormView& view, const Shown& expected)
{
    const Shown shown = Read(view);
    EXPECT_EQ(shown.Selections, expected.Selections);
    EXPECT_EQ(shown.Fills, expected.Fills);
    EXPECT_EQ(shown.Marks, expected.Marks);
    EXPECT_EQ(shown.Tally, expected.Tally);
    EXPECT_EQ(shown.Grade, expected.Grade);
    EXPECT_EQ(shown.GradeRgb, expected.GradeRgb) << "the grade's colour";
    EXPECT_EQ(shown.Announcement, expected.Announcement);
}

using Event = std::function<const TFormView&(TQuizForm&)>;

// Block and option are captured by value, since the event runs long after this call has returned.
Event Choose(int block, int option)
{
    return [=](TQuizForm& form) -> const TFormView& { return form.SelectOption(block, option); };
}
// The return type is spelled out because a lambda would otherwise return a copy of the view, and
// the reference handed on by std::function would then dangle.
const Event Tally = [](TQuizForm& form) -> const TFormView& { return form.ShowTally(); };
const Event Finish = [](TQuizForm& form) -> const TFormView& { return form.FinishTest(); };
const Event Reset = [](TQuizForm& form) -> const TFormView& { return form.ResetTest(); };

// These strings and the events above are built at start-up and copied into Cases. Within one file
// that happens in the order of definition, so they must stay above the table.
const std::string TallyLine(Test1Layout.Label11.Caption);
const std::string Grade(Test1Layout.Panel1.Caption);
constexpr std::uint32_t Navy = 0x000080;
const std::string ResetSaid(Words::ResetDone);

struct EventCase {
    const char* Name;
    // Events that set the scene; the views they return are not checked.
    std::vector<Event> Before;
    Event Last;
    Shown Expected;
};

// The row with all answers right shows the key as 3, 1, 2, 3, 3. Picks 3, 1, 2, none, 0 therefore
// score 3, and the unanswered block is painted red like the wrong one. The tally counts right
// answers, and choosing the same option twice still gives 1. Reset clears the selections and the
// grade's word but keeps fills, marks, the shown tally and the grade's colour, hence 0xFF0000
// beside an empty grade.
const EventCase Cases[] = {
    {"AChoiceShowsOnlyItsSelection", {}, Choose(1, 2), {"-2---", ".....", "     ", TallyLine, Grade, Navy, ""}},
    {"TheTallyLineShowsTheCountAndSaysIt",
     {Choose(0, 3), Choose(1, 1)},
     Tally,
     {"31---", ".....", "     ", "2", Grade, Navy, TallyLine + ": 2"}},
    {"TheTallyBeforeAnyChoiceIsZero", {}, Tally, {"-----", ".....", "     ", "0", Grade, Navy, TallyLine + ": 0"}},
    {"TheSelectedOptionChosenAgainScoresNothing",
     {Choose(1, 1), Choose(1, 1)},
     Tally,
     {"-1---", ".....", "     ", "1", Grade, Navy, TallyLine + ": 1"}},
    {"AChoiceAfterTheTallyClearsWhatWasSaid", {Tally}, Choose(4, 0), {"----0", ".....", "     ", "0", Grade, Navy, ""}},
    {"EndOfTestWithNothingChosenPaintsAllRed",
     {},
     Finish,
     {"-----", "RRRRR", "xxxxx", TallyLine, "Плохо!", 0xFF0000, "Плохо! Верно 0 из 5"}},
    {"EndOfTestPaintsEachBlockByItsAnswer",
     {Choose(0, 3), Choose(1, 1), Choose(2, 2), Choose(4, 0)},
     Finish,
     {"312-0", "GGGRR", "vvvxx", TallyLine, "Удовлетворительно!", 0x0000FF, "Удовлетворительно! Верно 3 из 5"}},
    {"AllRightIsExcellent",
     {Choose(0, 3), Choose(1, 1), Choose(2, 2), Choose(3, 3), Choose(4, 3)},
     Finish,
     {"31233", "GGGGG", "vvvvv", TallyLine, "Отлично!", 0x800080, "Отлично! Верно 5 из 5"}},
    {"ResetClearsAnswersAndGradeWordOnly",
     {Choose(0, 3), Finish, Tally},
     Reset,
     {"-----", "GRRRR", "vxxxx", "1", "", 0xFF0000, ResetSaid}},
    {"ResetBeforeAnyEndOfTestKeepsTheNavyColour",
     {Choose(0, 3)},
     Reset,
     {"-----", ".....", "     ", TallyLine, "", Navy, ResetSaid}},
    {"AChangeAfterTheEndOfTestKeepsThePaint",
     {Finish},
     Choose(0, 3),
     {"3----", "RRRRR", "xxxxx", TallyLine, "Плохо!", 0xFF0000, ""}},
};

class QuizFormEvents : public testing::TestWithParam<EventCase> {};

TEST_P(QuizFormEvents, EachEventShowsWhatTheLearnerShouldSee)
{
    TQuizForm form(Test1Quiz, Test1Layout);
    for (const Event& event : GetParam().Before)
        event(form);
    // The last event returns a reference to a view, so the form has to live until the comparison
    // is done.
    ExpectShown(GetParam().Last(form), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Test1, QuizFormEvents, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<EventCase>& row) { return std::string(row.param.Name); });

TEST(QuizForm, StartsAsDesigned)
{
    // Pairs of pointers, so that the quizzes and layouts are not copied into the list.
    for (const auto& [quiz, layout] : {std::pair{&Test1Quiz, &Test1Layout}, std::pair{&Test2Quiz, &Test2Layout}}) {
        const TQuizForm form(*quiz, *layout);
        // An ASSERT, because the loop below indexes the blocks by this count and must not start
        // when it is wrong.
        ASSERT_EQ(form.BlockCount(), static_cast<int>(quiz->Questions.size()));
        EXPECT_EQ(form.View().Tally, layout->Label11.Caption);
        EXPECT_EQ(form.View().Grade, layout->Panel1.Caption);
        EXPECT_EQ(form.View().GradeColour, layout->Panel1.Font.Color);
        EXPECT_EQ(form.View().Announcement, "");
        for (int q = 0; q < form.BlockCount(); ++q) {
            const TBlockView& block = form.View().Blocks[static_cast<std::size_t>(q)];
            EXPECT_EQ(block.ItemIndex, -1);
            EXPECT_FALSE(block.Fill);
            EXPECT_FALSE(block.Verdict);
            EXPECT_EQ(block.Description, "");
        }
    }
}

TEST(QuizForm, VerdictsReachTheBlocksNamesAfterTheEndOfTestOnly)
{
    TQuizForm form(Test2Quiz, Test2Layout);
    // Block 0 is answered from the quiz's own key and the others are left alone, so after the end
    // of the test block 0 is right and block 1 wrong.
    form.SelectOption(0, Test2Quiz.Questions[0].AnswerKey);
    for (const TBlockView& block : form.View().Blocks)
        EXPECT_EQ(block.AccessibleName.find(Words::Right), std::string::npos) << block.AccessibleName;
    const TFormView& view = form.FinishTest();
    EXPECT_EQ(view.Blocks[0].Description, Words::Right);
    EXPECT_EQ(view.Blocks[1].Description, Words::Wrong);
    // The dot and space are part of the check: the verdict has to follow the rest of the name as a
    // sentence of its own.
    EXPECT_TRUE(view.Blocks[0].AccessibleName.ends_with(". Верно")) << view.Blocks[0].AccessibleName;
    EXPECT_TRUE(view.Blocks[1].AccessibleName.ends_with("Неверно")) << view.Blocks[1].AccessibleName;
    form.ResetTest();
    EXPECT_EQ(form.View().Blocks[1].Description, Words::Wrong) << "the verdict stays with its paint";
}

// A scale with a gap: an end of test that falls in it leaves the grade panel as it was.
constexpr TQuestion OneQuestion[] = {{"1.Вопрос", {"1.а", "2.б", "3.в", "4.г"}, 2}};
// The single band starts at 1, so a score of 0 falls outside the scale.
constexpr TGradeBand OnlyOne[] = {{1, 1, "Отлично!", clPurple}};
constexpr TQuiz GappedQuiz{OneQuestion, OnlyOne};

TEST(QuizForm, AnEndOfTestWithoutABandLeavesTheGradeAsItWas)
{
    TQuizForm form(GappedQuiz, OneBlockDesign());
    // Nothing was chosen, so the score is 0 of 1 and no band matches. The announcement then has no
    // grade word in front of the count.
    const TFormView& view = form.FinishTest();
    // Holds as long as OneBlockDesign gives its grade panel the caption and colour of Test1.
    EXPECT_EQ(view.Grade, Test1Layout.Panel1.Caption);
    EXPECT_EQ(view.GradeColour, Test1Layout.Panel1.Font.Color);
    EXPECT_EQ(view.Blocks.size(), 1u);
    EXPECT_EQ(view.Announcement, "Верно 0 из 1");
}

// A question without a block could not be answered and would still count; a block
// past the sixth has no name in the window. Either is refused, not cut.
TEST(QuizForm, RefusesAQuizThatDoesNotFitItsDesign)
{
    constexpr TQuestion q{"Вопрос", {"а", "б", "в", "г"}, 0};
    constexpr TQuestion seven[] = {q, q, q, q, q, q, q};
    constexpr TRadioGroupLayout block{{8, 8, 200, 100}, 1};
    constexpr TRadioGroupLayout sevenBlocks[] = {block, block, block, block, block, block, block};
    const struct {
        const char* Name;
        int Questions;
        int Blocks;
        bool Fits;
    } rows[] = {
        {"one question, one block", 1, 1, true},
        {"six and six", 6, 6, true},
        {"a question without a block", 6, 5, false},
        {"a block without a question", 5, 6, false},
        {"seven and seven", 7, 7, false},
    };
    for (const auto& row : rows) {
        // Takes the first n questions as a view into the array without copying, so the array must
        // outlive the forms. The scale is borrowed from Test1 and plays no part, as the test is
        // never finished.
        const TQuiz quiz{std::span(seven).first(static_cast<std::size_t>(row.Questions)), Test1Quiz.GradeScale};
        TFormLayout design = Test1Layout;
        design.RadioGroups = std::span(sevenBlocks).first(static_cast<std::size_t>(row.Blocks));
        if (row.Fits)
            EXPECT_EQ(TQuizForm(quiz, design).BlockCount(), row.Questions) << row.Name;
        else
            EXPECT_THROW(TQuizForm(quiz, design), std::invalid_argument) << row.Name;
    }
}

TEST(QuizForm, ZoomStepsAreSaidAndChangeNothingElse)
{
    TQuizForm form(Test1Quiz, Test1Layout);
    form.SelectOption(0, 3);
    form.FinishTest();
    const Shown before = Read(form.View());
    struct Step {
        // Pointers to members let one table mix the three zoom events.
        const TFormView& (TQuizForm::*Event)();
        int Zoom;
        std::string Said;
    };
    // The steps build on each other, so their order matters. A step that leaves the zoom as it was
    // says nothing and also clears what was said before: the first ZoomOut stays at 100 and
    // removes the grade announced by FinishTest.
    const Step steps[] = {
        {&TQuizForm::ZoomOut, 100, ""},  // already at the smallest
        {&TQuizForm::ZoomIn, 125, "Масштаб 125%"},
        {&TQuizForm::ZoomIn, 150, "Масштаб 150%"},
        {&TQuizForm::ZoomOut, 125, "Масштаб 125%"},
        {&TQuizForm::ZoomReset, 100, "Масштаб 100%"},
        {&TQuizForm::ZoomReset, 100, ""},
    };
    for (const Step& step : steps) {
        const TFormView& view = (form.*step.Event)();
        EXPECT_EQ(view.Zoom, step.Zoom);
        EXPECT_EQ(view.Announcement, step.Said);
    }
    // Ten steps from 100 are meant to pass the end of the scale, so that the value checked next is
    // the limit.
    for (int i = 0; i < 10; ++i)
        form.ZoomIn();
    EXPECT_EQ(form.View().Zoom, 300) << "the largest step holds";
    Shown after = Read(form.View());
    after.Announcement = before.Announcement;
    EXPECT_EQ(after.Selections, before.Selections);
    EXPECT_EQ(after.Fills, before.Fills);
    EXPECT_EQ(after.Marks, before.Marks);
    EXPECT_EQ(after.Grade, before.Grade);
    EXPECT_EQ(after.GradeRgb, before.GradeRgb);
    // Option 3 is the right answer to the first question, and the zooming has not touched it.
    EXPECT_EQ(form.State().Score(), 1);
}

TEST(QuizForm, KeysSeeTheCurrentSelections)
{
    TQuizForm form(Test1Quiz, Test1Layout);
    // Block 2 now stops at option 3. Tab from block 1 would land on option 0 if the form passed on
    // anything but its current selections.
    form.SelectOption(2, 3);
    const TKeyAction action = form.Key({TKey::Tab}, TTabStop{TFocusTarget::Option, 1, 0});
    EXPECT_EQ(action.What, TKeyAction::Kind::Focus);
    EXPECT_EQ(action.Stop, (TTabStop{TFocusTarget::Option, 2, 3}));
}

}  // namespace
