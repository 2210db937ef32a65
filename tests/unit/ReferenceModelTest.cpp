// Long random sessions on both quizzes, checked after every step against a second,
// deliberately plain implementation of the rules kept apart from TQuizState.

#include "content/Quizzes.h"
#include "quiz/TQuizState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps one pick per question, -1 while unanswered, beside a running tally that may drift from the
// number of right picks until Finish evens them out. It holds the quiz by reference, so the quiz
// has to outlive it.
class ReferenceQuiz {
public:
    struct Outcome {
        std::vector<bool> Correct;
        long long Score = 0;
        // Points into the quiz's own GradeScale, so it can be compared by address with the band in
        // a TQuizResult. It stays null when no band holds the score.
        const TGradeBand* Band = nullptr;
    };

    explicit ReferenceQuiz(const TQuiz& quiz) : quiz_(quiz), picks_(quiz.Questions.size(), -1) {}

    // Every call counts as a change of answer: picking the same right option twice would pay
    // twice, so the caller must pass an option other than the current one. With key 1 on question
    // 1, the picks 1, 0, 1 leave the tally at 2, since leaving the key takes nothing back.
    void Pick(std::size_t question, int option)
    {
        picks_[question] = option;
        // The restart has to come before the key check, so that a right answer to the first
        // question leaves 1 and a wrong one 0.
        if (question == 0)
            tally_ = 0;
        if (option == quiz_.Questions[question].AnswerKey)
            ++tally_;
    }

    // Recounts from the picks alone and ignores the tally so far. If only question 1 is right but
    // was paid twice, Score is 1 and the tally drops from 2 to 1. The picks stay, so finishing
    // again gives the same outcome.
    Outcome Finish()
    {
        Outcome outcome;
        for (std::size_t q = 0; q < picks_.size(); ++q)
            outcome.Correct.push_back(picks_[q] == quiz_.Questions[q].AnswerKey);
        outcome.Score = std::count(outcome.Correct.begin(), outcome.Correct.end(), true);
        for (const TGradeBand& band : quiz_.GradeScale)
            if (band.Low <= outcome.Score && outcome.Score <= band.High)
                outcome.Band = &band;
        tally_ = outcome.Score;
        return outcome;
    }

    void Reset()
    {
        tally_ = 0;
        std::fill(picks_.begin(), picks_.end(), -1);
    }

    long long Tally() const { return tally_; }
    int Picked(std::size_t question) const { return picks_[question]; }
    std::size_t Questions() const { return picks_.size(); }

private:
    const TQuiz& quiz_;
    long long tally_ = 0;
    std::vector<int> picks_;
};

// Empty when the state agrees with the model, else what differs first.
std::string Mismatch(const TQuizState& state, const ReferenceQuiz& model)
{
    std::ostringstream out;
    // The number is compared before its text, so a wrong count is reported as such and the text
    // message is left for a fault in formatting.
    if (state.Score() != model.Tally())
        out << "Score " << state.Score() << ", expected " << model.Tally();
    else if (state.TallyText() != std::to_string(model.Tally()))
        out << "TallyText \"" << state.TallyText() << "\", expected \"" << model.Tally() << '"';
    else
        for (std::size_t q = 0; q < model.Questions(); ++q)
            if (state.Selection(static_cast<int>(q)) != model.Picked(q)) {
                out << "Selection(" << q << ") " << state.Selection(static_cast<int>(q)) << ", expected "
                    << model.Picked(q);
                break;
            }
    return out.str();
}

// Bands are compared by address, so an equal copy of the right band would still count as a
// difference.
std::string Mismatch(const TQuizResult& result, const ReferenceQuiz::Outcome& expected)
{
    std::ostringstream out;
    if (result.Correct != expected.Correct)
        out << "verdicts differ";
    else if (result.Score != expected.Score)
        out << "result Score " << result.Score << ", expected " << expected.Score;
    else if (result.Band != expected.Band)
        out << "band " << (result.Band ? result.Band->Text : "none") << ", expected "
            << (expected.Band ? expected.Band->Text : "none");
    return out.str();
}

TEST(ReferenceModel, RandomSessionsAgreeAfterEveryStep)
{
    constexpr std::uint32_t BaseSeed = 0x5EED2024;
    constexpr std::uint32_t Sequences = 5000;
    constexpr std::uint32_t MaxSteps = 60;
    constexpr int MaxReportedFailures = 5;

    int failures = 0;
    // Evidence that the walk reaches the interesting places, not just that nothing failed.
    std::set<std::pair<const TQuiz*, const TGradeBand*>> bandsSeen;
    long long highestTallyAboveCount = 0;

    for (std::uint32_t sequence = 0; sequence < Sequences && failures < MaxReportedFailures; ++sequence) {
        // Unsigned arithmetic wraps, and the multiplier is odd, so each sequence gets a seed of
        // its own.
        const std::uint32_t seed = BaseSeed + sequence * 0x9E3779B9u;
        std::mt19937 random(seed);
        // The standard fixes the output of mt19937 but not that of its distributions, so a plain
        // remainder lets a reported seed replay the same session with any library. The bound must
        // not be 0.
        const auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };

        const TQuiz& quiz = sequence % 2 == 0 ? Test1Quiz : Test2Quiz;
        const std::size_t questions = quiz.Questions.size();
        TQuizState state(quiz);
        ReferenceQuiz model(quiz);
        std::string actions;
        const auto note = [&actions](const std::string& action) { actions += (actions.empty() ? "" : " ") + action; };
        std::string problem = Mismatch(state, model);
        const std::size_t steps = 1 + below(MaxSteps);

        // Stops at the first mismatch, so the last action noted is the one that exposed it.
        for (std::size_t step = 0; step < steps && problem.empty(); ++step) {
            const std::size_t roll = below(100);
            if (roll < 65) {
                const std::size_t q = below(questions);
                const int current = model.Picked(q);
                const int key = quiz.Questions[q].AnswerKey;
                // Lean towards the key so high scores and repeated returns to it are common.
                int option = key;
                // Either branch yields an option other than the current one, as Pick requires.
                // With key 1 and 1 selected, another option is forced; with 0 selected, half the
                // draws take 1 and the rest take anything but 0, which may be 1 again.
                if (current == key || below(2) == 0) {
                    std::vector<int> others;
                    for (int o = 0; o < TQuestion::OptionCount; ++o)
                        if (o != current)
                            others.push_back(o);
                    option = others[below(others.size())];
                }
                note("select(" + std::to_string(q) + "," + std::to_string(option) + ")");
                state.SelectOption(static_cast<int>(q), option);
                model.Pick(q, option);
                problem = Mismatch(state, model);
            } else if (roll < 80) {
                note("tally");
                const std::string text = state.TallyText();
                if (text != std::to_string(model.Tally()))
                    problem = "TallyText \"" + text + "\", expected \"" + std::to_string(model.Tally()) + '"';
                // The cast keeps the subtraction signed, as a tally below the question count would
                // otherwise wrap to a huge value. A tally of 8 on five questions gives 3.
                highestTallyAboveCount = std::max(highestTallyAboveCount,
                                                  model.Tally() - static_cast<long long>(questions));
            } else if (roll < 95) {
                note("finish");
                const TQuizResult result = state.FinishTest();
                const ReferenceQuiz::Outcome expected = model.Finish();
                // The returned result is checked first, then the state, whose tally must now equal
                // the recount.
                problem = Mismatch(result, expected);
                if (problem.empty())
                    problem = Mismatch(state, model);
                bandsSeen.emplace(&quiz, expected.Band);
            } else {
                note("reset");
                state.ResetTest();
                model.Reset();
                problem = Mismatch(state, model);
            }
        }
        if (!problem.empty()) {
            ++failures;
            ADD_FAILURE() << (&quiz == &Test1Quiz ? "Test1" : "Test2") << ", seed " << seed << ": " << problem
                          << "\n  after: " << actions;
        }
    }

    // A failing session is cut short and five failures end the whole walk, so coverage is judged
    // only when every session ran to its end.
    if (failures == 0) {
        EXPECT_EQ(bandsSeen.size(), Test1Quiz.GradeScale.size() + Test2Quiz.GradeScale.size())
            << "the walk did not reach every band";
        EXPECT_GE(highestTallyAboveCount, 3) << "the walk never let the tally run past the question count";
    }
}

}  // namespace
