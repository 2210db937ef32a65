#pragma once

#include "win32/AccessibleNotes.h"
#include "win32/Brushes.h"
#include "form/DesktopColours.h"
#include "win32/TFont.h"
#include "win32/TForm.h"
#include "layout/TFormLayout.h"
#include "quiz/TQuizState.h"
#include "form/TabStops.h"

#include <memory>
#include <vector>

class TBitBtn;
class TButton;
class TLabel;
class TPanel;
class TRadioGroup;
class TVerdictMark;

// The quiz window of both programs on Windows; they differ only in the quiz and
// the layout it is built with. Each handler makes one call on the quiz state and
// shows what comes back; the rules of the quiz live in TQuizState alone.
class TForm1 : public TForm {
public:
    TForm1(const TQuiz& quiz, const TFormLayout& layout);
    ~TForm1() override;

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

    // The window's keyboard rules, for the message loop to try before it
    // translates a message: true when the message was used.
    bool PreTranslateMessage(const MSG& message);

    const TQuizState& QuizState() const { return quizState_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LayOut() override;
    void DpiChanged() override;
    void PaintBackground(HDC dc) override;

private:
    static LRESULT ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, void* form);

    void CreateControls(const TQuiz& quiz);
    void Command(HWND control, WORD code);
    void ChooseOption(std::size_t block, int option);
    void ShowVerdictMark(std::size_t block, bool correct);
    void DrawItem(const DRAWITEMSTRUCT& item);
    void StartAccessibleNotes();
    LRESULT ControlColour(HDC dc, HWND control);
    COLORREF FormColour() const;

    void FocusControl(HWND control);
    HWND FocusTarget(const TTabStop& stop) const;
    bool StopOf(HWND control, TTabStop& stop) const;
    std::vector<int> ItemIndexes() const;

    const TFormLayout& layout_;
    TQuizState quizState_;
    TDesktopColours desktop_;
    TBrushes brushes_;
    TFont font_;
    std::vector<std::unique_ptr<TRadioGroup>> radioGroups_;
    std::unique_ptr<TLabel> label1_;
    std::unique_ptr<TPanel> panel1_;
    std::unique_ptr<TLabel> label11_;
    std::unique_ptr<TBitBtn> bitBtn1_;
    std::unique_ptr<TButton> button1_;
    std::vector<std::unique_ptr<TVerdictMark>> verdictMarks_;
    std::vector<int> verdicts_;  // 1 right, 0 wrong, per block; empty before the first end of test
    TAccessibleNotes notes_;
    HWND lastFocus_ = nullptr;
    int focusing_ = 0;  // radio buttons report a focus from code as a click
};
