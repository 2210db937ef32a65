/*
 * Holds the quiz window's state and turns each learner event into an updated view. An event
 * changes state_ or the zoom, brings view_ up to date and sets or clears its Announcement. The
 * view handed back is view_ itself, so a caller that wants to compare it with the view before must
 * have kept a copy. ItemIndexes feeds the selections shown into the key decisions.
 */
#include "form/TQuizForm.h"

#include "form/Announcements.h"
#include "form/Words.h"
#include "layout/Zoom.h"

#include <stdexcept>

// Keeps only a pointer to the layout, which must therefore outlive the form.
TQuizForm::TQuizForm(const TQuiz& quiz, const TFormLayout& layout) : layout_(&layout), state_(quiz)
{
    const std::size_t blocks = quiz.Questions.size();
    if (layout.RadioGroups.size() != blocks || blocks > static_cast<std::size_t>(MaxBlocks))
        throw std::invalid_argument("a quiz needs one block of its design per question, and at most six");
    view_.Blocks.resize(blocks);
    for (std::size_t q = 0; q < blocks; ++q) {
        view_.Blocks[q].AccessibleName = BlockName(quiz.Questions[q].Caption, nullptr);
    }
    view_.Tally = layout.Label11.Caption;
    view_.Grade = layout.Panel1.Caption;
    view_.GradeColour = layout.Panel1.Font.Color;
}

void TQuizForm::ShowSelections()
{
    for (std::size_t q = 0; q < view_.Blocks.size(); ++q)
        view_.Blocks[q].ItemIndex = state_.Selection(static_cast<int>(q));
}

// The selections of all blocks are read back from state_ rather than set from the arguments, so
// the view shows what the state holds.
const TFormView& TQuizForm::SelectOption(int block, int option)
{
    // Left in place, the last event's words would be announced again with this one.
    view_.Announcement.clear();
    state_.SelectOption(block, option);
    ShowSelections();
    return view_;
}

const TFormView& TQuizForm::ShowTally()
{
    view_.Tally = state_.TallyText();
    view_.Announcement = TallyAnnouncement(layout_->Label11.Caption, view_.Tally);
    return view_;
}

const TFormView& TQuizForm::FinishTest()
{
    const TQuizResult result = state_.FinishTest();
    const TQuiz& quiz = state_.Quiz();
    // Stops at the shorter of the two lists, so neither is indexed past its end.
    for (std::size_t q = 0; q < view_.Blocks.size() && q < result.Correct.size(); ++q) {
        const bool correct = result.Correct[q];
        TBlockView& block = view_.Blocks[q];
        block.Fill = correct ? clGreen : clRed;
        block.Verdict = correct;
        block.AccessibleName = BlockName(quiz.Questions[q].Caption, &correct);
        block.Description = VerdictWord(correct);
    }
    // The colour first: the grade word never shows in the colour of the grade before.
    if (result.Band) {
        view_.GradeColour = result.Band->Colour;
        view_.Grade = result.Band->Text;
    }
    view_.Announcement = FinishAnnouncement(result);
    return view_;
}

// The verdicts of an earlier end of test stay painted, and so do the tally line
// and the grade's colour: only the answers and the grade word go.
const TFormView& TQuizForm::ResetTest()
{
    state_.ResetTest();
    view_.Grade.clear();
    ShowSelections();
    view_.Announcement = ResetAnnouncement();
    return view_;
}

const TFormView& TQuizForm::ShowZoom(int percent)
{
    view_.Announcement.clear();
    // A step past either limit arrives here as the same percent, and nothing is announced.
    if (percent != view_.Zoom) {
        view_.Zoom = percent;
        view_.Announcement = std::string(Words::ZoomSaid) + ' ' + std::to_string(percent) + '%';
    }
    return view_;
}

const TFormView& TQuizForm::ZoomIn() { return ShowZoom(ZoomedIn(view_.Zoom)); }

const TFormView& TQuizForm::ZoomOut() { return ShowZoom(ZoomedOut(view_.Zoom)); }

const TFormView& TQuizForm::ZoomReset() { return ShowZoom(NormalZoom); }

const TFormView* TQuizForm::Wheel(int delta, bool control)
{
    constexpr int Notch = 120;
    if (!control)
        return nullptr;
    int percent = view_.Zoom;
    // Whole notches become steps and the rest stays in wheel_ for the next turn: from 0, a delta
    // of 300 gives two steps and leaves 60, and a following -60 brings it back to 0 with no step.
    for (wheel_ += delta; wheel_ >= Notch; wheel_ -= Notch)
        percent = ZoomedIn(percent);
    for (; wheel_ <= -Notch; wheel_ += Notch)
        percent = ZoomedOut(percent);
    // One call for the whole turn, so several steps make one announcement, of the final size.
    return &ShowZoom(percent);
}

std::vector<int> TQuizForm::ItemIndexes() const
{
    std::vector<int> indexes;
    indexes.reserve(view_.Blocks.size());
    for (const TBlockView& block : view_.Blocks)
        indexes.push_back(block.ItemIndex);
    return indexes;
}

TKeyAction TQuizForm::Key(const TKeyPress& key, std::optional<TTabStop> focus) const
{
    return KeyAction(key, focus, ItemIndexes());
}
