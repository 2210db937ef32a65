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
#include "form/SpokenText.h"
#include "form/Words.h"
#include "form/ZoomMenu.h"
#include "layout/CancelGlyph.h"
#include "layout/FormGeometry.h"
#include "layout/Zoom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWheelEvent>

#include <string_view>
#include <utility>

namespace {

void Place(QWidget* control, TBounds bounds)
{
    control->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

}  // namespace

TForm1::TForm1(const TQuiz& quiz, const TFormLayout& layout)
    : TForm(layout.Window),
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
    Show(form_.View());
    qApp->installEventFilter(this);
    FitContents(ContentExtent(layout));
    ConnectHandlers();
    BitBtn1->setFocus();
}

void TForm1::CreateControls(const TQuiz& quiz, const TFormLayout& layout)
{
    QWidget* client = Client();
    TRadioGroup** const named[] = {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4, &RadioGroup5, &RadioGroup6};
    const std::size_t blocks = std::min(static_cast<std::size_t>(form_.BlockCount()), std::size(named));

    const auto createRadioGroup = [&](std::size_t q) {
        const TQuestion& question = quiz.Questions[q];
        QStringList items;
        for (std::string_view option : question.Options)
            items << ToQString(option);
        auto* group = new TRadioGroup(ToQString(question.Caption), items, layout.RadioGroups[q].Columns, client);
        group->setObjectName(QStringLiteral("RadioGroup%1").arg(q + 1));
        for (int i = 0; i < group->OptionCount(); ++i) {
            group->Option(i)->setAccessibleName(ToQString(SpokenText(question.Options[static_cast<std::size_t>(i)])));
            focusStops_.Add({TFocusTarget::Option, static_cast<int>(q), i}, group->Option(i));
        }
        Place(group, layout.RadioGroups[q].Bounds);
        radioGroups_.push_back(group);
        *named[q] = group;
    };
    const auto createLabel = [&](const TLabelLayout& design, const char* name) {
        auto* label = new TLabel(ToQString(design.Caption), client);
        label->setObjectName(QLatin1String(name));
        label->setFont(ToQFont(design.Font));
        label->move(design.Bounds.Left, design.Bounds.Top);
        label->adjustSize();
        return label;
    };

    // Created in the design's order, which is also the order a screen reader reads.
    createRadioGroup(0);
    Label1 = createLabel(layout.Label1, "Label1");
    for (std::size_t q = 1; q < blocks; ++q)
        createRadioGroup(q);
    verdictMarks_.resize(blocks, nullptr);

    Panel1 = new TPanel(ToQString(layout.Panel1.Caption), client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(ToQFont(layout.Panel1.Font));
    Place(Panel1, layout.Panel1.Bounds);

    Label11 = createLabel(layout.Label11, "Label11");
    // So that the tally can be shown without a mouse.
    Label11->SetTabStop(true);
    Label11->setAccessibleDescription(ToQString(Words::TallyHelp));

    BitBtn1 = new TBitBtn(ToQString(layout.BitBtn1.Caption), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Place(BitBtn1, layout.BitBtn1.Bounds);

    Button1 = new TButton(ToQString(layout.Button1.Caption), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Place(Button1, layout.Button1.Bounds);

    focusStops_.Add({TFocusTarget::Tally}, Label11);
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
    setPalette(DesignPalette(QApplication::palette()));
    SetTextColour(this, ToQColor(layout_.Font.Color, palette()));
    SetColor(ToQColor(layout_.Color, palette()));
    for (const auto& [label, design] : {std::pair{Label1, &layout_.Label1}, std::pair{Label11, &layout_.Label11}}) {
        SetTextColour(label, ToQColor(design->Font.Color, palette()));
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
        if (watched == (focus && focus->window() == this ? focus : this))
            return Key(static_cast<QKeyEvent*>(event));
    } else if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        ShowDesktopColours();
    } else if (watched == this && event->type() == QEvent::Resize && focusInView_) {
        // A window manager sizes the window after it was asked to.
        KeepFocusInView();
    } else if ((event->type() == QEvent::Wheel || event->type() == QEvent::ContextMenu) && watched->isWidgetType()
               && static_cast<QWidget*>(watched)->window() == this) {
        if (event->type() == QEvent::Wheel)
            return Wheel(static_cast<QWheelEvent*>(event));
        // The background only: a control's own click is the control's, and the event
        // passed on from an ignoring control arrives at the client over that control.
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse
                ? watched == Client() && !Client()->childAt(menuEvent->pos())
                : watched == QApplication::focusWidget() || watched == Client()) {
            ShowZoomMenu(menuEvent->globalPos());
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

// true: the key was the window's and is used up.
bool TForm1::Key(QKeyEvent* event)
{
    const TKeyPress press = ToKeyPress(*event);
    const TKeyAction action = form_.Key(press, focusStops_.StopOf(QApplication::focusWidget()));
    if (action.What == TKeyAction::Kind::Pass)
        return false;
    // Claimed before any shortcut can take it; carried out on the key press itself.
    event->accept();
    return event->type() == QEvent::ShortcutOverride || CarryOut(action, press, form_, *this);
}

void TForm1::FocusStop(const TTabStop& stop, TFocusMove move)
{
    QWidget* target = focusStops_.ControlOf(stop);
    if (!target)
        return;
    if (move == TFocusMove::Chosen) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    target->setFocus(move == TFocusMove::Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureWidgetVisible(target);
}

void TForm1::ClickStop(const TTabStop& stop)
{
    QWidget* control = focusStops_.ControlOf(stop);
    if (control == Label11)
        Label11->Click();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
}

void TForm1::OpenMenu()
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* at = focus && focus->window() == this ? focus : Client();
    ShowZoomMenu(at->mapToGlobal(at->rect().center()));
}

void TForm1::ConnectHandlers()
{
    using Handler = void (TForm1::*)(QObject*);
    static constexpr Handler radioGroupClicks[] = {&TForm1::RadioGroup1Click, &TForm1::RadioGroup2Click,
                                                   &TForm1::RadioGroup3Click, &TForm1::RadioGroup4Click,
                                                   &TForm1::RadioGroup5Click, &TForm1::RadioGroup6Click};
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        TRadioGroup* group = radioGroups_[q];
        connect(group, &TRadioGroup::Click, this,
                Guarded(this, [this, group, click = radioGroupClicks[q]] { (this->*click)(group); }));
    }
    connect(Label11, &TLabel::Clicked, this, Guarded(this, [this] { Label11Click(Label11); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { BitBtn1Click(BitBtn1); }));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(Button1); }));
}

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
    if (view.Zoom != zoom_)
        ShowZoom(view);
    for (std::size_t q = 0; q < radioGroups_.size() && q < view.Blocks.size(); ++q) {
        const TBlockView& block = view.Blocks[q];
        TRadioGroup* group = radioGroups_[q];
        group->SetItemIndex(block.ItemIndex);
        if (block.Fill)
            group->SetColor(ToQColor(*block.Fill, palette()));
        // A screen reader speaks a block's name, not its description, on entering it.
        group->SetAccessibleTexts(ToQString(block.AccessibleName), ToQString(block.Description));
        if (block.Verdict)
            ShowVerdictMark(q, block);
    }
    Label11->SetCaption(ToQString(view.Tally));
    Panel1->SetFontColor(ToQColor(view.GradeColour, palette()));
    Panel1->SetCaption(ToQString(view.Grade));
    if (!view.Announcement.empty())
        announcer_->Announce(ToQString(view.Announcement));
}

// The marks are made at the first end of test: until then they have nothing to say,
// to the eye or to a screen reader.
void TForm1::ShowVerdictMark(std::size_t question, const TBlockView& block)
{
    TVerdictMark*& mark = verdictMarks_[question];
    if (!mark) {
        mark = new TVerdictMark(Client());
        Place(mark, Zoomed(block.Mark, zoom_));
    }
    mark->SetVerdict(*block.Verdict);
}

// Everything from the design's numbers at the new zoom; Qt scales the result by the
// screen's own factor. Answers, colours and captions stay as they are.
void TForm1::ShowZoom(const TFormView& view)
{
    zoom_ = view.Zoom;
    setFont(ToQFont(layout_.Font, zoom_));
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        radioGroups_[q]->SetZoom(zoom_);
        Place(radioGroups_[q], Zoomed(layout_.RadioGroups[q].Bounds, zoom_));
        if (verdictMarks_[q] && q < view.Blocks.size())
            Place(verdictMarks_[q], Zoomed(view.Blocks[q].Mark, zoom_));
    }
    for (const auto& [label, design] : {std::pair{Label1, &layout_.Label1}, std::pair{Label11, &layout_.Label11}}) {
        label->setFont(ToQFont(design->Font, zoom_));
        label->move(Zoomed(design->Bounds.Left, zoom_), Zoomed(design->Bounds.Top, zoom_));
        label->adjustSize();
    }
    Panel1->setFont(ToQFont(layout_.Panel1.Font, zoom_));
    Panel1->SetZoom(zoom_);
    Place(Panel1, Zoomed(layout_.Panel1.Bounds, zoom_));
    const int glyph = Zoomed(CancelGlyph.Size, zoom_);
    BitBtn1->setIconSize(QSize(glyph, glyph));
    Place(BitBtn1, Zoomed(layout_.BitBtn1.Bounds, zoom_));
    Place(Button1, Zoomed(layout_.Button1.Bounds, zoom_));

    FitContents(Zoomed(ContentExtent(layout_), zoom_));
    FitZoomed(zoom_);
    // The scroll range follows the client's new size only once its layout has run.
    focusInView_ = true;
    KeepFocusInView();
    QTimer::singleShot(0, this, [this] { KeepFocusInView(); });
}

void TForm1::KeepFocusInView()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this && focus != this)
        ensureWidgetVisible(focus);
}

bool TForm1::Wheel(QWheelEvent* event)
{
    const TFormView* view = form_.Wheel(event->angleDelta().y(), event->modifiers() & Qt::ControlModifier);
    if (!view)
        return false;
    event->accept();
    Show(*view);
    return true;
}

void TForm1::ShowZoomMenu(QPoint global)
{
    if (zoomMenu_)
        zoomMenu_->close();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ZoomMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TZoomMenuItem& item : ZoomMenuItems(zoom_)) {
        QAction* action = menu->addAction(ToQString(item.Words) + QLatin1Char('\t') + ToQString(item.Keys));
        action->setEnabled(item.Enabled);
        connect(action, &QAction::triggered, this,
                Guarded(this, [this, choose = item.Choose] { Show((form_.*choose)()); }));
    }
    zoomMenu_ = menu;
    menu->popup(global);
}
