// A scale need not cover every score; a score that falls in no band gets no grade,
// and the window then leaves the grade panel as it was.

#include "quiz/TQuizState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TQuestion GapQuestions[] = {
    {"q1", {"a", "b", "c", "d"}, 0},
    {"q2", {"a", "b", "c", "d"}, 1},
    {"q3", {"a", "b", "c", "d"}, 2},
};

// Nothing for exactly two right answers.
constexpr TGradeBand GapScale[] = {
    {0, 1, "low", clRed},
    {3, 3, "top", clPurple},
};

constinit const TQuiz GapQuiz{GapQuestions, GapScale};

TEST(GradeScaleGap, OnlyTheMissingScoreGoesWithoutBand)
{
    struct Row {
        std::vector<int> Picks;  // option per question, -1 = leave unanswered
        int Score;
        const TGradeBand* Band;
    };
    const Row rows[] = {
        {{-1, -1, -1}, 0, &GapScale[0]},
        {{0, -1, -1}, 1, &GapScale[0]},
        {{0, 1, -1}, 2, nullptr},  // neither the band below nor the one above
        {{0, 1, 2}, 3, &GapScale[1]},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "score " << row.Score);
        TQuizState state(GapQuiz);
        for (std::size_t q = 0; q < row.Picks.size(); ++q)
            if (row.Picks[q] >= 0)
                state.SelectOption(static_cast<int>(q), row.Picks[q]);
        const TQuizResult result = state.FinishTest();
        EXPECT_EQ(result.Score, row.Score);
        EXPECT_EQ(result.Band, row.Band);
        EXPECT_EQ(result.Correct.size(), 3u);
    }
}

}  // namespace
