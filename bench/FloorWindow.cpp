// The floor of the start-up benchmark: the quiz window's controls, texts, fonts,
// colours and geometry, built from plain Qt widgets with nothing behind them.
// Whatever a quiz program spends above this at start is its own doing.
//
// Usage: bench_floor [1|2] [theme|embedded]
//   1 or 2: which program's design to copy (1 if omitted); theme (the default):
//   the cancel glyph as the desktop's icon theme has it, the floor the programs
//   were first measured against; embedded: the programs' own cross, drawn.

#include "window/Appearance.h"
#include "window/CancelIcon.h"
#include "layout/CancelGlyph.h"
#include "layout/OptionCells.h"
#include "content/Quizzes.h"
#include "layout/TFormLayout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

#include <cstring>
#include <string_view>

namespace {

void Place(QWidget* widget, TBounds bounds)
{
    widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

QLabel* Label(const TLabelLayout& design, QWidget* client)
{
    auto* label = new QLabel(ToQString(design.Caption), client);
    label->setFont(ToQFont(design.Font));
    SetTextColour(label, ToQColor(design.Font.Color, client->palette()));
    if (design.Color)
        SetBackgroundColour(label, ToQColor(*design.Color, client->palette()));
    label->move(design.Bounds.Left, design.Bounds.Top);
    label->adjustSize();
    return label;
}

// Four options over the block's columns, column by column, rows sharing the
// height under the caption: the quiz window's arrangement.
void Options(const TQuestion& question, int columns, QGroupBox* block)
{
    const TBounds bounds{block->x(), block->y(), block->width(), block->height()};
    for (int i = 0; i < TQuestion::OptionCount; ++i) {
        auto* option = new QRadioButton(ToQString(question.Options[static_cast<std::size_t>(i)]), block);
        const TBounds cell = OptionCell(bounds, columns, TQuestion::OptionCount, block->fontMetrics().height(), i);
        option->setGeometry(cell.Left, cell.Top, cell.Width, cell.Height);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool second = argc > 1 && std::strcmp(argv[1], "2") == 0;
    const bool embeddedGlyph = argc > 2 && std::strcmp(argv[2], "embedded") == 0;
    const TQuiz& quiz = second ? Test2Quiz : Test1Quiz;
    const TFormLayout& layout = second ? Test2Layout : Test1Layout;

    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    QScrollArea window;
    window.setFrameShape(QFrame::NoFrame);
    window.setWidgetResizable(true);
    window.setWindowTitle(ToQString(layout.Caption));
    window.setFont(ToQFont(layout.Font));
    QPalette windowColour = window.palette();
    windowColour.setColor(QPalette::Window, ToQColor(layout.Color, window.palette()));
    window.setPalette(windowColour);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setWidget(client);
    window.move(layout.Window.Left, layout.Window.Top);
    window.resize(layout.Window.Width, layout.Window.Height);

    for (std::size_t q = 0; q < layout.RadioGroups.size() && q < quiz.Questions.size(); ++q) {
        auto* block = new QGroupBox(ToQString(quiz.Questions[q].Caption), client);
        Place(block, layout.RadioGroups[q].Bounds);
        Options(quiz.Questions[q], layout.RadioGroups[q].Columns, block);
        if (q == 0)
            Label(layout.Label1, client);
    }

    auto* panel = new QLabel(ToQString(layout.Panel1.Caption), client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(ToQFont(layout.Panel1.Font));
    SetTextColour(panel, ToQColor(layout.Panel1.Font.Color, window.palette()));
    SetBackgroundColour(panel, ToQColor(layout.Panel1.Color, window.palette()));
    Place(panel, layout.Panel1.Bounds);

    Label(layout.Label11, client);

    auto* cancel = new QPushButton(ToQString(layout.BitBtn1.Caption), client);
    if (embeddedGlyph) {
        cancel->setIcon(CancelIcon());
        cancel->setIconSize(QSize(CancelGlyph.Size, CancelGlyph.Size));
    } else {
        cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, cancel));
    }
    Place(cancel, layout.BitBtn1.Bounds);
    auto* finish = new QPushButton(ToQString(layout.Button1.Caption), client);
    Place(finish, layout.Button1.Bounds);

    const QRect extent = client->childrenRect();
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    cancel->setFocus();

    window.show();
    return QApplication::exec();
}
