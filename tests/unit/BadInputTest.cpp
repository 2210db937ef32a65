// Indices the window never sends must leave the state exactly as it was.

#include "content/Quizzes.h"
#include "quiz/TQuizState.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

struct Snapshot {
    std::int32_t Score;
    std::vector<int> Selections;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const TQuizState& state)
{
    Snapshot snapshot{state.Score(), {}};
    for (std::size_t q = 0; q < state.Quiz().Questions.size(); ++q)
        snapshot.Selections.push_back(state.Selection(static_cast<int>(q)));
    return snapshot;
}

void PrintTo(const Snapshot& snapshot, std::ostream* out)
{
    *out << "score " << snapshot.Score << ", selections";
    for (const int selection : snapshot.Selections)
        *out << ' ' << selection;
}

// A state with a tally above the real count and a mix of right, wrong and empty
// questions, so that any stray reset, recount or write shows.
TQuizState BusyState(const TQuiz& quiz)
{
    TQuizState state(quiz);
    const int key0 = quiz.Questions[0].AnswerKey;
    const int key1 = quiz.Questions[1].AnswerKey;
    state.SelectOption(0, key0);
    state.SelectOption(1, key1);
    state.SelectOption(1, (key1 + 1) % 4);
    state.SelectOption(1, key1);
    state.SelectOption(2, (quiz.Questions[2].AnswerKey + 1) % 4);
    return state;  // score 3, question 4 onwards empty
}

TEST(BadInput, OutOfRangeSelectOptionChangesNothing)
{
    for (const TQuiz* quiz : {&Test1Quiz, &Test2Quiz}) {
        const int n = static_cast<int>(quiz->Questions.size());
        const int key1 = quiz->Questions[1].AnswerKey;
        struct Call {
            int Question;
            int Option;
        };
        const Call calls[] = {
            {-1, 0},
            {n, 0},
            {n, quiz->Questions[0].AnswerKey},
            {1000, 0},
            {INT_MIN, 0},
            {INT_MAX, 0},
            // The first question must not restart the tally on a bad option.
            {0, -1},
            {0, 4},
            {0, INT_MIN},
            {0, INT_MAX},
            {1, -1},
            {1, 4},
            {1, key1 + 4},  // key1 + 4 is the key again if the option were wrapped
            {n - 1, INT_MAX},
            {-1, -1},
            {INT_MAX, INT_MIN},
        };
        for (const Call& call : calls) {
            SCOPED_TRACE(testing::Message()
                         << "questions " << n << ", SelectOption(" << call.Question << ", " << call.Option << ")");
            TQuizState state = BusyState(*quiz);
            const Snapshot before = Take(state);
            ASSERT_EQ(before.Score, 3);
            state.SelectOption(call.Question, call.Option);
            EXPECT_EQ(Take(state), before);
        }
    }
}

TEST(BadInput, OutOfRangeSelectionReadsAsNothingSelected)
{
    for (const TQuiz* quiz : {&Test1Quiz, &Test2Quiz}) {
        // Every question answered, so a clamped or wrapped index would read a real option.
        TQuizState state(*quiz);
        for (std::size_t q = 0; q < quiz->Questions.size(); ++q)
            state.SelectOption(static_cast<int>(q), quiz->Questions[q].AnswerKey);
        const int n = static_cast<int>(quiz->Questions.size());
        for (const int question : {-1, n, n + 1, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "questions " << n << ", Selection(" << question << ")");
            EXPECT_EQ(state.Selection(question), -1);
        }
    }
}

}  // namespace
