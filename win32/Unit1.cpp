/*
 * Builds the test's window and connects it to form_, which decides what the window shows. Clicks
 * reach Command, which picks a handler; the handlers, the wheel and the zoom menus ask form_ for a
 * view, and Show applies only its differences from shown_ to the controls. Keys go through the tab
 * stops in stops_ and CarryOut. Positions are computed afresh from the layout, zoom and screen at
 * each LayOut or painting, and groups_ and marks_ are both indexed by question number.
 */
#include "win32/Unit1.h"

#include "form/MenuPlace.h"
#include "form/SpokenText.h"
#include "form/ViewChanges.h"
#include "form/Words.h"
#include "form/ZoomMenu.h"
#include "layout/CancelGlyph.h"
#include "layout/WindowGeometry.h"
#include "layout/Zoom.h"
#include "win32/Appearance.h"
#include "win32/ControlHook.h"
#include "win32/HandlerGuard.h"
#include "win32/KeyPress.h"
#include "win32/Placement.h"
#include "win32/Text.h"
#include "win32/ZoomCommand.h"

#include <windowsx.h>

#include <algorithm>
#include <type_traits>

namespace {

// The tab character moves the keys into the menu's right-hand column.
std::wstring MenuText(const TZoomMenuItem& item) { return Widen(item.Words) + L'\t' + Widen(item.Keys); }

// Each command id comes from the item's index, so EnableZoomMenu and ChooseZoom find an item again
// by walking the same list in the same order.
void AppendZoomMenu(HMENU menu, int zoom)
{
    const auto items = ZoomMenuItems(zoom);
    for (std::size_t i = 0; i < items.size(); ++i)
        AppendMenuW(menu, MF_STRING | (items[i].Enabled ? MF_ENABLED : MF_GRAYED), ZoomCommand(i),
                    MenuText(items[i]).c_str());
}

}  // namespace

TForm1::TForm1(const TQuiz& quiz, const TFormLayout& layout)
    : TForm(WindowGeometry(layout, NormalZoom, ScreenMetrics(ScreenDpi())).Outer, Widen(layout.Caption)),
      form_(quiz, layout),
      palette_(layout.Color),
      font_(layout.Font)
{
    // Each control is made where it stands, in its font, as in a bare window, so that
    // the start moves none of them a second time before the window shows.
    font_.SetDpi(Dpi());
    // Needs the font at its dpi, as the line height that places the options is measured from it.
    CreateControls(quiz);
    // The controls are made showing the form's first view.
    shown_ = form_.View();
    // LayOut sets the extent of the contents, which UpdateScrollBars then takes for its range, so
    // the order matters.
    LayOut();
    UpdateScrollBars();
    // The first activation puts the focus here, as WM_ACTIVATE goes back to lastFocus_.
    lastFocus_ = BitBtn1->Handle();
    AddZoomMenu();
}

// The body runs before any member is destroyed, so the groups, the tally line and the announcer
// can still give the handles whose notes are cleared.
TForm1::~TForm1()
{
    for (const TRadioGroup* group : groups_) {
        notes_.Clear(group->Frame());
        for (int i = 0; i < group->OptionCount(); ++i)
            notes_.Clear(group->Option(i));
    }
    notes_.Clear(Label11->Handle());
    notes_.Clear(announcer_->Alert());
}

void TForm1::CreateControls(const TQuiz& quiz)
{
    HWND form = Handle();
    const TFormLayout& layout = form_.Layout();
    // Turns a question's number into its member: question 0 is RadioGroup1. The assertion below
    // keeps the table as long as the largest number of blocks.
    std::unique_ptr<TRadioGroup>* const named[] = {&RadioGroup1, &RadioGroup2, &RadioGroup3,
                                                   &RadioGroup4, &RadioGroup5, &RadioGroup6};
    static_assert(std::extent_v<decltype(named)> == TQuizForm::MaxBlocks);
    const auto blocks = static_cast<std::size_t>(form_.BlockCount());
    const int lineHeight = LineHeight(font_.Handle());
    const TWindowGeometry geometry = Geometry();
    // The named member owns the block and groups_ only points to it. In a quiz of four blocks
    // RadioGroup5 and RadioGroup6 stay null, so code for all blocks walks groups_ instead of the
    // members.
    const auto createRadioGroup = [&](std::size_t q) {
        *named[q] = std::make_unique<TRadioGroup>(form, quiz.Questions[q], layout.RadioGroups[q],
                                                  Scrolled(geometry.Blocks[q]), font_.Handle(), lineHeight);
        groups_.push_back(named[q]->get());
    };

    // Created in the design's order, which is also the order a screen reader reads.
    createRadioGroup(0);
    const auto corner = [&](TBounds placed) {
        const RECT scrolled = Scrolled(placed);
        return POINT{scrolled.left, scrolled.top};
    };
    Label1 = std::make_unique<TLabel>(form, layout.Label1, false, corner(geometry.Label1), Dpi());
    for (std::size_t q = 1; q < blocks; ++q)
        createRadioGroup(q);
    Panel1 = std::make_unique<TPanel>(form, layout.Panel1, Scrolled(geometry.Panel1), Dpi());
    Label11 = std::make_unique<TLabel>(form, layout.Label11, true, corner(geometry.Label11), Dpi());
    BitBtn1 = std::make_unique<TBitBtn>(form, layout.BitBtn1, Scrolled(geometry.BitBtn1), font_.Handle());
    Button1 = std::make_unique<TButton>(form, layout.Button1, Scrolled(geometry.Button1), font_.Handle());
    announcer_ = std::make_unique<TAnnouncer>(form);

    // Pairs each control the keyboard can reach with its tab stop. form_ speaks in stops and Win32
    // in handles; stops_ translates both ways.
    for (std::size_t q = 0; q < groups_.size(); ++q) {
        for (int i = 0; i < groups_[q]->OptionCount(); ++i)
            stops_.Add({TFocusTarget::Option, static_cast<int>(q), i}, groups_[q]->Option(i));
    }
    stops_.Add({TFocusTarget::Label11}, Label11->Handle());
    stops_.Add({TFocusTarget::BitBtn1}, BitBtn1->Handle());
    stops_.Add({TFocusTarget::Button1}, Button1->Handle());

    // Every control: to notice the first question of an assistive program, and to know
    // the last control focused, however the focus got there.
    std::vector<HWND> controls{Label1->Handle(),  Panel1->Handle(),  Label11->Handle(),
                               BitBtn1->Handle(), Button1->Handle(), announcer_->Alert()};
    for (const TRadioGroup* group : groups_) {
        controls.push_back(group->Frame());
        for (int i = 0; i < group->OptionCount(); ++i)
            controls.push_back(group->Option(i));
    }
    for (HWND control : controls)
        HookControl(control, ControlProc, 0, this);
}

// The zoom where a learner who does not know the keys looks for a window's size.
void TForm1::AddZoomMenu()
{
    // FALSE returns this window's own copy of the system menu, which may be changed without
    // touching other windows.
    HMENU menu = GetSystemMenu(Handle(), FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendZoomMenu(menu, Zoom());
}

void TForm1::EnableZoomMenu()
{
    // The items were appended once by AddZoomMenu; a new zoom changes only which of them can be
    // chosen.
    HMENU menu = GetSystemMenu(Handle(), FALSE);
    const auto items = ZoomMenuItems(Zoom());
    for (std::size_t i = 0; i < items.size(); ++i)
        EnableMenuItem(menu, ZoomCommand(i), MF_BYCOMMAND | (items[i].Enabled ? MF_ENABLED : MF_GRAYED));
}

// True when the command is one of the zoom items, so that the caller keeps it from the system. The
// item carries a pointer to the member of form_ that makes the change and returns the view to
// show.
bool TForm1::ChooseZoom(UINT command)
{
    const auto items = ZoomMenuItems(Zoom());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (command == ZoomCommand(i)) {
            Guarded(Handle(), [&] { Show((form_.*items[i].Choose)()); });
            return true;
        }
    }
    return false;
}

// A right click, Shift+F10 or the menu key. True: the window's own; false: the
// system's (the title bar's menu).
bool TForm1::ContextMenu(HWND clicked, LPARAM at)
{
    // The keyboard sends -1 in place of a position, so OpenMenu finds a place from the focus
    // instead.
    if (at == -1) {
        OpenMenu();
        return true;
    }
    if (clicked != Handle() || SendMessageW(Handle(), WM_NCHITTEST, 0, at) != HTCLIENT)
        return false;
    // These macros keep the sign: on a screen left of the primary one, x can be -200, which LOWORD
    // would turn into 65336.
    const POINT screen{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    POINT client = screen;
    ScreenToClient(Handle(), &client);
    // A plain static such as Label1 lets the mouse through to the form, so the click can lie over
    // a control although the form received it. The last value tells MenuPlace so; hidden controls
    // do not count.
    const TMenuRequest click{TMenuRequest::TBy::RightClick,
                             {screen.x, screen.y},
                             ChildWindowFromPointEx(Handle(), client, CWP_SKIPINVISIBLE) != Handle()};
    if (const std::optional<TMenuPoint> place = MenuPlace(click, std::nullopt, {}))
        ShowZoomMenu({place->X, place->Y});
    return true;
}

void TForm1::ShowZoomMenu(POINT at)
{
    HMENU menu = CreatePopupMenu();
    AppendZoomMenu(menu, Zoom());
    // TPM_RETURNCMD hands back the chosen id instead of sending WM_COMMAND, which here serves only
    // the controls' clicks. A menu closed without a choice gives 0.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, Handle(), nullptr));
    DestroyMenu(menu);
    ChooseZoom(chosen);
}

void TForm1::OpenMenu()
{
    const auto onScreen = [](HWND window) {
        RECT bounds{};
        GetClientRect(window, &bounds);
        // Two points map both corners of the rectangle at once; a null target means the screen.
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
        return TBounds{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
    };
    HWND focus = GetFocus();
    // A focus outside this window gives no rectangle, and the place then depends on the client
    // area alone.
    const std::optional<TBounds> focused = focus && IsChild(Handle(), focus) ? std::optional(onScreen(focus))
                                                                             : std::nullopt;
    if (const std::optional<TMenuPoint> place = MenuPlace({}, focused, onScreen(Handle())))
        ShowZoomMenu({place->X, place->Y});
}

// Dpi() already contains the zoom, 144 for a 96 dpi screen at 150 percent, so the fonts follow
// both. The controls get the new font handles only at the next LayOut.
void TForm1::DpiChanged()
{
    for (TFont* font : {&font_, &Label1->Font(), &Label11->Font(), &Panel1->Font()})
        font->SetDpi(Dpi());
}

TWindowGeometry TForm1::Geometry() const { return WindowGeometry(form_.Layout(), Zoom(), Screen()); }

void TForm1::LayOut()
{
    const TWindowGeometry geometry = Geometry();
    SetContentExtent(geometry.Content);
    const int lineHeight = LineHeight(font_.Handle());
    const TOptionLook look{geometry.Indicator, geometry.IndicatorGap, geometry.FocusLine};
    for (std::size_t q = 0; q < groups_.size(); ++q)
        groups_[q]->LayOut(Scrolled(geometry.Blocks[q]), font_.Handle(), lineHeight, look);
    // Labels get only a corner, since they take their size from their text.
    for (const auto& [label, placed] :
         {std::pair{Label1.get(), geometry.Label1}, std::pair{Label11.get(), geometry.Label11}}) {
        const RECT corner = Scrolled(placed);
        label->LayOut(corner.left, corner.top);
    }
    PlaceControl(Panel1->Handle(), Scrolled(geometry.Panel1), Panel1->Font().Handle());
    PlaceControl(BitBtn1->Handle(), Scrolled(geometry.BitBtn1), font_.Handle());
    PlaceControl(Button1->Handle(), Scrolled(geometry.Button1), font_.Handle());
    // marks_ is empty until a verdict is first shown and may be shorter than groups_, so it sets
    // its own bound.
    for (std::size_t q = 0; q < marks_.size(); ++q)
        PlaceControl(marks_[q]->Handle(), Scrolled(geometry.Marks[q]), font_.Handle());
}

// LearnerClick has already stored the clicked option when a handler runs, so ItemIndex is the new
// choice.
void TForm1::RadioGroup1Click(HWND) { Show(form_.SelectOption(0, RadioGroup1->ItemIndex())); }
void TForm1::RadioGroup2Click(HWND) { Show(form_.SelectOption(1, RadioGroup2->ItemIndex())); }
void TForm1::RadioGroup3Click(HWND) { Show(form_.SelectOption(2, RadioGroup3->ItemIndex())); }
void TForm1::RadioGroup4Click(HWND) { Show(form_.SelectOption(3, RadioGroup4->ItemIndex())); }
void TForm1::RadioGroup5Click(HWND) { Show(form_.SelectOption(4, RadioGroup5->ItemIndex())); }
void TForm1::RadioGroup6Click(HWND) { Show(form_.SelectOption(5, RadioGroup6->ItemIndex())); }
void TForm1::Label11Click(HWND) { Show(form_.ShowTally()); }
void TForm1::Button1Click(HWND) { Show(form_.FinishTest()); }
void TForm1::BitBtn1Click(HWND) { Show(form_.ResetTest()); }

// Brings the controls from the view in shown_ to the given one, touching only what ViewChanges
// reports.
void TForm1::Show(const TFormView& view)
{
    using TWhat = TViewChange::TWhat;
    bool repaint = false;
    for (const TViewChange& change : ViewChanges(shown_ ? &*shown_ : nullptr, view)) {
        const auto q = static_cast<std::size_t>(change.Block);
        // A negative Block passes: the cases for the zoom, tally, grade and announcement never use
        // q, which the cast has then made huge.
        if (change.Block >= 0 && q >= groups_.size())
            continue;
        switch (change.What) {
        case TWhat::Zoom:
            // The size is worked out from view.Zoom because Zoom() still returns the old value
            // until SetZoom has run.
            SetZoom(view.Zoom, WindowGeometry(form_.Layout(), view.Zoom, Screen()).Outer);
            EnableZoomMenu();
            break;
        case TWhat::Selection: groups_[q]->SetItemIndex(view.Blocks[q].ItemIndex); break;
        case TWhat::Verdict:
            ShowVerdict(q, view.Blocks[q]);
            // A verdict changes the ground the form paints beneath the block, so the whole window
            // is redrawn, once after the loop however many blocks changed.
            repaint = true;
            break;
        case TWhat::BlockTexts:
            if (!view.Blocks[q].Description.empty())
                notes_.SetDescription(groups_[q]->Frame(), Widen(view.Blocks[q].Description));
            break;
        case TWhat::Tally: Label11->SetCaption(Widen(view.Tally)); break;
        case TWhat::GradeColour:
            Panel1->FontColor = view.GradeColour;
            InvalidateRect(Panel1->Handle(), nullptr, TRUE);
            break;
        case TWhat::Grade: Panel1->SetCaption(Widen(view.Grade)); break;
        case TWhat::Announcement: announcer_->Announce(Widen(view.Announcement)); break;
        }
    }
    // Stored last, since the comparison above needs the previous view.
    shown_ = view;
    if (repaint)
        RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The block's fill, and its tick or cross, made at the first end of test.
void TForm1::ShowVerdict(std::size_t question, const TBlockView& block)
{
    // Read at the next painting, by PaintBackground for the area and by ControlColour for the
    // block's controls.
    groups_[question]->Color = block.Fill;
    if (!block.Verdict)
        return;
    // Keeps a mark's index equal to its question's: a first verdict on question 2 makes marks 0, 1
    // and 2, and the first two stay hidden until their own verdicts come.
    while (marks_.size() <= question)
        marks_.push_back(std::make_unique<TVerdictMark>(Handle()));
    marks_[question]->SetVerdict(*block.Verdict);
    // A new mark has no size until it is laid out.
    LayOut();
}

// A click on a control, from the mouse or from the key that presses it alike.
void TForm1::Command(HWND control, WORD code)
{
    // A radio button and an owner-drawn button report the second click of a quick
    // pair as a double click, a click like any other to the learner; the tally
    // line turns it into a plain click itself (TLabel), STN_CLICKED being BN_CLICKED.
    if (!control || (code != BN_CLICKED && code != BN_DOUBLECLICKED))
        return;
    // Also makes the selection: LearnerClick sets the block's ItemIndex, which the handler reads
    // later. It refuses the click a radio button reports merely for getting the focus, and then
    // nothing more happens.
    for (TRadioGroup* group : groups_) {
        if (group->IndexOf(control) >= 0 && group->LearnerClick(control, code) < 0)
            return;
    }
    using Handler = void (TForm1::*)(HWND);
    static constexpr Handler optionClicks[] = {&TForm1::RadioGroup1Click, &TForm1::RadioGroup2Click,
                                               &TForm1::RadioGroup3Click, &TForm1::RadioGroup4Click,
                                               &TForm1::RadioGroup5Click, &TForm1::RadioGroup6Click};
    Handler handler = nullptr;
    HWND sender = control;
    // The handler for a block gets the frame as its sender, not the single option.
    for (std::size_t q = 0; q < groups_.size() && !handler; ++q) {
        if (groups_[q]->IndexOf(control) >= 0) {
            handler = optionClicks[q];
            sender = groups_[q]->Frame();
        }
    }
    if (control == Label11->Handle())
        handler = &TForm1::Label11Click;
    else if (control == BitBtn1->Handle())
        handler = &TForm1::BitBtn1Click;
    else if (control == Button1->Handle())
        handler = &TForm1::Button1Click;
    // A click on Panel1 arrives here too, as its static reports clicks, but finds no handler and
    // has no effect.
    if (handler)
        Guarded(Handle(), [&] { (this->*handler)(sender); });
}

void TForm1::FocusControl(HWND control)
{
    SetFocus(control);
    ScrollIntoView(control);
}

// Moves the focus without scrolling, unlike FocusControl; BringIntoView does the scrolling.
void TForm1::FocusStop(const TTabStop& stop, TFocusMove) { SetFocus(stops_.ControlOf(stop)); }

void TForm1::BringIntoView(const TTabStop& stop) { ScrollIntoView(stops_.ControlOf(stop)); }

// Takes the mouse's path through Command, so a key selects an option and runs its handler just as
// a click does.
void TForm1::ClickStop(const TTabStop& stop) { Command(stops_.ControlOf(stop), BN_CLICKED); }

bool TForm1::PreTranslateMessage(const MSG& message)
{
    // The message loop may offer messages of other windows; those are left alone.
    if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))
        return false;
    // The wheel with Ctrl zooms over any control, instead of scrolling.
    if (message.message == WM_MOUSEWHEEL) {
        const TFormView* view = form_.Wheel(GET_WHEEL_DELTA_WPARAM(message.wParam),
                                            (GET_KEYSTATE_WPARAM(message.wParam) & MK_CONTROL) != 0);
        // Without a view the wheel was not used for zooming, and the false below lets the message
        // go on to scroll.
        if (view)
            Show(*view);
        return view != nullptr;
    }
    // The menu key opened the menu when pressed; its release must not open it again.
    if ((message.message == WM_KEYUP || message.message == WM_SYSKEYUP) && message.wParam == VK_APPS)
        return true;
    const std::optional<TKeyPress> key = ToKeyPress(message);
    // Messages that are no key press stop at the empty key. For the others form_ decides from the
    // key and the focused stop, and CarryOut performs the decision with this window; its result
    // says whether the key was used up.
    return key && CarryOut(form_.Key(*key, stops_.StopOf(GetFocus())), form_, *this);
}

void TForm1::PaintBackground(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    std::vector<std::pair<RECT, TColor>> painted;
    const TWindowGeometry geometry = Geometry();
    for (std::size_t q = 0; q < groups_.size(); ++q) {
        // A block without a colour is left out and shows the window's colour; the others are
        // filled at the current scroll position, where their controls stand.
        if (groups_[q]->Color)
            painted.emplace_back(Scrolled(geometry.Blocks[q]), *groups_[q]->Color);
    }
    palette_.PaintBackground(dc, client, painted);
}

LRESULT TForm1::ControlColour(HDC dc, HWND control)
{
    for (const TRadioGroup* group : groups_) {
        // The frame and options get the same colour as the area PaintBackground fills, so the
        // block looks like one surface.
        if (control == group->Frame() || group->IndexOf(control) >= 0)
            return palette_.ColourControl(dc, clWindowText, group->Color);
    }
    const TFormLayout& layout = form_.Layout();
    if (control == Label11->Handle() && layout.Label11.Color)
        return palette_.ColourControl(dc, layout.Label11.Font.Color, layout.Label11.Color);
    // Transparent, so that whatever the form painted under the label shows between its letters.
    if (control == Label1->Handle())
        return palette_.ColourControl(dc, layout.Label1.Font.Color, std::nullopt, true);
    return palette_.ColourControl(dc, clWindowText, std::nullopt);
}

void TForm1::DrawItem(const DRAWITEMSTRUCT& item)
{
    // The face is resolved as ground and the caption as ink, since the desktop may answer
    // differently for the two uses. FontColor is the grade's colour, last set by Show.
    if (item.hwndItem == Panel1->Handle())
        Panel1->Draw(item, palette_.GroundRgb(Panel1->Design().Color), palette_.Rgb(Panel1->FontColor), Dpi());
    else if (item.hwndItem == BitBtn1->Handle())
        BitBtn1->Draw(item, Geometry(), Dpi(), palette_.Rgb(TColor{CancelGlyph.Rgb}));
    for (const auto& mark : marks_) {
        if (item.hwndItem == mark->Handle())
            mark->Draw(item, palette_.WindowBrush(), palette_.Rgb(clWindowText));
    }
}

void TForm1::StartAccessibleNotes()
{
    // The form and every hooked control call this on each WM_GETOBJECT; only the first call does
    // the work, and without such a question it is never done.
    if (notes_.Started())
        return;
    notes_.Start();
    notes_.SetButtonRole(Label11->Handle(), Widen(Words::TallyAction));
    notes_.SetAlertRole(announcer_->Alert());
    for (std::size_t q = 0; q < groups_.size(); ++q) {
        for (int i = 0; i < groups_[q]->OptionCount(); ++i)
            notes_.SetName(groups_[q]->Option(i), Widen(SpokenText(Narrow(WindowText(groups_[q]->Option(i))))));
        // Catches up with the descriptions already in the current view; later ones come through
        // Show.
        const std::string_view description = form_.View().Blocks[q].Description;
        if (!description.empty())
            notes_.SetDescription(groups_[q]->Frame(), Widen(description));
    }
}

LRESULT TForm1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Goes on to the base class, which still has to answer the question.
    case WM_GETOBJECT: StartAccessibleNotes(); break;
    // lParam is the control's handle; a command without one is null and ends at once in Command.
    case WM_COMMAND: Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM: DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_ACTIVATE:
        // Wine may deliver an activation after the click that caused it, when the click
        // has already moved the focus: lastFocus_ is that click's control by then.
        if (LOWORD(wParam) != WA_INACTIVE && lastFocus_)
            FocusControl(lastFocus_);
        // The base is passed over because the default handling would move the focus to the form
        // itself.
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a system command itself, so they are masked off:
        // 0x0013 is compared as 0x0010.
        if (ChooseZoom(static_cast<UINT>(wParam & 0xFFF0)))
            return 0;
        break;
    case WM_CONTEXTMENU:
        if (ContextMenu(reinterpret_cast<HWND>(wParam), lParam))
            return 0;
        break;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        // High contrast switched on or off, or the desktop's colours changed.
        palette_.Reread();
        // The children are included because they ask for their colours again only when they
        // repaint.
        RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        break;
    default: break;
    }
    return TForm::WindowProc(message, wParam, lParam);
}

// Hooked into the controls made in CreateControls. Losing the focus is not recorded, so lastFocus_
// still names the control to return to after the window was inactive.
LRESULT TForm1::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void* form)
{
    if (message == WM_GETOBJECT)
        static_cast<TForm1*>(form)->StartAccessibleNotes();
    else if (message == WM_SETFOCUS)
        static_cast<TForm1*>(form)->lastFocus_ = control;
    return CallPreviousProc(control, message, wParam, lParam);
}
