#include "window/Unit1.h"

#include "window/AccessibleControls.h"
#include "form/Announcements.h"
#include "window/Appearance.h"
#include "window/HandlerGuard.h"
#include "form/SpokenText.h"
#include "window/TAnnouncement.h"
#include "window/TButton.h"
#include "window/TLabel.h"
#include "window/TPanel.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"
#include "window/TVerdictMark.h"

#include <QApplication>
#include <QShortcut>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

void Place(QWidget* control, TBounds bounds)
{
    control->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

}  // namespace

TForm1::TForm1(const TQuiz& quiz, const TFormLayout& layout)
    : TForm(layout.Window), layout_(layout), quizState_(quiz)
{
    InstallAccessibleControls();
    setWindowTitle(ToQString(layout.Caption));
    // The title bar says only "1"; a screen reader names the window as its heading does.
    setAccessibleName(ToQString(layout.Label1.Caption));
    setFont(ToQFont(layout.Font));
    CreateControls(quiz, layout);
    ShowDesktopColours();
    qApp->installEventFilter(this);
    FitContents();
    ConnectHandlers();
    BitBtn1->setFocus();
}

void TForm1::CreateControls(const TQuiz& quiz, const TFormLayout& layout)
{
    QWidget* client = Client();
    TRadioGroup** const named[] = {&RadioGroup1, &RadioGroup2, &RadioGroup3,
                                   &RadioGroup4, &RadioGroup5, &RadioGroup6};
    const std::size_t blocks = std::min({quiz.Questions.size(), layout.RadioGroups.size(), std::size(named)});

    const auto createRadioGroup = [&](std::size_t q) {
        const TQuestion& question = quiz.Questions[q];
        QStringList items;
        for (std::string_view option : question.Options)
            items << ToQString(option);
        auto* group = new TRadioGroup(ToQString(question.Caption), items, layout.RadioGroups[q].Columns, client);
        group->setObjectName(QStringLiteral("RadioGroup%1").arg(q + 1));
        group->setAccessibleName(ToQString(BlockName(question.Caption, nullptr)));
        for (int i = 0; i < group->OptionCount(); ++i)
            group->Option(i)->setAccessibleName(ToQString(SpokenText(question.Options[static_cast<std::size_t>(i)])));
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

    Panel1 = new TPanel(ToQString(layout.Panel1.Caption), client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(ToQFont(layout.Panel1.Font));
    Panel1->SetFontColor(ToQColor(layout.Panel1.Font.Colour, palette()));
    Place(Panel1, layout.Panel1.Bounds);

    Label11 = createLabel(layout.Label11, "Label11");
    // A Tab stop, so that the tally can be shown without a mouse; a click on it
    // leaves the focus where it was.
    Label11->setFocusPolicy(Qt::TabFocus);
    Label11->setAccessibleDescription(QStringLiteral("Пробел или Ввод показывает количество набранных баллов"));

    BitBtn1 = new TBitBtn(ToQString(layout.BitBtn1.Caption), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Place(BitBtn1, layout.BitBtn1.Bounds);

    Button1 = new TButton(ToQString(layout.Button1.Caption), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Place(Button1, layout.Button1.Bounds);

    announcement_ = new TAnnouncement(client);
    announcement_->setObjectName(QStringLiteral("Announcement"));
}

// Every designed colour that comes from the desktop, resolved anew: at creation and
// whenever the desktop's palette changes under the open window. The colours that
// the quiz gave (block verdicts, the grade's colour) are not the desktop's and stay.
void TForm1::ShowDesktopColours()
{
    setPalette(DesignPalette(QApplication::palette()));
    SetTextColour(this, ToQColor(layout_.Font.Colour, palette()));
    SetColor(ToQColor(layout_.Color, palette()));
    for (const auto& [label, design] : {std::pair{Label1, &layout_.Label1}, std::pair{Label11, &layout_.Label11}}) {
        SetTextColour(label, ToQColor(design->Font.Colour, palette()));
        if (design->Colour)
            label->SetColor(ToQColor(*design->Colour, palette()));
    }
    Panel1->SetColor(ToQColor(layout_.Panel1.Colour, palette()));
}

// The desktop's palette changing is told to the application object only.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        ShowDesktopColours();
    return TForm::eventFilter(watched, event);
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
    connect(Label11, &TLabel::Click, this, Guarded(this, [this] { Label11Click(Label11); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { BitBtn1Click(BitBtn1); }));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(Button1); }));

    // Escape anywhere in the window presses the cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, BitBtn1, &QAbstractButton::click);
}

void TForm1::RadioGroup1Click(QObject*) { ShowSelection(0); }
void TForm1::RadioGroup2Click(QObject*) { ShowSelection(1); }
void TForm1::RadioGroup3Click(QObject*) { ShowSelection(2); }
void TForm1::RadioGroup4Click(QObject*) { ShowSelection(3); }
void TForm1::RadioGroup5Click(QObject*) { ShowSelection(4); }
void TForm1::RadioGroup6Click(QObject*) { ShowSelection(5); }

void TForm1::ShowSelection(int question)
{
    quizState_.SelectOption(question, radioGroups_.at(static_cast<std::size_t>(question))->ItemIndex());
}

void TForm1::Label11Click(QObject*)
{
    const std::string tally = quizState_.TallyText();
    Label11->SetCaption(QString::fromStdString(tally));
    announcement_->Announce(ToQString(TallyAnnouncement(layout_.Label11.Caption, tally)));
}

void TForm1::Button1Click(QObject*)
{
    const TQuizResult result = quizState_.FinishTest();
    for (std::size_t q = 0; q < radioGroups_.size() && q < result.Correct.size(); ++q) {
        const bool correct = result.Correct[q];
        radioGroups_[q]->SetColor(ToQColor(correct ? clGreen : clRed, palette()));
        radioGroups_[q]->setAccessibleDescription(ToQString(VerdictWord(correct)));
        // A screen reader speaks a block's name, not its description, on entering it.
        radioGroups_[q]->setAccessibleName(ToQString(BlockName(radioGroups_[q]->Caption().toStdString(), &correct)));
        ShowVerdictMark(q, correct);
    }
    if (result.Band) {
        Panel1->SetFontColor(ToQColor(result.Band->Colour, palette()));
        Panel1->SetCaption(ToQString(result.Band->Text));
    }
    announcement_->Announce(ToQString(FinishAnnouncement(result)));
}

// The marks are made at the first end of test: until then they have nothing to say,
// to the eye or to a screen reader.
void TForm1::ShowVerdictMark(std::size_t question, bool correct)
{
    if (question >= verdictMarks_.size()) {
        const TRadioGroup* group = radioGroups_[question];
        auto* mark = new TVerdictMark(Client());
        mark->move(group->x() - TVerdictMark::Size - 4, group->y());
        verdictMarks_.push_back(mark);
    }
    verdictMarks_[question]->SetVerdict(correct);
}

void TForm1::BitBtn1Click(QObject*)
{
    quizState_.ResetTest();
    Panel1->SetCaption(QString());
    for (TRadioGroup* group : radioGroups_)
        group->SetItemIndex(-1);
    announcement_->Announce(ToQString(ResetAnnouncement()));
}

std::vector<int> TForm1::ItemIndexes() const
{
    std::vector<int> indexes;
    indexes.reserve(radioGroups_.size());
    for (const TRadioGroup* group : radioGroups_)
        indexes.push_back(group->ItemIndex());
    return indexes;
}

std::optional<TTabStop> TForm1::TabStopOf(const QWidget* widget) const
{
    for (std::size_t q = 0; q < radioGroups_.size(); ++q) {
        if (const int option = radioGroups_[q]->IndexOf(widget); option >= 0)
            return TTabStop{TFocusTarget::Option, static_cast<int>(q), option};
    }
    if (widget == Label11)
        return TTabStop{TFocusTarget::Label11};
    if (widget == BitBtn1)
        return TTabStop{TFocusTarget::BitBtn1};
    if (widget == Button1)
        return TTabStop{TFocusTarget::Button1};
    return std::nullopt;
}

QWidget* TForm1::WidgetOf(const TTabStop& stop) const
{
    switch (stop.Target) {
    case TFocusTarget::Option:
        return radioGroups_.at(static_cast<std::size_t>(stop.Block))->Option(stop.Option);
    case TFocusTarget::Label11:
        return Label11;
    case TFocusTarget::BitBtn1:
        return BitBtn1;
    case TFocusTarget::Button1:
        return Button1;
    }
    return BitBtn1;
}

bool TForm1::focusNextPrevChild(bool next)
{
    const std::optional<TTabStop> current = TabStopOf(QApplication::focusWidget());
    const std::vector<int> indexes = ItemIndexes();
    QWidget* target = WidgetOf(NextTabStop(indexes, current ? &*current : nullptr, next));
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureWidgetVisible(target);
    return true;
}
