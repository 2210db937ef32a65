#pragma once

#include "form/StopControls.h"
#include "form/KeyExecution.h"
#include "form/TQuizForm.h"
#include "win32/AccessibleNotes.h"
#include "win32/TAnnouncer.h"
#include "win32/TBitBtn.h"
#include "win32/TButton.h"
#include "win32/TFont.h"
#include "win32/TForm.h"
#include "win32/TLabel.h"
#include "win32/TPalette.h"
#include "win32/TPanel.h"
#include "win32/TRadioGroup.h"
#include "win32/TVerdictMark.h"

#include <memory>
#include <optional>
#include <vector>

// The quiz window of both programs on Windows; they differ only in the quiz and
// the layout it is built with. Each handler makes one call on the form model and
// shows the view that comes back; the rules live in TQuizForm and TQuizState,
// and a key's action is carried out through the few primitives below.
class TForm1 : public TForm, private TFormControls {
public:
    TForm1(const TQuiz& quiz, const TFormLayout& layout);
    ~TForm1() override;

    std::unique_ptr<TRadioGroup> RadioGroup1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TRadioGroup> RadioGroup2;
    std::unique_ptr<TRadioGroup> RadioGroup3;
    std::unique_ptr<TRadioGroup> RadioGroup4;
    std::unique_ptr<TRadioGroup> RadioGroup5;
    std::unique_ptr<TRadioGroup> RadioGroup6;  // Test2 only
    std::unique_ptr<TPanel> Panel1;
    std::unique_ptr<TLabel> Label11;
    std::unique_ptr<TBitBtn> BitBtn1;
    std::unique_ptr<TButton> Button1;

    // Sender: the control that raised the event.
    virtual void RadioGroup1Click(HWND Sender);
    virtual void RadioGroup2Click(HWND Sender);
    virtual void RadioGroup3Click(HWND Sender);
    virtual void RadioGroup4Click(HWND Sender);
    virtual void RadioGroup5Click(HWND Sender);
    virtual void RadioGroup6Click(HWND Sender);
    virtual void Label11Click(HWND Sender);
    virtual void BitBtn1Click(HWND Sender);
    virtual void Button1Click(HWND Sender);

    bool PreTranslateMessage(const MSG& message) override;

    const TQuizState& QuizState() const { return form_.State(); }
    const TQuizForm& Form() const { return form_; }
    // The blocks in question order.
    const std::vector<TRadioGroup*>& RadioGroups() const { return groups_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LayOut() override;
    void DpiChanged() override;
    void PaintBackground(HDC dc) override;

private:
    static LRESULT ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void* form);

    void CreateControls(const TQuiz& quiz);
    TWindowGeometry Geometry() const;
    void Show(const TFormView& view);
    void ShowVerdict(std::size_t question, const TBlockView& block);
    void Command(HWND control, WORD code);
    void FocusControl(HWND control);
    void DrawItem(const DRAWITEMSTRUCT& item);
    LRESULT ControlColour(HDC dc, HWND control);
    void StartAccessibleNotes();
    void AddZoomMenu();
    void EnableZoomMenu();
    bool ChooseZoom(UINT command);
    bool ContextMenu(HWND clicked, LPARAM at);
    void ShowZoomMenu(POINT at);

    void FocusStop(const TTabStop& stop, TFocusMove move) override;
    void BringIntoView(const TTabStop& stop) override;
    void ClickStop(const TTabStop& stop) override;
    void ShowView(const TFormView& view) override { Show(view); }
    void OpenMenu() override;

    TQuizForm form_;
    TPalette palette_;
    TFont font_;
    std::vector<TRadioGroup*> groups_;
    std::vector<std::unique_ptr<TVerdictMark>> marks_;  // made at the first end of test
    TStopControls<HWND> stops_;
    TAccessibleNotes notes_;
    std::unique_ptr<TAnnouncer> announcer_;  // made after the controls: read last
    HWND lastFocus_ = nullptr;  // the control the window's return gives the focus back to
    std::optional<TFormView> shown_;  // none before the first
};
