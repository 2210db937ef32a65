/*
 * Checks the look of the two quiz windows in numbers: where controls and answer options stand,
 * which fonts and colours they start with, and that a smaller window scrolls instead of
 * rearranging itself. Expected values are written out in the _data functions, which Qt Test runs
 * before the test of the same name; that test then runs once per row and reads its columns with
 * QFETCH. The tests open a fresh window per run, so no state carries over, except
 * optionCellArithmetic, which calls the layout function directly without a window.
 */
#include "tests/window/WindowDriver.h"

#include "layout/OptionCells.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

namespace {

const QColor SkyBlue(0xA6, 0xCA, 0xF0);

// Qt Test finds the private slots through the meta-object, so a new test needs no registration
// beyond its declaration here. Q_OBJECT in a .cpp file is also why the .moc file is included at
// the end.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlBounds_data();
    void controlBounds();
    void optionCells_data();
    void optionCells();
    void optionCellArithmetic_data();
    void optionCellArithmetic();
    void optionTextsAreShownWhole_data();
    void optionTextsAreShownWhole();
    void fontsAreTheSubstituteFace_data();
    void fontsAreTheSubstituteFace();
    void labelsKeepTheirCornerAndFitTheirText_data();
    void labelsKeepTheirCornerAndFitTheirText();
    void startColours_data();
    void startColours();
    void shrinkingScrollsAndMovesNothing();
};

void LayoutTest::controlBounds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("bounds");
    // Builds the row's tag from the same two strings that fill the columns, so a failure names its
    // control, as in "Test1 Panel1". The braces below are x, y, width and height.
    const auto row = [](const char* program, const char* control, QRect bounds) {
        QTest::addRow("%s %s", program, control)
            << QString::fromLatin1(program) << QString::fromLatin1(control) << bounds;
    };
    // Blocks in both programs follow one another 7 px apart, which helps when changing a row:
    // RadioGroup1 ends at 64 + 89 = 153 and RadioGroup2 starts at 160.
    row("Test1", "RadioGroup1", {56, 64, 401, 89});
    row("Test1", "RadioGroup2", {56, 160, 401, 73});
    row("Test1", "RadioGroup3", {56, 240, 401, 73});
    row("Test1", "RadioGroup4", {56, 320, 401, 81});
    row("Test1", "RadioGroup5", {56, 408, 401, 81});
    row("Test1", "Panel1", {56, 616, 105, 33});
    row("Test1", "BitBtn1", {224, 616, 105, 33});
    row("Test1", "Button1", {392, 616, 105, 33});
    row("Test2", "RadioGroup1", {40, 72, 361, 81});
    row("Test2", "RadioGroup2", {40, 160, 361, 73});
    row("Test2", "RadioGroup3", {40, 240, 361, 65});
    row("Test2", "RadioGroup4", {40, 312, 361, 81});
    row("Test2", "RadioGroup5", {40, 400, 361, 81});
    row("Test2", "RadioGroup6", {40, 488, 361, 65});
    row("Test2", "Panel1", {24, 608, 169, 33});
    row("Test2", "BitBtn1", {224, 608, 105, 33});
    row("Test2", "Button1", {360, 608, 97, 33});
}

void LayoutTest::controlBounds()
{
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QRect, bounds);
    const auto form = OpenWindow(program);
    // Controls are looked up by object name, so renaming one breaks its rows. A missing name gives
    // null, and QVERIFY leaves the test before the pointer is used.
    QWidget* widget = form->Client()->findChild<QWidget*>(control);
    QVERIFY(widget);
    // mapTo adds up the offsets of all parents between the control and the form, so the rows hold
    // positions within the window, however deeply the control is nested.
    QCOMPARE(QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size()), bounds);
}

void LayoutTest::optionCells_data()
{
    QTest::addColumn<QString>("program");
    // Counted from 0, while the row names count from 1: "q1" is question 0.
    QTest::addColumn<int>("question");
    QTest::addColumn<QRect>("firstCell");
    // Liberation Sans at 11 px is 12 px from ascent to descent (10 + 2). Columns are
    // (W - 10) / Columns wide from x = 8; the two rows of each column share
    // H - 12 - 5 from y = 13, an odd pixel left over going half above.
    // 401 x 89, 2 columns: 391 / 2 = 195 wide; (89 - 17) / 2 = 36 high.
    QTest::newRow("Test1 q1") << "Test1" << 0 << QRect(8, 13, 195, 36);
    // 401 x 73, 3 columns: 391 / 3 = 130 wide; (73 - 17) / 2 = 28 high; third column empty.
    QTest::newRow("Test1 q2, three columns") << "Test1" << 1 << QRect(8, 13, 130, 28);
    // As high as the block before, but back to two columns: 195 wide and (73 - 17) / 2 = 28 high.
    QTest::newRow("Test1 q3") << "Test1" << 2 << QRect(8, 13, 195, 28);
    // 401 x 81: (81 - 17) / 2 = 32 high.
    QTest::newRow("Test1 q4") << "Test1" << 3 << QRect(8, 13, 195, 32);
    QTest::newRow("Test1 q5") << "Test1" << 4 << QRect(8, 13, 195, 32);
    // 361 wide, 2 columns: 351 / 2 = 175.
    QTest::newRow("Test2 q1") << "Test2" << 0 << QRect(8, 13, 175, 32);
    // 361 x 73, 3 columns: 351 / 3 = 117.
    QTest::newRow("Test2 q2, three columns") << "Test2" << 1 << QRect(8, 13, 117, 28);
    // 361 x 65: (65 - 17) / 2 = 24 high.
    QTest::newRow("Test2 q3") << "Test2" << 2 << QRect(8, 13, 175, 24);
    // 361 x 81, as in q1: 175 wide and (81 - 17) / 2 = 32 high.
    QTest::newRow("Test2 q4") << "Test2" << 3 << QRect(8, 13, 175, 32);
    QTest::newRow("Test2 q5") << "Test2" << 4 << QRect(8, 13, 175, 32);
    QTest::newRow("Test2 q6") << "Test2" << 5 << QRect(8, 13, 175, 24);
}

// Options 0 and 1 stand in the first column, 2 and 3 in the second.
void LayoutTest::optionCells()
{
    QFETCH(QString, program);
    QFETCH(int, question);
    QFETCH(QRect, firstCell);
    const auto form = OpenWindow(program);
    for (int option = 0; option < 4; ++option) {
        // Integer division gives the column and the remainder the row. In Test1 q1, option 3 is
        // one column and one row on, a step of (195, 36), so its cell starts at (8 + 195, 13 + 36)
        // = (203, 49).
        const QPoint step(option / 2 * firstCell.width(), option % 2 * firstCell.height());
        QCOMPARE(OptionOf(*form, question, option)->geometry(), firstCell.translated(step));
    }
}

// These rows reach cases the two programs don't have, such as a 13 px line or a single column. The
// first row starts at line height + 1 plus half of the pixels left over, rounded down: option 1 of
// the first case stands at 14 + 0 + 35 = 49, option 2 of the third at 14 + 1 + 2 x 15 = 45.
void LayoutTest::optionCellArithmetic_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("option");
    QTest::addColumn<QRect>("cell");
    // The designer's font was 13 px high: 89 - 13 - 5 = 71 = 2 x 35 + 1, the odd
    // pixel split as 0 above.
    QTest::newRow("odd pixel left over") << 89 << 2 << 13 << 1 << QRect(8, 49, 195, 35);
    // 90 - 13 - 5 = 72 = 2 x 36.
    QTest::newRow("nothing left over") << 90 << 2 << 13 << 1 << QRect(8, 50, 195, 36);
    // One column of four rows: 80 - 13 - 5 = 62 = 4 x 15 + 2, one pixel above.
    QTest::newRow("one column, two left over") << 80 << 1 << 13 << 2 << QRect(8, 45, 391, 15);
    // Four columns of one row: 391 / 4 = 97 wide, 62 high.
    QTest::newRow("four columns") << 80 << 4 << 13 << 3 << QRect(299, 14, 97, 62);
}

void LayoutTest::optionCellArithmetic()
{
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, lineHeight);
    QFETCH(int, option);
    QFETCH(QRect, cell);
    // The width of 401 and the four options are fixed here, so all rows share 401 - 10 = 391 px
    // for their columns. TBounds is unpacked into a QRect because QCOMPARE wants both sides of one
    // type and can then print them.
    const TBounds got = OptionCell({0, 0, 401, height}, columns, 4, lineHeight, option);
    QCOMPARE(QRect(got.Left, got.Top, got.Width, got.Height), cell);
}

void LayoutTest::optionTextsAreShownWhole_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Test1") << "Test1";
    QTest::newRow("Test2") << "Test2";
}

void LayoutTest::optionTextsAreShownWhole()
{
    QFETCH(QString, program);
    const auto form = OpenWindow(program);
    for (TRadioGroup* group : form->RadioGroups()) {
        // The caption has to leave 16 px of the block's width free: at most 385 px in Test1 and
        // 345 px in Test2. It is measured with the block's own font, so a wider substitute face
        // would fail here.
        QVERIFY2(group->fontMetrics().horizontalAdvance(group->Caption()) <= group->width() - 16,
                 qPrintable(group->Caption()));
        for (int i = 0; i < group->OptionCount(); ++i) {
            const TRadioOption* option = group->Option(i);
            // ShownText() is compared with the full text() to catch an option that had to shorten
            // its text; the tool tip must be empty as well.
            QCOMPARE(option->ShownText(), option->text());
            QVERIFY(option->toolTip().isEmpty());
        }
    }
}

void LayoutTest::fontsAreTheSubstituteFace_data()
{
    // One control stands for each kind of font in the window; sizes are in pixels, so they don't
    // depend on the screen's resolution in dpi.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("a block, the window's default") << "RadioGroup1" << 11 << false;
    QTest::newRow("heading") << "Label1" << 24 << true;
    QTest::newRow("tally line") << "Label11" << 13 << false;
    QTest::newRow("grade panel") << "Panel1" << 13 << true;
    QTest::newRow("button, the window's default") << "Button1" << 11 << false;
}

void LayoutTest::fontsAreTheSubstituteFace()
{
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    QWidget* widget = form->Client()->findChild<QWidget*>(control);
    QVERIFY(widget);
    // QFontInfo describes the font that was really matched, whereas the widget's QFont holds the
    // request and would look right even with the face not installed.
    const QFontInfo face(widget->font());
    // A missing font package shows here as some fallback family.
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), pixelSize);
    QCOMPARE(face.bold(), bold);
}

void LayoutTest::labelsKeepTheirCornerAndFitTheirText_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label");
    // The label's top left corner within its parent, as pos() reports it.
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("Test1 heading") << "Test1"
                                   << "Label1" << QPoint(64, 16);
    QTest::newRow("Test1 tally line") << "Test1"
                                      << "Label11" << QPoint(152, 560);
    QTest::newRow("Test2 heading") << "Test2"
                                   << "Label1" << QPoint(144, 16);
    QTest::newRow("Test2 tally line") << "Test2"
                                      << "Label11" << QPoint(96, 576);
}

void LayoutTest::labelsKeepTheirCornerAndFitTheirText()
{
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QPoint, corner);
    const auto form = OpenWindow(program);
    auto* widget = form->Client()->findChild<TLabel*>(label);
    QVERIFY(widget);
    // Taken once and used for both checks, which holds as long as a click changes the caption and
    // not the font.
    const QFontMetrics metrics = widget->fontMetrics();
    // The text's own width, give or take the pixel its bounding box may overhang.
    const auto fitsText = [&] {
        // Evaluated anew at each call, so after the click it measures the new caption against the
        // new width.
        return qAbs(widget->width() - metrics.horizontalAdvance(widget->Caption())) <= 1
            && widget->height() == metrics.height();
    };
    QCOMPARE(widget->pos(), corner);
    QVERIFY(fitsText());

    // The two heading rows end here. For the tally line the label must shrink to its one digit
    // with the top left corner staying put; nothing has been answered, hence "0".
    if (widget == form->Label11) {
        Click(widget);  // the long line becomes "0"
        QCOMPARE(widget->Caption(), QStringLiteral("0"));
        QCOMPARE(widget->pos(), corner);
        QVERIFY(fitsText());
    }
}

void LayoutTest::startColours_data()
{
    QTest::addColumn<QString>("program");
    // False means that the window has the palette's button colour, which depends on the style and
    // so can't be a constant in the row.
    QTest::addColumn<bool>("skyBlueWindow");
    QTest::addColumn<QColor>("tallyBackground");
    QTest::newRow("Test1") << "Test1" << true << SkyBlue;
    QTest::newRow("Test2") << "Test2" << false << QColor(Qt::white);
}

void LayoutTest::startColours()
{
    QFETCH(QString, program);
    QFETCH(bool, skyBlueWindow);
    QFETCH(QColor, tallyBackground);
    const auto form = OpenWindow(program);
    const QColor buttonFace = form->palette().color(QPalette::Button);
    const QColor window = skyBlueWindow ? SkyBlue : buttonFace;

    // Backgrounds are read from rendered pixels. Text colours come from the palette or FontColor()
    // instead, since a pixel of a letter may be a blend with its background.
    QCOMPARE(PixelOf(form->Client(), {2, 2}), window);
    // A block shows the window's colour until the end of a test.
    QCOMPARE(PixelOf(form->RadioGroup1, {2, 2}), window);
    QCOMPARE(PixelOf(form->Panel1, {3, 3}), buttonFace);
    QCOMPARE(form->Panel1->FontColor(), QColor(0x00, 0x00, 0x80));
    QCOMPARE(form->Panel1->Caption(), QStringLiteral("Оценка"));
    QCOMPARE(PixelOf(form->Label11, {0, 0}), tallyBackground);
    QCOMPARE(form->Label11->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), form->palette().color(QPalette::WindowText));
    QCOMPARE(form->windowTitle(), QString::fromLatin1(program == QLatin1String("Test1") ? "1" : "2"));
}

// Button1 reaches to x = 392 + 105 = 497 and y = 616 + 33 = 649, so at 300 x 300 both scroll bars
// are needed and at 900 x 900 it fits again. geometry() is relative to the parent, so it stays
// equal while the content scrolls and changes only if the button is really moved or resized.
void LayoutTest::shrinkingScrollsAndMovesNothing()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    const QRect before = form->Button1->geometry();
    form->resize(300, 300);
    // The bars may appear only after further events have been handled, so QTRY_VERIFY keeps the
    // event loop running until the condition holds or time runs out.
    QTRY_VERIFY(form->verticalScrollBar()->isVisible());
    QVERIFY(form->horizontalScrollBar()->isVisible());
    QCOMPARE(form->Button1->geometry(), before);

    form->resize(900, 900);
    QTRY_VERIFY(!form->verticalScrollBar()->isVisible());
    QCOMPARE(form->Button1->geometry(), before);
}

}  // namespace

// The class has no name outside this file, so this function is the way to get at it; the caller
// owns the object.
std::unique_ptr<QObject> CreateLayoutTest() { return std::make_unique<LayoutTest>(); }

#include "LayoutTest.moc"
