#pragma once

#include "window/TForm.h"
#include "form/StopControls.h"
#include "form/KeyExecution.h"
#include "form/TQuizForm.h"
#include "layout/TFormLayout.h"
#include "layout/WindowGeometry.h"

#include <QMenu>
#include <QPointer>

#include <optional>
#include <vector>

class QKeyEvent;
class QWheelEvent;
class TAnnouncer;
class TBitBtn;
class TButton;
class TLabel;
class TPanel;
class TRadioGroup;
class TVerdictMark;

// The quiz window of both programs; they differ only in the quiz and the layout
// it is built with. Each handler makes one call on the form model and shows the
// view that comes back; what every key does is the form model's decision too,
// carried out through the few primitives below.
class TForm1 : public TForm, private TFormControls {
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

    // Virtual so that a test can stand a failing handler in, behind the window's own guard.
    virtual void RadioGroup1Click(QObject* Sender);
    virtual void RadioGroup2Click(QObject* Sender);
    virtual void RadioGroup3Click(QObject* Sender);
    virtual void RadioGroup4Click(QObject* Sender);
    virtual void RadioGroup5Click(QObject* Sender);
    virtual void RadioGroup6Click(QObject* Sender);
    virtual void Label11Click(QObject* Sender);
    virtual void BitBtn1Click(QObject* Sender);
    virtual void Button1Click(QObject* Sender);

    const TQuizState& QuizState() const { return form_.State(); }
    // The blocks in question order: RadioGroup1, RadioGroup2, ...
    const std::vector<TRadioGroup*>& RadioGroups() const { return radioGroups_; }
    // The tick or cross beside a block; none before the first end of test.
    TVerdictMark* VerdictMark(int question) const
    {
        const auto index = static_cast<std::size_t>(question);
        return index < verdictMarks_.size() ? verdictMarks_[index] : nullptr;
    }

    // What a screen reader was last told beyond the focused control.
    const TAnnouncer* Announcer() const { return announcer_; }

    // Percent of the design's size the window is shown at.
    int Zoom() const { return zoom_; }
    // The context menu of the window's background while it is open; none otherwise.
    QMenu* ZoomMenu() const { return zoomMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(const TQuiz& quiz, const TFormLayout& layout);
    void ShowDesktopColours();
    void ConnectHandlers();
    void Show(const TFormView& view);
    void ShowVerdictMark(std::size_t question, const TBlockView& block);
    bool Key(QKeyEvent* event);
    void ShowZoom(const TFormView& view);
    void KeepFocusInView();
    TWindowGeometry Geometry() const;
    bool Wheel(QWheelEvent* event);
    void ShowZoomMenu(QPoint global);

    void FocusStop(const TTabStop& stop, TFocusMove move) override;
    void BringIntoView(const TTabStop& stop) override;
    void ClickStop(const TTabStop& stop) override;
    void ShowView(const TFormView& view) override { Show(view); }
    void OpenMenu() override;

    const TFormLayout& layout_;
    TQuizForm form_;
    std::vector<TRadioGroup*> radioGroups_;
    std::vector<TVerdictMark*> verdictMarks_;
    TStopControls<QWidget*> focusStops_;
    TAnnouncer* announcer_ = nullptr;
    int zoom_;
    bool focusInView_ = false;
    std::optional<TFormView> shown_;  // none before the first
    std::optional<TExtent> keptScroll_;  // where a zoom left the contents, until the next
    QPointer<QMenu> zoomMenu_;
};
