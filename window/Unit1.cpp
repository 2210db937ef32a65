/*
 * Ties the controls of the quiz window to its form model. Clicks, keys, the wheel and the zoom
 * menu are put to form_, and the view it answers with goes to Show, which compares it with the
 * last view shown and carries out the differences only. Keys, wheel and context menus come in
 * through one event filter on the application, clicks through the handlers. Positions are worked
 * out from the design at zoom_, so a new zoom places every control again. The controls have to
 * exist before the first Show.
 */
#include "window/Unit1.h"

#include "window/AccessibleControls.h"
#include "window/Appearance.h"
#include "window/HandlerGuard.h"
#include "window/KeyPress.h"
#include "window/TAnnouncer.h"
#include "window/TButton.h"
#include "window/TLabel.h"
#include "window/TPanel.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"
#include "window/TVerdictMark.h"
#include "form/MenuPlace.h"
#include "form/SpokenText.h"
#include "form/ViewChanges.h"
#include "form/Words.h"
#include "form/ZoomMenu.h"
#include "layout/WindowGeometry.h"
#include "layout/Zoom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

void Place(QWidget* control, TBounds bounds)
{
    control->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

}  // namespace

// zoom_ is read from form_, so form_ has to stay declared before it in the class. The layout is
// kept by reference and must outlive the window.
TForm1::TForm1(const TQuiz& quiz, const TFormLayout& layout)
    : TForm(WindowGeometry(layout, NormalZoom, {}).Outer),
      layout_(layout),
      form_(quiz, layout),
      zoom_(form_.View().Zoom)
{
    InstallAccessibleControls();
    setWindowTitle(ToQString(layout.Caption));
    // The title bar says only "1"; a screen reader names the window as its heading does.
    setAccessibleName(ToQString(layout.Label1.Caption));
    setFont(ToQFont(layout.Font));
    CreateControls(quiz, layout);
    ShowDesktopColours();
    // No view has been shown yet, so ViewChanges gets a null here. Label11, Panel1, the announcer
    // and the blocks must already be there, since Show writes to them.
    Show(form_.View());
    // On the application object the filter sees events meant for any widget, other windows' too,
    // so eventFilter has to check whom each one is for. Qt removes the filter when the window is
    // destroyed.
    qApp->installEventFilter(this);
    FitContents(Geometry().Content);
    // Connected after the first view is shown, so nothing done while building the window can reach
    // a handler.
    ConnectHandlers();
    BitBtn1->setFocus();
}

void TForm1::CreateControls(const TQuiz& quiz, const TFormLayout& layout)
{
    QWidget* client = Client();
    const TWindowGeometry geometry = Geometry();
    // Ties each block to its public member by question number. A quiz with fewer blocks leaves the
    // remaining members null, so loops over the blocks go through radioGroups_.
    TRadioGroup** const named[] = {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4, &RadioGroup5, &RadioGroup6};
    static_assert(std::extent_v<decltype(named)> == TQuizForm::MaxBlocks);
    const auto blocks = static_cast<std::size_t>(form_.BlockCount());

    const auto createRadioGroup = [&](std::size_t q) {
        const TQuestion& question = quiz.Questions[q];
        QStringList items;
        for (std::string_view option : question.Options)
            items << ToQString(option);
        auto* group = new TRadioGroup(ToQString(question.Caption), items, layout.RadioGroups[q].Columns, client);
        group->setObjectName(QStringLiteral("RadioGroup%1").arg(q + 1));
        for (int i = 0; i < group->OptionCount(); ++i) {
            group->Option(i)->setAccessibleName(ToQString(SpokenText(question.Options[static_cast<std::size_t>(i)])));
            // Key() looks up the focused widget's stop in this table, and FocusStop, BringIntoView
            // and ClickStop look up the widget of a stop. A control not added here cannot be
            // reached by them.
            focusStops_.Add({TFocusTarget::Option, static_cast<int>(q), i}, group->Option(i));
        }
        group->SetZoom(zoom_, geometry.IndicatorGap);
        Place(group, geometry.Blocks[q]);
        radioGroups_.push_back(group);
        *named[q] = group;
    };
    const auto createLabel = [&](const TLabelLayout& design, TBounds corner, const char* name) {
        auto* label = new TLabel(ToQString(design.Caption), client);
        label->setObjectName(QLatin1String(name));
        label->setFont(ToQFont(design.Font));
        label->move(corner.Left, corner.Top);
        // adjustSize() measures the caption in the label's font, so the font has to be set before.
        // Only the left and top of `corner` count.
        label->adjustSize();
        return label;
    };

    // Created in the design's order, which is also the order a screen reader reads.
    createRadioGroup(0);
    Label1 = createLabel(layout.Label1, geometry.Label1, "Label1");
    for (std::size_t q = 1; q < blocks; ++q)
        createRadioGroup(q);
    // One empty slot per block, so that a question number valid for radioGroups_ is valid here
    // too; ShowZoom indexes both with the same q.
    verdictMarks_.resize(blocks, nullptr);

    Panel1 = new TPanel(ToQString(layout.Panel1.Caption), client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(ToQFont(layout.Panel1.Font));
    Place(Panel1, geometry.Panel1);

    Label11 = createLabel(layout.Label11, geometry.Label11, "Label11");
    // So that the tally can be shown without a mouse.
    Label11->SetTabStop(true);
    Label11->setAccessibleDescription(ToQString(Words::TallyHelp));

    BitBtn1 = new TBitBtn(ToQString(layout.BitBtn1.Caption), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Place(BitBtn1, geometry.BitBtn1);

    Button1 = new TButton(ToQString(layout.Button1.Caption), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Place(Button1, geometry.Button1);

    focusStops_.Add({TFocusTarget::Label11}, Label11);
    focusStops_.Add({TFocusTarget::BitBtn1}, BitBtn1);
    focusStops_.Add({TFocusTarget::Button1}, Button1);

    announcer_ = new TAnnouncer(client);
    announcer_->setObjectName(QStringLiteral("Announcement"));
}

// Every designed colour that comes from the desktop, resolved anew: at creation and
// whenever the desktop's palette changes under the open window. The colours that
// the quiz gave (block verdicts, the grade's colour) are not the desktop's and stay.
void TForm1::ShowDesktopColours()
{
    // The window's palette comes first, because each ToQColor below resolves its colour against
    // it.
    setPalette(DesignPalette(QApplication::palette()));
    SetTextColour(this, ToQColor(layout_.Font.Color, palette()));
    SetColor(ToQColor(layout_.Color, palette()));
    for (const auto& [label, design] : {std::pair{Label1, &layout_.Label1}, std::pair{Label11, &layout_.Label11}}) {
        SetTextColour(label, ToQColor(design->Font.Color, palette()));
        // A label without a colour in the design is left alone, as SetColor would make it opaque.
        if (design->Color)
            label->SetColor(ToQColor(*design->Color, palette()));
    }
    Panel1->SetColor(ToQColor(layout_.Panel1.Color, palette()));
}

// The one key hook of the window, and the desktop's palette changing, which is
// told to the application object only.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        // A key goes to the focused control, or to the window when none has the focus.
        QWidget* focus = QApplication::focusWidget();
        // Qt offers a key that a control ignores to its parents in turn, and each of them passes
        // this filter. Matching the one first receiver puts the key to the form model once per
        // event, and leaves out keys typed in other windows.
        if (watched == (focus && focus->window() == this ? focus : this))
            return Key(static_cast<QKeyEvent*>(event));
    } else if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        ShowDesktopColours();
    } else if (watched == this && event->type() == QEvent::Resize && focusInView_) {
        // A window manager sizes the window after it was asked to.
        KeepFocusInView();
    } else if ((event->type() == QEvent::Wheel || event->type() == QEvent::ContextMenu) && watched->isWidgetType()
               && static_cast<QWidget*>(watched)->window() == this) {
        // When Wheel returns false the event goes on as usual, and the contents can scroll.
        if (event->type() == QEvent::Wheel)
            return Wheel(static_cast<QWheelEvent*>(event));
        // A right click is told where it was once it reaches the client, passed on by
        // the control under it, if any, that had no use for it.
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // Asked for by key, the menu is placed by OpenMenu and not by the mouse position.
        // Returning true keeps the request from travelling on to the parents and opening a second
        // menu.
        if (menuEvent->reason() != QContextMenuEvent::Mouse
            && (watched == QApplication::focusWidget() || watched == Client())) {
            OpenMenu();
            return true;
        }
        if (menuEvent->reason() == QContextMenuEvent::Mouse && watched == Client()) {
            const QPoint at = menuEvent->globalPos();
            // Because the client is the receiver, pos() is in its coordinates, as childAt() needs.
            // The last field tells MenuPlace whether a control lies under the pointer; if it gives
            // no place, no menu opens, but the click is used up all the same.
            const TMenuRequest click{
                TMenuRequest::TBy::RightClick, {at.x(), at.y()}, Client()->childAt(menuEvent->pos()) != nullptr};
            if (const std::optional<TMenuPoint> place = MenuPlace(click, std::nullopt, {}))
                ShowZoomMenu({place->X, place->Y});
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

// true: the key was the window's and is used up.
bool TForm1::Key(QKeyEvent* event)
{
    const TKeyPress press = ToKeyPress(*event);
    // One key normally comes here twice, as ShortcutOverride and then as KeyPress, so form_.Key is
    // asked twice about it, while CarryOut runs for the press alone. With the focus outside the
    // table, StopOf is given a widget it does not know, or null.
    const TKeyAction action = form_.Key(press, focusStops_.StopOf(QApplication::focusWidget()));
    if (action.What == TKeyAction::Kind::Pass)
        return false;
    // Claimed before any shortcut can take it; carried out on the key press itself.
    event->accept();
    return event->type() == QEvent::ShortcutOverride || CarryOut(action, form_, *this);
}

void TForm1::FocusStop(const TTabStop& stop, TFocusMove move)
{
    QWidget* target = focusStops_.ControlOf(stop);
    if (!target)
        return;
    // Indexed by the value of `move`, so the order here has to follow that of TFocusMove. The
    // control receives the reason with its focus event.
    static constexpr Qt::FocusReason reasons[] = {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason};
    target->setFocus(reasons[static_cast<int>(move)]);
}

void TForm1::BringIntoView(const TTabStop& stop)
{
    // Scrolls without moving the focus; a stop that has no control is passed over.
    if (QWidget* target = focusStops_.ControlOf(stop))
        ensureWidgetVisible(target);
}

void TForm1::ClickStop(const TTabStop& stop)
{
    // Label11 is no button and has its own Click(). An option or a push button goes through
    // click(), which does what the mouse would: it checks an option and emits clicked, so the
    // usual handler runs. A disabled button ignores it, and a stop without a control does nothing.
    QWidget* control = focusStops_.ControlOf(stop);
    if (control == Label11)
        Label11->Click();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
}

void TForm1::OpenMenu()
{
    const auto onScreen = [](const QWidget* widget) {
        const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
        return TBounds{corner.x(), corner.y(), widget->width(), widget->height()};
    };
    QWidget* focus = QApplication::focusWidget();
    // Bounds are passed only for a control inside this window. With the focus on the window
    // itself, in another window or nowhere, MenuPlace has just the visible part of the contents to
    // go by.
    const std::optional<TBounds> focused = focus && focus->window() == this && focus != this
        ? std::optional(onScreen(focus))
        : std::nullopt;
    if (const std::optional<TMenuPoint> place = MenuPlace({}, focused, onScreen(viewport())))
        ShowZoomMenu({place->X, place->Y});
}

void TForm1::ConnectHandlers()
{
    using Handler = void (TForm1::*)(QObject*);
    // A call through a pointer to a virtual member still picks the override, so a handler replaced
    // in a derived class is the one that runs.
    static constexpr Handler radioGroupClicks[] = {&TForm1::RadioGroup1Click, &TForm1::RadioGroup2Click,
                                                   &TForm1::RadioGroup3Click, &TForm1::RadioGroup4Click,
                                                   &TForm1::RadioGroup5Click, &TForm1::RadioGroup6Click};
    // Only blocks that exist are connected, so a click never leads to a handler whose RadioGroup
    // member is null.
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        TRadioGroup* group = radioGroups_[q];
        connect(group, &TRadioGroup::Click, this,
                Guarded(this, [this, group, click = radioGroupClicks[q]] { (this->*click)(group); }));
    }
    connect(Label11, &TLabel::Clicked, this, Guarded(this, [this] { Label11Click(Label11); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { BitBtn1Click(BitBtn1); }));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(Button1); }));
}

// Qt checks the option before it emits clicked, so ItemIndex() is already the new choice. Clicking
// the third option of the second block makes RadioGroup2Click call SelectOption(1, 2).
void TForm1::RadioGroup1Click(QObject*) { Show(form_.SelectOption(0, RadioGroup1->ItemIndex())); }
void TForm1::RadioGroup2Click(QObject*) { Show(form_.SelectOption(1, RadioGroup2->ItemIndex())); }
void TForm1::RadioGroup3Click(QObject*) { Show(form_.SelectOption(2, RadioGroup3->ItemIndex())); }
void TForm1::RadioGroup4Click(QObject*) { Show(form_.SelectOption(3, RadioGroup4->ItemIndex())); }
void TForm1::RadioGroup5Click(QObject*) { Show(form_.SelectOption(4, RadioGroup5->ItemIndex())); }
void TForm1::RadioGroup6Click(QObject*) { Show(form_.SelectOption(5, RadioGroup6->ItemIndex())); }
void TForm1::Label11Click(QObject*) { Show(form_.ShowTally()); }
void TForm1::Button1Click(QObject*) { Show(form_.FinishTest()); }
void TForm1::BitBtn1Click(QObject*) { Show(form_.ResetTest()); }

void TForm1::Show(const TFormView& view)
{
    using TWhat = TViewChange::TWhat;
    for (const TViewChange& change : ViewChanges(shown_ ? &*shown_ : nullptr, view)) {
        // A negative Block turns into a huge q and passes the check below, so only the cases that
        // belong to a block may index with q.
        const auto q = static_cast<std::size_t>(change.Block);
        if (change.Block >= 0 && q >= radioGroups_.size())
            continue;
        switch (change.What) {
        case TWhat::Zoom: ShowZoom(view); break;
        // SetItemIndex raises no Click, so showing a selection does not lead back into a handler.
        case TWhat::Selection: radioGroups_[q]->SetItemIndex(view.Blocks[q].ItemIndex); break;
        // Fill and Verdict are optional: without the first the block keeps its present colour, and
        // without the second its mark is left as it is.
        case TWhat::Verdict:
            if (view.Blocks[q].Fill)
                radioGroups_[q]->SetColor(ToQColor(*view.Blocks[q].Fill, palette()));
            if (view.Blocks[q].Verdict)
                ShowVerdictMark(q, view.Blocks[q]);
            break;
        case TWhat::BlockTexts:
            // A screen reader speaks a block's name, not its description, on entering it.
            radioGroups_[q]->SetAccessibleTexts(ToQString(view.Blocks[q].AccessibleName),
                                                ToQString(view.Blocks[q].Description));
            break;
        case TWhat::Tally: Label11->SetCaption(ToQString(view.Tally)); break;
        case TWhat::GradeColour: Panel1->SetFontColor(ToQColor(view.GradeColour, palette())); break;
        case TWhat::Grade: Panel1->SetCaption(ToQString(view.Grade)); break;
        case TWhat::Announcement: announcer_->Announce(ToQString(view.Announcement)); break;
        }
    }
    // Stored only when every change has been carried out. Should one of them throw, the next Show
    // still compares with the older view and goes through the changes again.
    shown_ = view;
}

// The marks are made at the first end of test: until then they have nothing to say,
// to the eye or to a screen reader.
void TForm1::ShowVerdictMark(std::size_t question, const TBlockView& block)
{
    // A reference to the slot itself, so that the new mark is remembered and later calls reuse it.
    TVerdictMark*& mark = verdictMarks_[question];
    if (!mark) {
        mark = new TVerdictMark(Client());
        Place(mark, Geometry().Marks[question]);
    }
    // The verdict must be there, as Show has checked. This also makes the mark visible, which is
    // why it is placed first.
    mark->SetVerdict(*block.Verdict);
}

// Everything from the design's numbers at the new zoom; Qt scales the result by the
// screen's own factor. Answers, colours and captions stay as they are.
void TForm1::ShowZoom(const TFormView& view)
{
    // The old zoom is still needed to convert the scroll position, and zoom_ has to change before
    // Geometry(), which reads it.
    const int before = zoom_;
    zoom_ = view.Zoom;
    const TWindowGeometry geometry = Geometry();
    setFont(ToQFont(layout_.Font, zoom_));
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        radioGroups_[q]->SetZoom(zoom_, geometry.IndicatorGap);
        Place(radioGroups_[q], geometry.Blocks[q]);
        if (verdictMarks_[q])
            Place(verdictMarks_[q], geometry.Marks[q]);
    }
    for (const auto& [label, design, corner] : {std::tuple{Label1, &layout_.Label1, geometry.Label1},
                                                std::tuple{Label11, &layout_.Label11, geometry.Label11}}) {
        label->setFont(ToQFont(design->Font, zoom_));
        label->move(corner.Left, corner.Top);
        label->adjustSize();
    }
    Panel1->setFont(ToQFont(layout_.Panel1.Font, zoom_));
    Panel1->SetZoom(zoom_);
    Place(Panel1, geometry.Panel1);
    BitBtn1->setIconSize(QSize(geometry.CancelGlyph, geometry.CancelGlyph));
    Place(BitBtn1, geometry.BitBtn1);
    Place(Button1, geometry.Button1);

    // Taken before the contents are resized below, while the scroll bars still hold the position
    // that belongs to the old zoom.
    keptScroll_ = {ScrollAfterZoom(horizontalScrollBar()->value(), before, zoom_),
                   ScrollAfterZoom(verticalScrollBar()->value(), before, zoom_)};
    FitContents(geometry.Content);
    FitZoomed(zoom_, geometry.Outer);
    // The scroll range follows the client's new size only once its layout has run.
    focusInView_ = true;
    // A first try at once. setValue() cuts a position to the range of the moment, so one beyond
    // the old range is reached only by the later call.
    KeepFocusInView();
    // Runs when control is back in the event loop, and not at all if the window is gone by then.
    // Dropping the kept position afterwards lets a later resize follow the focus without putting
    // the learner back to where the zoom left off.
    QTimer::singleShot(0, this, [this] {
        KeepFocusInView();
        keptScroll_.reset();
    });
}

void TForm1::KeepFocusInView()
{
    // The kept position goes first and the focus second: ensureWidgetVisible scrolls from there
    // only if the control is out of sight. The other way round, the focused control could be
    // scrolled away again.
    if (keptScroll_) {
        horizontalScrollBar()->setValue(keptScroll_->Width);
        verticalScrollBar()->setValue(keptScroll_->Height);
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this && focus != this)
        ensureWidgetVisible(focus);
}

// Nothing is cached: each call works from the design, the zoom and the frame as they are now, so a
// result taken before zoom_ changes is out of date after it.
TWindowGeometry TForm1::Geometry() const { return WindowGeometry(layout_, zoom_, {96, Frame()}); }

bool TForm1::Wheel(QWheelEvent* event)
{
    // Null means the turn of the wheel is not for the window; it is then neither accepted nor
    // shown.
    const TFormView* view = form_.Wheel(event->angleDelta().y(), event->modifiers() & Qt::ControlModifier);
    if (!view)
        return false;
    event->accept();
    Show(*view);
    return true;
}

void TForm1::ShowZoomMenu(QPoint global)
{
    // The menu deletes itself on closing, and the QPointer becomes null with it, so a menu found
    // here may still be open and is closed before the next one.
    if (zoomMenu_)
        zoomMenu_->close();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ZoomMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TZoomMenuItem& item : ZoomMenuItems(zoom_)) {
        // QMenu puts what follows the tab in its shortcut column. It is text only: no shortcut is
        // set on the action, so the keys themselves still go through Key().
        QAction* action = menu->addAction(ToQString(item.Words) + QLatin1Char('\t') + ToQString(item.Keys));
        action->setEnabled(item.Enabled);
        // The pointer to the form's method is copied into the lambda, because the list of items is
        // gone by the time an entry is chosen.
        connect(action, &QAction::triggered, this,
                Guarded(this, [this, choose = item.Choose] { Show((form_.*choose)()); }));
    }
    zoomMenu_ = menu;
    // popup() returns at once instead of waiting for a choice, so the menu has to outlive this
    // call and is made on the heap.
    menu->popup(global);
}
