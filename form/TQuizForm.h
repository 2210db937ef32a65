#pragma once

#include "form/KeyDecision.h"
#include "layout/TFormLayout.h"
#include "quiz/TQuizState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one question block shows.
struct TBlockView {
    int ItemIndex = TQuizState::NoSelection;
    std::optional<TColor> Fill;  // none: the window's own colour
    std::optional<bool> Verdict;  // its tick (true) or cross; none before the first end of test
    std::string AccessibleName;  // the question, and after an end of test its verdict
    std::string_view Description;  // the verdict word; empty before the first end of test
};

// Everything in the window that the learner's actions change.
struct TFormView {
    std::vector<TBlockView> Blocks;  // in question order
    std::string Tally;  // the tally line's caption
    std::string Grade;  // the grade panel's caption
    TColor GradeColour;  // and its font colour
    int Zoom = 100;  // percent of the design's size
    // What a screen reader is to be told of the last event, beyond the focused
    // control; empty when nothing.
    std::string Announcement;
};

// The quiz window of both programs without its toolkit: a window layer calls one
// event per handler and draws the view that comes back.
class TQuizForm {
public:
    // The window names its blocks RadioGroup1 to RadioGroup6, as the design does.
    static constexpr int MaxBlocks = 6;

    // Throws std::invalid_argument unless the design has one block for each question
    // and no more than MaxBlocks: a question without a block could not be answered,
    // yet would still count in the score.
    TQuizForm(const TQuiz& quiz, const TFormLayout& layout);

    const TFormView& SelectOption(int block, int option);
    const TFormView& ShowTally();
    const TFormView& FinishTest();
    const TFormView& ResetTest();
    // The zoom, one step at a time; past either end nothing changes.
    const TFormView& ZoomIn();
    const TFormView& ZoomOut();
    const TFormView& ZoomReset();
    // The wheel turned by `delta` (120 a notch, positive away from the learner).
    // With Ctrl it zooms a step a notch, as in a browser, a fine-grained wheel once
    // a whole notch has been turned; none without Ctrl: the wheel scrolls.
    const TFormView* Wheel(int delta, bool control);

    const TFormView& View() const { return view_; }
    const TQuizState& State() const { return state_; }
    const TFormLayout& Layout() const { return *layout_; }
    int BlockCount() const { return static_cast<int>(view_.Blocks.size()); }
    std::vector<int> ItemIndexes() const;

    TKeyAction Key(const TKeyPress& key, std::optional<TTabStop> focus) const;

private:
    void ShowSelections();
    const TFormView& ShowZoom(int percent);

    const TFormLayout* layout_;
    TQuizState state_;
    TFormView view_;
    int wheel_ = 0;  // turned short of a notch
};
