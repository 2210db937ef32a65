#pragma once

#include "quiz/TQuiz.h"

#include <cstdint>
#include <string>
#include <vector>

// What the learner should see in the quiz window, kept apart from the program:
// selections, tally, texts, colours and which control has the keyboard focus.
// It knows the quiz's answer keys and grade scale and nothing else of the program,
// and no toolkit: the storms of both window layers check against it. Texts are UTF-8.
class QuizWindowModel {
public:
    enum class BlockColour { Unpainted, Green, Red };
    enum class ArrowKey { Left, Right, Up, Down };

    struct Focus {
        enum class Kind { Option, Tally, ResetButton, FinishButton } Where = Kind::ResetButton;
        int Block = -1;
        int Option = -1;
        friend bool operator==(const Focus&, const Focus&) = default;
    };

    // How often each rule was reached, to show what a run has covered.
    struct Reached {
        long long SelectionChanges = 0;
        long long TallyShown = 0;
        long long Finishes = 0;
        long long Resets = 0;
    };

    explicit QuizWindowModel(const TQuiz& quiz);

    // Mouse
    void ClickOption(int block, int option);
    void ClickTally();
    void ClickResetButton();
    void ClickFinishButton();

    // Keyboard, to the control that has the focus
    void Tab(bool forward);
    void Arrow(ArrowKey key);
    void Escape() { Reset(); }
    void Enter();
    void Space();

    int BlockCount() const { return static_cast<int>(selection_.size()); }
    int Selection(int block) const { return selection_[static_cast<std::size_t>(block)]; }
    BlockColour Colour(int block) const { return colour_[static_cast<std::size_t>(block)]; }
    const std::string& TallyCaption() const { return tallyCaption_; }
    const std::string& PanelCaption() const { return panelCaption_; }
    std::uint32_t PanelFontColour() const { return panelFontColour_; }  // 0xRRGGBB
    const Focus& FocusedControl() const { return focus_; }
    const Reached& Counts() const { return reached_; }

private:
    void Select(int block, int option);
    void Finish();
    void Reset();
    void PressFocusedButton();
    void StepWithinBlock(int step);
    int FocusRank(const Focus& focus) const;

    const TQuiz& quiz_;
    std::vector<int> selection_;
    std::vector<BlockColour> colour_;
    std::int64_t tally_ = 0;
    std::string tallyCaption_;
    std::string panelCaption_;
    std::uint32_t panelFontColour_;
    Focus focus_;
    Reached reached_;
};
