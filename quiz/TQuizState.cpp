/*
 * Keeps one selection per question and a running score. SelectOption adds points as the learner
 * moves, while FinishTest recounts from the final selections, so the two can differ: choosing the
 * right option, leaving it and returning tallies 2 but counts as 1 at the finish.
 */
#include "quiz/TQuizState.h"

#include <limits>

// Only the quiz's address is kept, so the quiz must outlive this object.
TQuizState::TQuizState(const TQuiz& quiz) : quiz_(&quiz), selection_(quiz.Questions.size(), NoSelection) {}

bool TQuizState::HasQuestion(int question) const
{
    return question >= 0 && static_cast<std::size_t>(question) < selection_.size();
}

bool TQuizState::SelectOption(int question, int option)
{
    const bool optionExists = option >= 0 && option < TQuestion::OptionCount;
    if (!HasQuestion(question) || !optionExists || selection_[static_cast<std::size_t>(question)] == option)
        return false;

    selection_[static_cast<std::size_t>(question)] = option;
    // The reset comes before the point is added, so a right answer to the first question leaves 1,
    // and points from other questions are dropped.
    if (question == 0)
        score_ = 0;
    // The tally is unbounded by design; stopping at the type's limit keeps an
    // absurdly long session from overflowing into a negative count.
    if (option == quiz_->Questions[static_cast<std::size_t>(question)].AnswerKey
        && score_ < std::numeric_limits<std::int32_t>::max())
        ++score_;
    return true;
}

std::string TQuizState::TallyText() const { return std::to_string(score_); }

TQuizResult TQuizState::FinishTest()
{
    TQuizResult result;
    result.Correct.reserve(selection_.size());
    // The recount replaces the running tally, so TallyText shows the final score afterwards.
    score_ = 0;
    for (std::size_t q = 0; q < selection_.size(); ++q) {
        const bool correct = selection_[q] == quiz_->Questions[q].AnswerKey;
        result.Correct.push_back(correct);
        if (correct)
            ++score_;
    }
    result.Score = score_;
    // The first band that holds the score wins, bounds included; the result points into the quiz's
    // own scale.
    for (const TGradeBand& band : quiz_->GradeScale) {
        if (band.Low <= score_ && score_ <= band.High) {
            result.Band = &band;
            break;
        }
    }
    return result;
}

void TQuizState::ResetTest()
{
    score_ = 0;
    for (int& selection : selection_)
        selection = NoSelection;
}

int TQuizState::Selection(int question) const
{
    return HasQuestion(question) ? selection_[static_cast<std::size_t>(question)] : NoSelection;
}
