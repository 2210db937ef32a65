/*
 * Works out, from the same clicks and keys the real window gets, what that window should show.
 * Mouse methods first move the focus to the option or button clicked, except that a click on the
 * tally leaves it alone; keyboard methods act on whatever has the focus. Both end in Select,
 * Finish or Reset, which change the selections, the running tally, the block colours and the
 * panel. The tally's caption is separate: it takes up the running tally only in ClickTally.
 */
#include "tests/storm/QuizWindowModel.h"

#include <algorithm>

// The quiz is kept by reference and must outlive the model. A selection of -1 means unanswered.
QuizWindowModel::QuizWindowModel(const TQuiz& quiz)
    : quiz_(quiz),
      selection_(quiz.Questions.size(), -1),
      colour_(quiz.Questions.size(), BlockColour::Unpainted),
      tallyCaption_("Количество набранных баллов"),
      panelCaption_("Оценка"),
      panelFontColour_(0x000080)
{}

void QuizWindowModel::Select(int block, int option)
{
    int& selected = selection_[static_cast<std::size_t>(block)];
    // Choosing the selected option again is no change: it neither counts nor adds to the tally.
    if (selected == option)
        return;
    selected = option;
    ++reached_.SelectionChanges;
    // A change in the first block restarts the tally, and leaving a right answer takes nothing
    // off. In a later block, right, wrong, right again therefore adds 2.
    if (block == 0)
        tally_ = 0;
    if (option == quiz_.Questions[static_cast<std::size_t>(block)].AnswerKey)
        ++tally_;
}

void QuizWindowModel::Finish()
{
    ++reached_.Finishes;
    std::int64_t correct = 0;
    // Counts afresh from the selections, whatever the running tally was; an unanswered block is
    // painted red.
    for (std::size_t q = 0; q < selection_.size(); ++q) {
        const bool right = selection_[q] == quiz_.Questions[q].AnswerKey;
        colour_[q] = right ? BlockColour::Green : BlockColour::Red;
        correct += right ? 1 : 0;
    }
    tally_ = correct;
    // With no break, the last band that holds the count wins; if none does, the panel keeps its
    // text and colour.
    for (const TGradeBand& band : quiz_.GradeScale) {
        if (band.Low <= correct && correct <= band.High) {
            panelFontColour_ = band.Colour.Rgb;
            panelCaption_ = band.Text;
        }
    }
}

// Block colours, the tally's caption, the panel's font colour and the focus all stay as they were.
void QuizWindowModel::Reset()
{
    ++reached_.Resets;
    tally_ = 0;
    panelCaption_.clear();
    std::fill(selection_.begin(), selection_.end(), -1);
}

void QuizWindowModel::ClickOption(int block, int option)
{
    focus_ = {Focus::Kind::Option, block, option};
    Select(block, option);
}

void QuizWindowModel::ClickTally()
{
    ++reached_.TallyShown;
    tallyCaption_ = std::to_string(tally_);
}

void QuizWindowModel::ClickResetButton()
{
    focus_ = {Focus::Kind::ResetButton};
    Reset();
}

void QuizWindowModel::ClickFinishButton()
{
    focus_ = {Focus::Kind::FinishButton};
    Finish();
}

// Place in the Tab order, the same for every option of a block. With 5 blocks they rank 0 to 4,
// the tally 5, reset 6 and finish 7.
int QuizWindowModel::FocusRank(const Focus& focus) const
{
    switch (focus.Where) {
    case Focus::Kind::Option: return focus.Block;
    case Focus::Kind::Tally: return BlockCount();
    case Focus::Kind::ResetButton: return BlockCount() + 1;
    case Focus::Kind::FinishButton: return BlockCount() + 2;
    }
    return -1;
}

void QuizWindowModel::Tab(bool forward)
{
    // Every block is a stop: at its selected option, or at its first while unanswered.
    std::vector<Focus> stops;
    for (int q = 0; q < BlockCount(); ++q)
        stops.push_back({Focus::Kind::Option, q, std::max(Selection(q), 0)});
    stops.push_back({Focus::Kind::Tally});
    stops.push_back({Focus::Kind::ResetButton});
    stops.push_back({Focus::Kind::FinishButton});

    // Compared by rank, since after a reset the focus may be on an option that is not its block's
    // stop. Past either end the search wraps round.
    const int rank = FocusRank(focus_);
    if (forward) {
        const auto next = std::find_if(stops.begin(), stops.end(),
                                       [&](const Focus& stop) { return FocusRank(stop) > rank; });
        focus_ = next != stops.end() ? *next : stops.front();
    } else {
        const auto previous = std::find_if(stops.rbegin(), stops.rend(),
                                           [&](const Focus& stop) { return FocusRank(stop) < rank; });
        focus_ = previous != stops.rend() ? *previous : stops.back();
    }
}

void QuizWindowModel::Arrow(ArrowKey key)
{
    const bool forward = key == ArrowKey::Right || key == ArrowKey::Down;
    if (focus_.Where == Focus::Kind::Option) {
        StepWithinBlock(forward ? +1 : -1);
        return;
    }
    if (focus_.Where == Focus::Kind::Tally)
        return;
    // On a push button the arrows walk the keyboard order: Left and Up back, Right and Down on.
    Tab(forward);
}

void QuizWindowModel::StepWithinBlock(int step)
{
    const int count = TQuestion::OptionCount;
    // The remainder of a negative number is negative in C++, hence the added count: with 4
    // options, a step of -1 from 0 gives -1, then 3.
    focus_.Option = ((focus_.Option + step) % count + count) % count;
    Select(focus_.Block, focus_.Option);
}

// Does nothing on an option, which is why Enter there has no effect.
void QuizWindowModel::PressFocusedButton()
{
    if (focus_.Where == Focus::Kind::ResetButton)
        Reset();
    else if (focus_.Where == Focus::Kind::FinishButton)
        Finish();
}

void QuizWindowModel::Enter()
{
    if (focus_.Where == Focus::Kind::Tally)
        ClickTally();
    else
        PressFocusedButton();
}

void QuizWindowModel::Space()
{
    // Space on an option selects it, as a click would.
    if (focus_.Where == Focus::Kind::Option)
        Select(focus_.Block, focus_.Option);
    else if (focus_.Where == Focus::Kind::Tally)
        ClickTally();
    else
        PressFocusedButton();
}
