#include "win32/Unit1.h"

#include "win32/Appearance.h"
#include "win32/ControlHook.h"
#include "win32/HandlerGuard.h"
#include "win32/TBitBtn.h"
#include "win32/TButton.h"
#include "win32/TLabel.h"
#include "win32/TPanel.h"
#include "win32/TRadioGroup.h"
#include "win32/TVerdictMark.h"
#include "win32/Text.h"

#include <algorithm>

namespace {

// What a hooked control is to the window.
enum THookId : UINT_PTR { OptionSubclass = 1, Label11Subclass = 2, OtherSubclass = 3 };

bool KeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

bool NoModifiers()
{
    return !KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL) && !KeyDown(VK_MENU);
}

void Place(HWND control, RECT bounds, HFONT font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MoveWindow(control, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

}  // namespace

TForm1::TForm1(const TQuiz& quiz, const TFormLayout& layout)
    : TForm(layout.Window, Widen(layout.Caption)),
      layout_(layout),
      quizState_(quiz),
      desktop_(ReadDesktopColours()),
      font_(layout.Font)
{
    CreateControls(quiz);
    DpiChanged();
    LayOut();
    lastFocus_ = bitBtn1_->Handle();
}

TForm1::~TForm1()
{
    for (const auto& group : radioGroups_)
        notes_.Clear(group->Frame());
    notes_.Clear(label11_->Handle());
}

void TForm1::StartAccessibleNotes()
{
    if (notes_.Started())
        return;
    notes_.Start();
    notes_.SetButtonRole(label11_->Handle(), L"Показать баллы");
    for (std::size_t q = 0; q < verdicts_.size() && q < radioGroups_.size(); ++q)
        notes_.SetDescription(radioGroups_[q]->Frame(), verdicts_[q] ? L"Верно" : L"Неверно");
}

void TForm1::CreateControls(const TQuiz& quiz)
{
    HWND form = Handle();
    TRadioGroup** const named[] = {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4, &RadioGroup5, &RadioGroup6};
    const std::size_t blocks = std::min({quiz.Questions.size(), layout_.RadioGroups.size(), std::size(named)});
    const auto createRadioGroup = [&](std::size_t q) {
        radioGroups_.push_back(std::make_unique<TRadioGroup>(form, quiz.Questions[q], layout_.RadioGroups[q]));
        *named[q] = radioGroups_.back().get();
        for (int i = 0; i < radioGroups_.back()->OptionCount(); ++i)
            HookControl(radioGroups_.back()->Option(i), ControlProc, OptionSubclass, this);
    };

    // Created in the design's order, which is also the order a screen reader reads.
    createRadioGroup(0);
    label1_ = std::make_unique<TLabel>(form, layout_.Label1, false);
    Label1 = label1_.get();
    for (std::size_t q = 1; q < blocks; ++q)
        createRadioGroup(q);
    panel1_ = std::make_unique<TPanel>(form, layout_.Panel1);
    Panel1 = panel1_.get();
    label11_ = std::make_unique<TLabel>(form, layout_.Label11, true);
    Label11 = label11_.get();
    HookControl(label11_->Handle(), ControlProc, Label11Subclass, this);
    bitBtn1_ = std::make_unique<TBitBtn>(form, layout_.BitBtn1);
    BitBtn1 = bitBtn1_.get();
    button1_ = std::make_unique<TButton>(form, layout_.Button1);
    Button1 = button1_.get();
    // Every other control too, to notice the first question of an assistive program.
    for (HWND control : {label1_->Handle(), panel1_->Handle(), bitBtn1_->Handle(), button1_->Handle()})
        HookControl(control, ControlProc, OtherSubclass, this);
    for (const auto& group : radioGroups_)
        HookControl(group->Frame(), ControlProc, OtherSubclass, this);

    int right = 0;
    int bottom = 0;
    const auto extend = [&](TBounds bounds) {
        right = std::max(right, bounds.Left + bounds.Width);
        bottom = std::max(bottom, bounds.Top + bounds.Height);
    };
    for (const auto& group : radioGroups_)
        extend(group->Design().Bounds);
    for (TBounds bounds : {layout_.Label1.Bounds, layout_.Label11.Bounds, layout_.Panel1.Bounds,
                           layout_.BitBtn1.Bounds, layout_.Button1.Bounds})
        extend(bounds);
    SetContentExtent(right, bottom);
}

void TForm1::DpiChanged()
{
    font_.SetDpi(Dpi());
    label1_->Font().SetDpi(Dpi());
    label11_->Font().SetDpi(Dpi());
    panel1_->Font().SetDpi(Dpi());
}

void TForm1::LayOut()
{
    const int lineHeight = LineHeight(font_.Handle());
    for (const auto& group : radioGroups_)
        group->LayOut(ClientBounds(group->Design().Bounds), font_.Handle(), lineHeight);
    const POINT label1 = ClientPoint(layout_.Label1.Bounds.Left, layout_.Label1.Bounds.Top);
    label1_->LayOut(label1.x, label1.y);
    const POINT label11 = ClientPoint(layout_.Label11.Bounds.Left, layout_.Label11.Bounds.Top);
    label11_->LayOut(label11.x, label11.y);
    Place(panel1_->Handle(), ClientBounds(layout_.Panel1.Bounds), panel1_->Font().Handle());
    Place(bitBtn1_->Handle(), ClientBounds(layout_.BitBtn1.Bounds), font_.Handle());
    Place(button1_->Handle(), ClientBounds(layout_.Button1.Bounds), font_.Handle());
    for (std::size_t q = 0; q < verdictMarks_.size(); ++q) {
        const TBounds group = radioGroups_[q]->Design().Bounds;
        const TBounds mark{group.Left - TVerdictMark::Size - 4, group.Top, TVerdictMark::Size, TVerdictMark::Size};
        Place(verdictMarks_[q]->Handle(), ClientBounds(mark), font_.Handle());
    }
}

void TForm1::RadioGroup1Click(HWND) { quizState_.SelectOption(0, RadioGroup1->ItemIndex()); }
void TForm1::RadioGroup2Click(HWND) { quizState_.SelectOption(1, RadioGroup2->ItemIndex()); }
void TForm1::RadioGroup3Click(HWND) { quizState_.SelectOption(2, RadioGroup3->ItemIndex()); }
void TForm1::RadioGroup4Click(HWND) { quizState_.SelectOption(3, RadioGroup4->ItemIndex()); }
void TForm1::RadioGroup5Click(HWND) { quizState_.SelectOption(4, RadioGroup5->ItemIndex()); }
void TForm1::RadioGroup6Click(HWND) { quizState_.SelectOption(5, RadioGroup6->ItemIndex()); }

void TForm1::Label11Click(HWND)
{
    Label11->SetCaption(Widen(quizState_.TallyText()));
}

void TForm1::Button1Click(HWND)
{
    const TQuizResult result = quizState_.FinishTest();
    verdicts_.assign(result.Correct.begin(), result.Correct.end());
    for (std::size_t q = 0; q < radioGroups_.size() && q < result.Correct.size(); ++q) {
        const bool correct = result.Correct[q];
        radioGroups_[q]->Color = correct ? clGreen : clRed;
        notes_.SetDescription(radioGroups_[q]->Frame(), correct ? L"Верно" : L"Неверно");
        ShowVerdictMark(q, correct);
    }
    if (result.Band) {
        Panel1->FontColor = result.Band->Colour;
        Panel1->SetCaption(Widen(result.Band->Text));
    }
    RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm1::BitBtn1Click(HWND)
{
    quizState_.ResetTest();
    Panel1->SetCaption(std::wstring());
    for (const auto& group : radioGroups_)
        group->SetItemIndex(-1);
}

// The marks are made at the first end of test: until then they have nothing to
// say, to the eye or to a screen reader.
void TForm1::ShowVerdictMark(std::size_t block, bool correct)
{
    if (block >= verdictMarks_.size()) {
        verdictMarks_.push_back(std::make_unique<TVerdictMark>(Handle()));
        LayOut();
    }
    verdictMarks_[block]->SetVerdict(correct);
}

void TForm1::ChooseOption(std::size_t block, int option)
{
    using Handler = void (TForm1::*)(HWND);
    static constexpr Handler clicks[] = {&TForm1::RadioGroup1Click, &TForm1::RadioGroup2Click,
                                         &TForm1::RadioGroup3Click, &TForm1::RadioGroup4Click,
                                         &TForm1::RadioGroup5Click, &TForm1::RadioGroup6Click};
    TRadioGroup& group = *radioGroups_[block];
    if (block < std::size(clicks) && group.Choose(option))
        Guarded(Handle(), [&] { (this->*clicks[block])(group.Frame()); });
}

void TForm1::Command(HWND control, WORD code)
{
    const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;  // STN_CLICKED, STN_DBLCLK alike
    if (!click)
        return;
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        const int option = radioGroups_[q]->IndexOf(control);
        if (option >= 0) {
            if (focusing_ == 0)
                ChooseOption(q, option);
            return;
        }
    }
    if (control == label11_->Handle())
        Guarded(Handle(), [&] { Label11Click(control); });
    else if (control == bitBtn1_->Handle())
        Guarded(Handle(), [&] { BitBtn1Click(control); });
    else if (control == button1_->Handle())
        Guarded(Handle(), [&] { Button1Click(control); });
}

std::vector<int> TForm1::ItemIndexes() const
{
    std::vector<int> indexes;
    for (const auto& group : radioGroups_)
        indexes.push_back(group->ItemIndex());
    return indexes;
}

bool TForm1::StopOf(HWND control, TTabStop& stop) const
{
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        const int option = radioGroups_[q]->IndexOf(control);
        if (option >= 0) {
            stop = {TFocusTarget::Option, static_cast<int>(q), option};
            return true;
        }
    }
    if (control == label11_->Handle())
        stop = {TFocusTarget::Label11};
    else if (control == bitBtn1_->Handle())
        stop = {TFocusTarget::BitBtn1};
    else if (control == button1_->Handle())
        stop = {TFocusTarget::Button1};
    else
        return false;
    return true;
}

HWND TForm1::FocusTarget(const TTabStop& stop) const
{
    switch (stop.Target) {
    case TFocusTarget::Option:
        return radioGroups_.at(static_cast<std::size_t>(stop.Block))->Option(stop.Option);
    case TFocusTarget::Label11:
        return label11_->Handle();
    case TFocusTarget::BitBtn1:
        return bitBtn1_->Handle();
    case TFocusTarget::Button1:
        return button1_->Handle();
    }
    return bitBtn1_->Handle();
}

void TForm1::FocusControl(HWND control)
{
    ++focusing_;
    SetFocus(control);
    --focusing_;
    lastFocus_ = control;
    ScrollIntoView(control);
}

bool TForm1::PreTranslateMessage(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)))
        return false;
    HWND focus = GetFocus();
    TTabStop current{};
    const bool onStop = StopOf(focus, current);
    switch (message.wParam) {
    case VK_TAB: {
        if (KeyDown(VK_CONTROL) || KeyDown(VK_MENU))
            return false;
        const std::vector<int> indexes = ItemIndexes();
        FocusControl(FocusTarget(NextTabStop(indexes, onStop ? &current : nullptr, !KeyDown(VK_SHIFT))));
        return true;
    }
    case VK_ESCAPE:
        if (!NoModifiers())
            return false;
        Guarded(Handle(), [&] { BitBtn1Click(bitBtn1_->Handle()); });
        return true;
    case VK_RETURN:
        if (!NoModifiers())
            return true;
        if (onStop && current.Target == TFocusTarget::Label11)
            Guarded(Handle(), [&] { Label11Click(focus); });
        else if (onStop && (current.Target == TFocusTarget::BitBtn1 || current.Target == TFocusTarget::Button1))
            Command(focus, BN_CLICKED);
        return true;
    case VK_SPACE:
        if (onStop && current.Target == TFocusTarget::Label11) {
            Guarded(Handle(), [&] { Label11Click(focus); });
            return true;
        }
        return false;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (!onStop || current.Target != TFocusTarget::Option)
            return onStop;
        const auto block = static_cast<std::size_t>(current.Block);
        const int count = radioGroups_[block]->OptionCount();
        const int step = message.wParam == VK_RIGHT || message.wParam == VK_DOWN ? 1 : count - 1;
        const int next = (current.Option + step) % count;
        FocusControl(radioGroups_[block]->Option(next));
        // Moving onto an option selects it, as a click there would.
        ChooseOption(block, next);
        return true;
    }
    default:
        return false;
    }
}

COLORREF TForm1::FormColour() const
{
    return ToColorRef(layout_.Color, desktop_);
}

void TForm1::PaintBackground(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, brushes_.Brush(FormColour()));
    for (const auto& group : radioGroups_) {
        if (group->Color) {
            const RECT block = ClientBounds(group->Design().Bounds);
            FillRect(dc, &block, brushes_.Brush(ToColorRef(*group->Color, desktop_)));
        }
    }
}

LRESULT TForm1::ControlColour(HDC dc, HWND control)
{
    const COLORREF text = ToColorRef(clWindowText, desktop_);
    for (const auto& group : radioGroups_) {
        if (control == group->Frame() || group->IndexOf(control) >= 0) {
            const COLORREF colour = group->Color ? ToColorRef(*group->Color, desktop_) : FormColour();
            SetTextColor(dc, text);
            SetBkColor(dc, colour);
            return reinterpret_cast<LRESULT>(brushes_.Brush(colour));
        }
    }
    if (control == label11_->Handle() && layout_.Label11.Colour) {
        const COLORREF colour = ToColorRef(*layout_.Label11.Colour, desktop_);
        SetTextColor(dc, ToColorRef(layout_.Label11.Font.Colour, desktop_));
        SetBkColor(dc, colour);
        return reinterpret_cast<LRESULT>(brushes_.Brush(colour));
    }
    if (control == label1_->Handle()) {
        SetTextColor(dc, ToColorRef(layout_.Label1.Font.Colour, desktop_));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(brushes_.Brush(FormColour()));
    }
    SetTextColor(dc, text);
    SetBkColor(dc, FormColour());
    return reinterpret_cast<LRESULT>(brushes_.Brush(FormColour()));
}

void TForm1::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.hwndItem == panel1_->Handle()) {
        panel1_->Draw(item, desktop_);
        return;
    }
    if (item.hwndItem == bitBtn1_->Handle()) {
        bitBtn1_->Draw(item, Dpi());
        return;
    }
    for (const auto& mark : verdictMarks_) {
        if (item.hwndItem == mark->Handle())
            mark->Draw(item, brushes_.Brush(FormColour()), ToColorRef(clWindowText, desktop_), Dpi());
    }
}

LRESULT TForm1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        StartAccessibleNotes();
        break;
    case WM_COMMAND:
        if (lParam)
            Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Handle(), focus))
                lastFocus_ = focus;
        } else if (lastFocus_) {
            FocusControl(lastFocus_);
        }
        return 0;
    case WM_SYSCOLORCHANGE:
        desktop_ = ReadDesktopColours();
        RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        break;
    default:
        break;
    }
    return TForm::WindowProc(message, wParam, lParam);
}

LRESULT TForm1::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, void* form)
{
    auto* self = static_cast<TForm1*>(form);
    switch (message) {
    case WM_GETOBJECT:
        self->StartAccessibleNotes();
        break;
    case WM_SETFOCUS:
        if (id == OptionSubclass) {
            // A radio button that gets the focus from anything but a mouse click
            // reports a click; only the learner's own choice may select.
            ++self->focusing_;
            const LRESULT result = CallPreviousProc(control, message, wParam, lParam);
            --self->focusing_;
            return result;
        }
        if (id == Label11Subclass)
            InvalidateRect(control, nullptr, TRUE);
        break;
    case WM_KILLFOCUS:
        if (id == Label11Subclass)
            InvalidateRect(control, nullptr, TRUE);
        break;
    case WM_PAINT:
        if (id == Label11Subclass) {
            const LRESULT result = CallPreviousProc(control, message, wParam, lParam);
            if (GetFocus() == control) {
                RECT bounds{};
                GetClientRect(control, &bounds);
                HDC dc = GetDC(control);
                DrawFocusRect(dc, &bounds);
                ReleaseDC(control, dc);
            }
            return result;
        }
        break;
    case WM_LBUTTONDBLCLK:
        // The second click of a quick pair is a click like any other, whether
        // the static reports it as a double click or not at all.
        if (id == Label11Subclass)
            return CallPreviousProc(control, WM_LBUTTONDOWN, wParam, lParam);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (control == self->panel1_->Handle())
            self->panel1_->ShowTooltipFrom(message, wParam, lParam);
        break;
    default:
        break;
    }
    return CallPreviousProc(control, message, wParam, lParam);
}
