#pragma once

#include "window/TForm.h"
#include "layout/TFormLayout.h"
#include "quiz/TQuizState.h"
#include "form/TabStops.h"

#include <optional>
#include <vector>

class TAnnouncement;
class TBitBtn;
class TButton;
class TLabel;
class TPanel;
class TRadioGroup;
class TVerdictMark;

// The quiz window of both programs; they differ only in the quiz and the layout
// it is built with. Each handler makes one call on the quiz state and shows
// what comes back; the rules of the quiz live in TQuizState alone.
class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1(const TQuiz& quiz, const TFormLayout& layout);

    TRadioGroup* RadioGroup1 = nullptr;
    TLabel* Label1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    TRadioGroup* RadioGroup4 = nullptr;
    TRadioGroup* RadioGroup5 = nullptr;
    TRadioGroup* RadioGroup6 = nullptr;  // Test2 only
    TPanel* Panel1 = nullptr;
    TLabel* Label11 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TButton* Button1 = nullptr;

    void RadioGroup1Click(QObject* Sender);
    void RadioGroup2Click(QObject* Sender);
    void RadioGroup3Click(QObject* Sender);
    void RadioGroup4Click(QObject* Sender);
    void RadioGroup5Click(QObject* Sender);
    void RadioGroup6Click(QObject* Sender);
    void Label11Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void Button1Click(QObject* Sender);

    const TQuizState& QuizState() const { return quizState_; }
    // The blocks in question order: RadioGroup1, RadioGroup2, ...
    const std::vector<TRadioGroup*>& RadioGroups() const { return radioGroups_; }
    // The tick or cross beside a block; none before the first end of test.
    TVerdictMark* VerdictMark(int question) const
    {
        const auto index = static_cast<std::size_t>(question);
        return index < verdictMarks_.size() ? verdictMarks_[index] : nullptr;
    }

    // What a screen reader was last told beyond the focused control.
    const TAnnouncement* Announcement() const { return announcement_; }

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(const TQuiz& quiz, const TFormLayout& layout);
    void ShowDesktopColours();
    void ConnectHandlers();
    void ShowSelection(int question);
    void ShowVerdictMark(std::size_t question, bool correct);
    std::vector<int> ItemIndexes() const;
    std::optional<TTabStop> TabStopOf(const QWidget* widget) const;
    QWidget* WidgetOf(const TTabStop& stop) const;

    const TFormLayout& layout_;
    std::vector<TRadioGroup*> radioGroups_;
    std::vector<TVerdictMark*> verdictMarks_;
    TAnnouncement* announcement_ = nullptr;
    TQuizState quizState_;
};
