// The floor of the start-up benchmark: the quiz window's controls, texts, fonts,
// colours and geometry, built from plain Qt widgets with nothing behind them.
// Whatever a quiz program spends above this at start is its own doing.
//
// Usage: bench_floor [1|2]   (which program's design to copy; 1 if omitted)

#include "Quizzes.h"
#include "TFormLayout.h"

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

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont Font(const TFontSpec& spec)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(spec.PixelHeight);
    font.setBold(spec.Bold);
    return font;
}

QColor Colour(TColor colour, const QPalette& desktop)
{
    switch (colour.System) {
    case TSystemColour::BtnFace:
        return desktop.color(QPalette::Button);
    case TSystemColour::WindowText:
        return desktop.color(QPalette::WindowText);
    case TSystemColour::None:
        break;
    }
    return QColor::fromRgb(colour.Rgb);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette own = widget->palette();
    own.setColor(role, colour);
    widget->setPalette(own);
}

void Place(QWidget* widget, TBounds bounds)
{
    widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

QLabel* Label(const TLabelLayout& design, QWidget* client)
{
    auto* label = new QLabel(Text(design.Caption), client);
    label->setFont(Font(design.Font));
    SetColour(label, QPalette::WindowText, Colour(design.Font.Colour, client->palette()));
    if (design.Colour) {
        SetColour(label, QPalette::Window, Colour(*design.Colour, client->palette()));
        label->setAutoFillBackground(true);
    }
    label->move(design.Bounds.Left, design.Bounds.Top);
    label->adjustSize();
    return label;
}

// Four options over the block's columns, column by column, rows sharing the
// height under the caption: the quiz window's arrangement.
void Options(const TQuestion& question, int columns, QGroupBox* block)
{
    const int lineHeight = block->fontMetrics().height();
    const int rows = (4 + columns - 1) / columns;
    const int columnWidth = (block->width() - 10) / columns;
    const int freeHeight = block->height() - lineHeight - 5;
    const int rowHeight = freeHeight / rows;
    const int firstRowTop = lineHeight + 1 + (freeHeight - rowHeight * rows) / 2;
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(Text(question.Options[static_cast<std::size_t>(i)]), block);
        option->setGeometry(i / rows * columnWidth + 8, firstRowTop + i % rows * rowHeight, columnWidth, rowHeight);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool second = argc > 1 && std::strcmp(argv[1], "2") == 0;
    const TQuiz& quiz = second ? Test2Quiz : Test1Quiz;
    const TFormLayout& layout = second ? Test2Layout : Test1Layout;

    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    QScrollArea window;
    window.setFrameShape(QFrame::NoFrame);
    window.setWidgetResizable(true);
    window.setWindowTitle(Text(layout.Caption));
    window.setFont(Font(layout.Font));
    SetColour(&window, QPalette::Window, Colour(layout.Color, window.palette()));
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    window.setWidget(client);
    window.move(layout.Window.Left, layout.Window.Top);
    window.resize(layout.Window.Width, layout.Window.Height);

    for (std::size_t q = 0; q < layout.RadioGroups.size() && q < quiz.Questions.size(); ++q) {
        auto* block = new QGroupBox(Text(quiz.Questions[q].Caption), client);
        Place(block, layout.RadioGroups[q].Bounds);
        Options(quiz.Questions[q], layout.RadioGroups[q].Columns, block);
        if (q == 0)
            Label(layout.Label1, client);
    }

    auto* panel = new QLabel(Text(layout.Panel1.Caption), client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(Font(layout.Panel1.Font));
    SetColour(panel, QPalette::WindowText, Colour(layout.Panel1.Font.Colour, window.palette()));
    SetColour(panel, QPalette::Window, Colour(layout.Panel1.Colour, window.palette()));
    panel->setAutoFillBackground(true);
    Place(panel, layout.Panel1.Bounds);

    Label(layout.Label11, client);

    auto* cancel = new QPushButton(Text(layout.BitBtn1.Caption), client);
    cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, cancel));
    Place(cancel, layout.BitBtn1.Bounds);
    auto* finish = new QPushButton(Text(layout.Button1.Caption), client);
    Place(finish, layout.Button1.Bounds);

    const QRect extent = client->childrenRect();
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    cancel->setFocus();

    window.show();
    return QApplication::exec();
}
