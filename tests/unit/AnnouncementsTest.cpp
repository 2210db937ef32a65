/*
 * Pins the exact wording of three announcements: the grade with the number of right answers, the
 * tally with its meaning, and a question with its verdict. The first two use hand-made input,
 * while the question names come from a table that yields one named test per row.
 */
#include "form/Announcements.h"
#include "layout/TFormLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TGradeBand Satisfactory{3, 3, "Удовлетворительно!", clBlue};

TEST(AnnouncementsTest, FinishSaysGradeAndRightAnswersOutOfAll)
{
    TQuizResult result{{true, false, true, true, false}, 3, &Satisfactory};
    EXPECT_EQ(FinishAnnouncement(result), "Удовлетворительно! Верно 3 из 5");
}

TEST(AnnouncementsTest, FinishWithoutBandStillSaysTheCount)
{
    // With no band the grade word goes, along with the space after it, and the count remains.
    TQuizResult result{{false, false, false, false, false, false}, 0, nullptr};
    EXPECT_EQ(FinishAnnouncement(result), "Верно 0 из 6");
}

TEST(AnnouncementsTest, TallySaysWhatTheNumberMeans)
{
    EXPECT_EQ(TallyAnnouncement(Test1Layout.Label11.Caption, "12"), "Количество набранных баллов: 12");
}

struct BlockNameCase {
    const char* Name;
    const char* Caption;
    int Verdict;  // -1: no end of test yet
    const char* Expected;
};

// "2.Г" gains a space after the number while "5. П" keeps the one it has. A full stop goes before
// the verdict unless the caption ends in a question mark.
const BlockNameCase BlockNameCases[] = {
    {"BeforeEndOfTestNoVerdict", "2.Гидролизу подвергается", -1, "2. Гидролизу подвергается"},
    {"Right", "2.Гидролизу подвергается", 1, "2. Гидролизу подвергается. Верно"},
    {"Wrong", "5. При гидролизе крахмала получается", 0, "5. При гидролизе крахмала получается. Неверно"},
    {"TrailingSpaceBeforeVerdictDropped", "1.Соль гидролизуется по аниону- это ", 0,
     "1. Соль гидролизуется по аниону- это. Неверно"},
    {"QuestionMarkEndsTheSentence", "4. Водный раствор какой из солей имеет нейтральную среду?", 1,
     "4. Водный раствор какой из солей имеет нейтральную среду? Верно"},
};

class BlockNameTest : public testing::TestWithParam<BlockNameCase> {};

TEST_P(BlockNameTest, QuestionThenVerdictOnlyAfterEndOfTest)
{
    const BlockNameCase& c = GetParam();
    const bool verdict = c.Verdict == 1;
    // A null pointer means no verdict yet, so -1 passes null, while 0 and 1 pass the address of
    // false and true.
    EXPECT_EQ(BlockName(c.Caption, c.Verdict < 0 ? nullptr : &verdict), std::string(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockNameTest, testing::ValuesIn(BlockNameCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
