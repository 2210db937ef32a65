#pragma once

#include "quiz/TQuiz.h"
#include "quiz/TQuizResult.h"

#include <cstdint>
#include <string>
#include <vector>

// The running state of one quiz: the point counter and the learner's selections.
// Indices out of range are a caller error; such calls change nothing.
class TQuizState {
public:
    static constexpr int NoSelection = -1;

    explicit TQuizState(const TQuiz& quiz);

    // The learner chooses an option. Choosing the one already selected changes
    // nothing and scores nothing: false. A change in the first question starts a
    // new tally; a move onto the right option adds a point every time.
    bool SelectOption(int question, int option);
    std::string TallyText() const;
    TQuizResult FinishTest();
    void ResetTest();

    std::int32_t Score() const { return score_; }
    int Selection(int question) const;
    const TQuiz& Quiz() const { return *quiz_; }

private:
    bool HasQuestion(int question) const;

    const TQuiz* quiz_;
    std::int32_t score_ = 0;
    std::vector<int> selection_;
};
