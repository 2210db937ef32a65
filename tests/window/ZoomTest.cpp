// The whole window made larger for a learner who sees poorly: by keys, by Ctrl with
// the wheel and by the background's context menu.

#include "tests/QtTestCompat.h"
#include "tests/window/WindowDriver.h"

#include "form/Words.h"
#include "layout/Zoom.h"
#include "window/Appearance.h"
#include "window/TAnnouncer.h"
#include "window/QtCompat.h"
#include "tests/ExpectedPlaces.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <tuple>

namespace {

using Keys = QVector<TKeyChord>;

// QRect keeps left, top, width and height, so the numbers pass over unchanged; its right() and
// bottom() then name the last pixel inside, one less than left plus width or top plus height.
QRect ToQRect(TBounds bounds) { return {bounds.Left, bounds.Top, bounds.Width, bounds.Height}; }

// Every control's rectangle and font, by name, in client coordinates.
QStringList Geometry(const TForm1& form)
{
    QStringList shown;
    // findChildren goes through all descendants, so options inside a block are listed as well as
    // the block. The order is that of the object tree: two lists are equal only if the same
    // controls exist in the same order.
    for (const QWidget* control : form.Client()->findChildren<QWidget*>()) {
        const QRect at(control->mapTo(form.Client(), QPoint(0, 0)), control->size());
        shown << QStringLiteral("%1 %2,%3 %4x%5 %6px")
                     .arg(control->objectName())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(control->font().pixelSize());
    }
    shown << QStringLiteral("window %1x%2 client %3x%4")
                 .arg(form.width())
                 .arg(form.height())
                 .arg(form.Client()->width())
                 .arg(form.Client()->height());
    return shown;
}

// What the learner's answers and the test's results show.
QStringList Results(const TForm1& form)
{
    QStringList shown;
    for (std::size_t q = 0; q < form.RadioGroups().size(); ++q) {
        const TRadioGroup* group = form.RadioGroups()[q];
        // A question may have no mark, and the null is recorded as "none"; a mark that appears or
        // vanishes therefore changes the list just as a changed answer does.
        const TVerdictMark* mark = form.VerdictMark(static_cast<int>(q));
        shown << QStringLiteral("%1 %2 %3")
                     .arg(group->ItemIndex())
                     .arg(group->Color().name())
                     .arg(mark ? (mark->Correct() ? "tick" : "cross") : "none");
    }
    shown << form.Label11->Caption() << form.Panel1->Caption() << form.Panel1->FontColor().name()
          << form.Panel1->palette().color(QPalette::Window).name() << form.Color().name();
    return shown;
}

// mapTo adds up the offsets of all parents up to the client, which makes rectangles of nested
// controls comparable with the design's. The control must be a descendant of the client and not
// null.
QRect InClient(const TForm1& form, const QWidget* control)
{
    return {control->mapTo(form.Client(), QPoint(0, 0)), control->size()};
}

// The design's rectangle at `zoom`, within a pixel for every zoom step taken on
// the way, as fonts of whole pixels round.
bool ZoomedWithin(QRect shown, TBounds design, int zoom)
{
    // The expected rectangle is scaled straight from the design and not from the previous step.
    // Left, top, width and height may each be off by one, so a right or bottom edge may be off by
    // two.
    const QRect expected = ToQRect(Zoomed(design, zoom));
    return std::abs(shown.left() - expected.left()) <= 1 && std::abs(shown.top() - expected.top()) <= 1
        && std::abs(shown.width() - expected.width()) <= 1 && std::abs(shown.height() - expected.height()) <= 1;
}

// A real press in the window at a client point, scrolled into view first; Qt finds
// the control under it.
void ClickClientAt(TForm1& form, QPoint client, Qt::MouseButton button = Qt::LeftButton)
{
    // Scrolling comes first because mapTo depends on the scroll position: a point mapped before it
    // would be stale. The press goes to the window's handle and not to a widget, so a control
    // lying over the point receives it, as it would from a real mouse.
    form.ensureVisible(client.x(), client.y(), 2, 2);
    QTest::mouseClick(form.windowHandle(), button, Qt::NoModifier, form.Client()->mapTo(&form, client));
}

// Ctrl with the wheel turned by `angle` eighths of a degree over the middle of block 1.
void Wheel(TForm1& form, int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    // The event is sent to an option and not to the form, so these tests also need a turn over a
    // child control to reach the window's zoom.
    QWidget* under = OptionOf(form, 0, 0);
    // The local and the global position must name the same point, hence one centre used for both.
    // The turn is given only as an angle; the pixel delta stays null, as with an ordinary mouse
    // wheel.
    const QPointF at = QRectF(under->rect()).center();
    QWheelEvent wheel(at, under->mapToGlobal(QPoint()) + at, QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
}

QStringList MenuItems(const QMenu* menu)
{
    QStringList items;
    // The text holds the shortcut too, after a tab, and a disabled item gets a prefix, so one
    // comparison covers wording, order, shortcuts and state.
    for (const QAction* action : menu->actions())
        items << (action->isEnabled() ? "" : "(disabled) ") + action->text();
    return items;
}

void ChooseMenuItem(QMenu* menu, int item)
{
    // `item` counts from zero through the menu's actions. The click lands on the action's
    // rectangle, which is known only once the menu is laid out, so callers wait until the menu is
    // visible.
    QAction* action = menu->actions().at(item);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

QString Item(std::string_view words, std::string_view keys)
{
    // QMenu shows what follows a tab in an action's text as the shortcut column, so the expected
    // text needs the tab as well.
    return ToQString(words) + QLatin1Char('\t') + ToQString(keys);
}

int DevicePixelsPerLine(const QWidget* widget, int zoom)
{
    // A line is one design pixel, scaled by the zoom and the screen's ratio, then rounded to a
    // whole device pixel. At ratio 1, 150% gives 1.5 and so 2, and 200% gives 2 as well; the lower
    // bound keeps a line from vanishing.
    return std::max(1, static_cast<int>(std::lround(widget->devicePixelRatioF() * zoom / 100.0)));
}

int RunLength(const QImage& image, QPoint from, int dx, int dy)
{
    // Counts pixels of the starting colour, the first included, until the colour changes or the
    // image ends. `from` must lie inside the image, and dx and dy must not both be zero, or the
    // walk would never leave its first pixel.
    const QRgb colour = image.pixel(from);
    int length = 0;
    for (QPoint at = from; image.valid(at) && image.pixel(at) == colour; at += QPoint(dx, dy))
        ++length;
    return length;
}

// Qt Test runs each slot once per row of the slot with the same name and _data, or once if there
// is none. Column names and types there must match the QFETCH lines. Each test opens its own
// window, so zoom, answers and focus never carry over.
class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void controlsScaleFromTheDesign_data();
    void controlsScaleFromTheDesign();
    void framesAndBevelOnWholeDevicePixels_data();
    void framesAndBevelOnWholeDevicePixels();
    void clickAtTheScaledPositionSelects_data();
    void clickAtTheScaledPositionSelects();
    void ctrlZeroRestoresTheDesignExactly_data();
    void ctrlZeroRestoresTheDesignExactly();
    void ctrlWheel_data();
    void ctrlWheel();
    void contextMenu_data();
    void contextMenu();
    void menuKeysOpenTheMenuWhereverTheFocusIs_data();
    void menuKeysOpenTheMenuWhereverTheFocusIs();
    void rightClickOnAControlOpensNothing();
    void answersColoursTallyAndGradeStay_data();
    void answersColoursTallyAndGradeStay();
    void windowGrowsAndShrinksWithinTheScreen();
    void focusedControlStaysInView();
    void arrowsBringTheChosenOptionIntoView();
};

void ZoomTest::keys_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("said");  // the last announcement; empty: none
    const auto ctrl = [](Qt::Key key) { return TKeyChord(Qt::ControlModifier, key); };
    // Qt marks keypad keys with a modifier of their own, so a shortcut compared with Ctrl alone
    // would miss them.
    const auto keypad = [](Qt::Key key) { return TKeyChord(Qt::ControlModifier | Qt::KeypadModifier, key); };
    QTest::newRow("Ctrl+Plus") << Keys{ctrl(Qt::Key_Plus)} << 125 << "Масштаб 125%";
    QTest::newRow("Ctrl+Equal") << Keys{ctrl(Qt::Key_Equal)} << 125 << "Масштаб 125%";
    QTest::newRow("Ctrl+keypad plus") << Keys{keypad(Qt::Key_Plus)} << 125 << "Масштаб 125%";
    // On many keyboards plus is typed with Shift, so the event carries Shift beside Ctrl and must
    // still enlarge.
    QTest::newRow("Ctrl+Shift+Plus") << Keys{TKeyChord(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Plus)} << 125
                                     << "Масштаб 125%";
    QTest::newRow("Ctrl+Plus four times") << Keys(4, ctrl(Qt::Key_Plus)) << 200 << "Масштаб 200%";
    // Six presses climb 125, 150, 175, 200, 250, 300; the other three find no larger step, and the
    // last announcement is still the one for 300%.
    QTest::newRow("past the top") << Keys(9, ctrl(Qt::Key_Plus)) << 300 << "Масштаб 300%";
    // The design's size is the smallest step, so nothing changes and nothing is announced.
    QTest::newRow("Ctrl+Minus at the design's size") << Keys{ctrl(Qt::Key_Minus)} << 100 << "";
    QTest::newRow("up two, keypad minus")
        << Keys{ctrl(Qt::Key_Plus), ctrl(Qt::Key_Plus), keypad(Qt::Key_Minus)} << 125 << "Масштаб 125%";
    QTest::newRow("up three, Ctrl+0") << Keys{ctrl(Qt::Key_Plus), ctrl(Qt::Key_Plus), ctrl(Qt::Key_Plus),
                                              ctrl(Qt::Key_0)}
                                      << 100 << "Масштаб 100%";
    QTest::newRow("up one, Ctrl+keypad 0") << Keys{ctrl(Qt::Key_Plus), keypad(Qt::Key_0)} << 100 << "Масштаб 100%";
    QTest::newRow("plus, minus and zero without Ctrl")
        << Keys{TKeyChord(Qt::Key_Plus), TKeyChord(Qt::Key_Minus), TKeyChord(Qt::Key_0)} << 100 << "";
    // Alt held with Ctrl makes it another chord, which must leave the zoom alone.
    QTest::newRow("Alt+Ctrl+Plus") << Keys{TKeyChord(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Plus)} << 100 << "";
}

// The focus stays where the learner left it, and a screen reader hears the new size.
void ZoomTest::keys()
{
    QFETCH(Keys, keys);
    QFETCH(int, zoom);
    QFETCH(QString, said);
    for (const QString program : {"Test1", "Test2"}) {
        // A new window for each program starts at 100% with no announcement, which the expected
        // zoom and message both count on.
        const auto form = OpenWindow(program);
        QWidget* focus = QApplication::focusWidget();
        for (const TKeyChord key : keys)
            PressKey(key.key(), key.keyboardModifiers());
        QCOMPARE(form->Zoom(), zoom);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(form->Announcer()->Message(), said);
        const Program chosen = ProgramNamed(program);
        QVERIFY(ZoomedWithin(InClient(*form, form->RadioGroup1), chosen.Layout->RadioGroups[0].Bounds, zoom));
    }
}

void ZoomTest::controlsScaleFromTheDesign_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("glyph");  // the cancel cross's square
    for (const char* program : {"Test1", "Test2"}) {
        // The square is 11 pixels times the zoom, halves rounded up: 13.75 gives 14 at 125%, 16.5
        // gives 17 at 150%, 19.25 gives 19 at 175% and 27.5 gives 28 at 250%.
        for (const auto& [zoom, glyph] :
             {std::pair{100, 11}, std::pair{125, 14}, std::pair{150, 17}, std::pair{175, 19}, std::pair{200, 22},
              std::pair{250, 28}, std::pair{300, 33}})
            QTest::addRow("%s %d%%", program, zoom) << QString::fromLatin1(program) << zoom << glyph;
    }
}

void ZoomTest::controlsScaleFromTheDesign()
{
    QFETCH(QString, program);
    QFETCH(int, zoom);
    QFETCH(int, glyph);
    const TFormLayout& layout = *ProgramNamed(program).Layout;
    const auto form = OpenWindow(program);
    ZoomWithKeys(zoom);
    QCOMPARE(form->Zoom(), zoom);
    // Ends the test once the window is zoomed, so the marks have to take their places at the
    // larger size. The loop below passes each mark to InClient, which needs it to exist.
    Click(form->Button1);

    const std::string programName = program.toStdString();
    // A control without an expected place yields an empty rectangle, so the comparison fails with
    // both values shown and no empty optional is read.
    const auto expected = [&](const QString& control) {
        const std::optional<TBounds> place = ExpectedPlace(programName, zoom, control.toStdString());
        return place ? ToQRect(*place) : QRect();
    };
    // Grows to the union of the blocks, the panel and the buttons; an empty QRect adds nothing to
    // a union, so the first block sets it.
    QRect reach;
    for (std::size_t q = 0; q < form->RadioGroups().size(); ++q) {
        const TRadioGroup* group = form->RadioGroups()[q];
        QCOMPARE(InClient(*form, group), expected(QStringLiteral("RadioGroup%1").arg(q + 1)));
        QCOMPARE(group->font().pixelSize(), Zoomed(layout.Font.PixelHeight, zoom));
        for (int i = 0; i < group->OptionCount(); ++i) {
            // The expected tables count questions and options from one, the form from zero, hence
            // the two additions. A cell is measured from its block's corner, as geometry() is from
            // the parent's.
            const std::optional<TBounds> cell = ExpectedCell(programName, "qt", zoom, static_cast<int>(q) + 1, i + 1);
            QVERIFY(cell);
            QCOMPARE(group->Option(i)->geometry(), ToQRect(*cell));
        }
        QCOMPARE(InClient(*form, form->VerdictMark(static_cast<int>(q))),
                 expected(QStringLiteral("VerdictMark%1").arg(q + 1)));
        reach |= InClient(*form, group);
    }
    for (const auto& [control, name] : {std::pair<QWidget*, const char*>{form->Panel1, "Panel1"},
                                        {form->BitBtn1, "BitBtn1"},
                                        {form->Button1, "Button1"}}) {
        QCOMPARE(InClient(*form, control), expected(QLatin1String(name)));
        reach |= InClient(*form, control);
    }
    QCOMPARE(form->BitBtn1->iconSize(), QSize(glyph, glyph));
    // Labels are held to their corner and font height only; their width and height are not
    // compared.
    for (const auto& [label, design, name] :
         {std::tuple{form->Label1, &layout.Label1, "Label1"}, std::tuple{form->Label11, &layout.Label11, "Label11"}}) {
        QCOMPARE(InClient(*form, label).topLeft(), expected(QLatin1String(name)).topLeft());
        QCOMPARE(label->font().pixelSize(), Zoomed(design->Font.PixelHeight, zoom));
    }
    QCOMPARE(form->Panel1->font().pixelSize(), Zoomed(layout.Panel1.Font.PixelHeight, zoom));
    // Everything can be scrolled to.
    QVERIFY(form->Client()->width() >= reach.right() + 1);
    // bottom() is the last row inside: a control at 10 with height 20 has bottom 29 and needs a
    // client at least 30 high.
    QVERIFY(form->Client()->height() >= reach.bottom() + 1);
}

void ZoomTest::framesAndBevelOnWholeDevicePixels_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoom");
    for (const char* program : {"Test1", "Test2"}) {
        // At a pixel ratio of 1 a line is a fraction of a pixel at 150% and whole at 200%, so both
        // the rounded and the exact case are drawn.
        for (const int zoom : {150, 200})
            QTest::addRow("%s %d%%", program, zoom) << QString::fromLatin1(program) << zoom;
    }
}

// As at the design's size: a coloured block ends in its frame lines, the panel's
// bevel is even, both in whole device pixels, and the grade word keeps its
// designed clipping inside the bevel.
void ZoomTest::framesAndBevelOnWholeDevicePixels()
{
    QFETCH(QString, program);
    QFETCH(int, zoom);
    const auto form = OpenWindow(program);
    // Only three questions are answered, so the loop over the blocks meets answered and unanswered
    // ones.
    for (const auto& [q, option] : {std::pair{0, 3}, std::pair{1, 1}, std::pair{2, 2}})
        ClickOption(*form, q, option);
    ZoomWithKeys(zoom);
    Click(form->Button1);

    for (TRadioGroup* group : form->RadioGroups()) {
        // grab() draws at the screen's pixel ratio, so the image is measured in device pixels, not
        // the widget's units. RGB32 has no transparency, which lets pixel values be compared
        // directly with those of QColor.
        const QImage image = group->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int line = DevicePixelsPerLine(group, zoom);
        // Two frame lines lie along the bottom edge, and this sample sits beyond them: with lines
        // of 2 pixels they fill the last 4 rows, and the sample is 6 rows above the last one.
        const QRgb fill = image.pixel(image.width() / 2, image.height() - 3 * line - 1);
        QCOMPARE(QColor(fill), group->Color());
        const QPoint right(image.width() - 1, image.height() / 2 + line * 4);
        const QPoint bottom(image.width() / 2, image.height() - 1);
        // Walks inward from the right and the bottom edge. With lines of 2 pixels, pixels 0 and 1
        // are the outer line, 2 and 3 the inner one, and pixel 4 must be the fill. The exact run
        // lengths also prove that neighbouring lines differ in colour, or the first run would be
        // longer.
        for (const auto& [edge, dx, dy] : {std::tuple{right, -1, 0}, std::tuple{bottom, 0, -1}}) {
            QCOMPARE(RunLength(image, edge, dx, dy), line);
            QCOMPARE(RunLength(image, edge + QPoint(dx, dy) * line, dx, dy), line);
            QCOMPARE(image.pixel(edge + QPoint(dx, dy) * 2 * line), fill);
        }
    }

    TPanel* panel = form->Panel1;
    const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int line = DevicePixelsPerLine(panel, zoom);
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    // midX is four lines in, beyond the left bevel's single line, so the walks down and up from it
    // cross only the top or the bottom bevel.
    const int midX = 4 * line, midY = image.height() / 2;
    // Light on the left and top, dark on the right and bottom, each walked inward from its edge. A
    // bevel thicker on one side than on another fails on the run length.
    for (const auto& [from, dx, dy, colour] :
         {std::tuple{QPoint(0, midY), 1, 0, light}, std::tuple{QPoint(midX, 0), 0, 1, light},
          std::tuple{QPoint(image.width() - 1, midY), -1, 0, dark},
          std::tuple{QPoint(midX, image.height() - 1), 0, -1, dark}}) {
        QCOMPARE(image.pixel(from), colour);
        QCOMPARE(RunLength(image, from, dx, dy), line);
    }
    // Test1's grade is wider than its panel at every size; the text reaches the bevel
    // on both sides and stops inside it.
    if (program == QLatin1String("Test1")) {
        // Guards the checks below: if the grade fitted its panel, reaching both sides would say
        // nothing about clipping. Both widths are in the widget's own units, so the pixel ratio
        // plays no part.
        QVERIFY(panel->fontMetrics().horizontalAdvance(panel->Caption()) > panel->width());
        const QRgb face = panel->palette().color(QPalette::Window).rgb();
        // A band a few pixels wide: a single column may fall between two letters.
        for (const int x : {line, image.width() - 1 - line - 4 * line}) {
            // With lines of 2 pixels and an image 100 wide, the bands are columns 2 to 9 and 89 to
            // 96, both inside the bevel. Rows on the bevel are left out too, since its colours
            // would count as text.
            bool text = false;
            for (int y = line; y < image.height() - line; ++y) {
                for (int dx = 0; dx < 4 * line; ++dx)
                    text = text || image.pixel(x + dx, y) != face;
            }
            QVERIFY2(text, "the grade is clipped at the bevel, not before it");
        }
    }
}

void ZoomTest::clickAtTheScaledPositionSelects_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("option");
    // Row names count questions and options from one, the columns from zero: q1 o4 is question 0,
    // option 3.
    QTest::newRow("Test1 200% q1 o4") << "Test1" << 200 << 0 << 3;
    QTest::newRow("Test1 150% q5 o2") << "Test1" << 150 << 4 << 1;
    QTest::newRow("Test2 200% q6 o3") << "Test2" << 200 << 5 << 2;
    QTest::newRow("Test2 300% q2 o3, third column empty") << "Test2" << 300 << 1 << 2;
}

// The middle of the option's designed cell, zoomed, lies on that option.
void ZoomTest::clickAtTheScaledPositionSelects()
{
    QFETCH(QString, program);
    QFETCH(int, zoom);
    QFETCH(int, question);
    QFETCH(int, option);
    const TFormLayout& layout = *ProgramNamed(program).Layout;
    const auto form = OpenWindow(program);
    ZoomWithKeys(zoom);
    const TRadioGroupLayout& design = layout.RadioGroups[static_cast<std::size_t>(question)];
    const std::optional<TBounds> designed = ExpectedCell(program.toStdString(), "qt", 100, question + 1, option + 1);
    QVERIFY(designed);
    const TBounds cell = *designed;
    // The cell is relative to its block, so the block's corner is added before scaling. Size is
    // irrelevant for a point and stays zero.
    const TBounds middle{design.Bounds.Left + cell.Left + cell.Width / 2,
                         design.Bounds.Top + cell.Top + cell.Height / 2, 0, 0};
    // The point comes from the design and is never read back from the zoomed option, so an option
    // drawn in the wrong place is missed by the click.
    const TBounds at = Zoomed(middle, zoom);
    ClickClientAt(*form, {at.Left, at.Top});
    QCOMPARE(form->RadioGroups()[static_cast<std::size_t>(question)]->ItemIndex(), option);
    // The block on screen and the quiz state keep the answer separately, so both are checked.
    QCOMPARE(form->QuizState().Selection(question), option);
}

void ZoomTest::ctrlZeroRestoresTheDesignExactly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("finished");
    QTest::newRow("Test1") << "Test1" << false;
    QTest::newRow("Test1 after the end of test") << "Test1" << true;
    QTest::newRow("Test2 after the end of test") << "Test2" << true;
}

void ZoomTest::ctrlZeroRestoresTheDesignExactly()
{
    QFETCH(QString, program);
    QFETCH(bool, finished);
    const auto form = OpenWindow(program);
    if (finished)
        Click(form->Button1);
    // Taken after the test may have ended, so whatever that adds to the window is part of what
    // Ctrl+0 must restore.
    const QStringList designed = Geometry(*form);
    const QPoint position = form->pos();
    for (const int zoom : {200, 300}) {
        ZoomWithKeys(zoom);
        // Without this the comparison below would also pass if the keys had done nothing.
        QVERIFY(Geometry(*form) != designed);
        PressKey(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), NormalZoom);
        // The window system may apply a new window size later, so the comparison is retried until
        // it holds or times out. The next round relies on this reset, as ZoomWithKeys starts from
        // the design's size.
        QTRY_COMPARE(Geometry(*form), designed);
        QCOMPARE(form->pos(), position);
    }
}

void ZoomTest::ctrlWheel_data()
{
    QTest::addColumn<QList<int>>("turns");  // eighths of a degree, 120 a notch
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("zoom");
    QTest::newRow("one notch up") << QList<int>{120} << true << 125;
    // One event may carry several notches: 240 is two steps, from 100 to 125 to 150.
    QTest::newRow("two notches in one turn") << QList<int>{240} << true << 150;
    QTest::newRow("four notches") << QList<int>{120, 120, 120, 120} << true << 200;
    QTest::newRow("up and down") << QList<int>{120, 120, -120} << true << 125;
    QTest::newRow("down at the design's size") << QList<int>{-120} << true << 100;
    // Fine wheels send parts of a notch. Two turns of 60 add up to 120 and one step, while the
    // single 60 in the next row changes nothing.
    QTest::newRow("two half notches") << QList<int>{60, 60} << true << 125;
    QTest::newRow("half a notch") << QList<int>{60} << true << 100;
    QTest::newRow("without Ctrl") << QList<int>{120, 120} << false << 100;
}

void ZoomTest::ctrlWheel()
{
    QFETCH(QList<int>, turns);
    QFETCH(bool, control);
    QFETCH(int, zoom);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    const int scrolled = form->verticalScrollBar()->value();
    for (const int angle : turns)
        Wheel(*form, angle, control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(form->Zoom(), zoom);
    QVERIFY(ZoomedWithin(InClient(*form, form->RadioGroup1), Test1Layout.RadioGroups[0].Bounds, zoom));
    // Applies to the rows where Ctrl is held but the size stays, at the lower end and after half a
    // notch: the turn must not scroll the window instead.
    if (control && zoom == NormalZoom)
        QCOMPARE(form->verticalScrollBar()->value(), scrolled);
}

void ZoomTest::contextMenu_data()
{
    QTest::addColumn<QList<int>>("items");  // chosen one after the other, each from a menu opened anew
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QStringList>("menuAfter");
    const QString in = Item("Крупнее", "Ctrl++");
    const QString out = Item("Мельче", "Ctrl+-");
    const QString reset = Item("Обычный размер", "Ctrl+0");
    const QString off = QStringLiteral("(disabled) ");
    // Items are chosen by position: 0 enlarges, 1 makes smaller, 2 restores. At the design's size
    // the last two have nothing to do and are disabled, as the first is at 300%.
    QTest::newRow("nothing chosen") << QList<int>{} << 100 << QStringList{in, off + out, off + reset};
    QTest::newRow("larger") << QList<int>{0} << 125 << QStringList{in, out, reset};
    QTest::newRow("larger four times") << QList<int>{0, 0, 0, 0} << 200 << QStringList{in, out, reset};
    QTest::newRow("to the top") << QList<int>{0, 0, 0, 0, 0, 0} << 300 << QStringList{off + in, out, reset};
    QTest::newRow("larger twice, smaller") << QList<int>{0, 0, 1} << 125 << QStringList{in, out, reset};
    QTest::newRow("larger three times, normal size")
        << QList<int>{0, 0, 0, 2} << 100 << QStringList{in, off + out, off + reset};
}

// A right click on the window's background, where the design has nothing.
void ZoomTest::contextMenu()
{
    QFETCH(QList<int>, items);
    QFETCH(int, zoom);
    QFETCH(QStringList, menuAfter);
    const auto form = OpenWindow(QStringLiteral("Test2"));
    QWidget* focus = QApplication::focusWidget();
    const QPoint background(4, 4);
    // Makes sure the point really is background; a control there would take the right click.
    QVERIFY(!form->Client()->childAt(background));
    for (const int item : items) {
        ClickClientAt(*form, background, Qt::RightButton);
        // The menu may open after the click returns, so the wait tests the pointer first and only
        // then its visibility.
        QTRY_VERIFY(form->ZoomMenu() && form->ZoomMenu()->isVisible());
        ChooseMenuItem(form->ZoomMenu(), item);
        // Waits until the form has let go of the old menu, or the next round could take it for the
        // new one.
        QTRY_VERIFY(!form->ZoomMenu());
    }
    QCOMPARE(form->Zoom(), zoom);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(ZoomedWithin(InClient(*form, form->RadioGroup1), Test2Layout.RadioGroups[0].Bounds, zoom));
    ClickClientAt(*form, background, Qt::RightButton);
    QTRY_VERIFY(form->ZoomMenu() && form->ZoomMenu()->isVisible());
    QCOMPARE(MenuItems(form->ZoomMenu()), menuAfter);
    // Escape closes the menu without a choice, so the zoom must be the same afterwards.
    QTest::keyClick(form->ZoomMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!form->ZoomMenu());
    QCOMPARE(form->Zoom(), zoom);
}

void ZoomTest::menuKeysOpenTheMenuWhereverTheFocusIs_data()
{
    // The counts follow the window's tab order: one Tab reaches Button1, two the first block,
    // seven the tally line. A new stop between them shifts these numbers.
    QTest::addColumn<int>("tabs");  // from BitBtn1
    QTest::addColumn<TKeyChord>("key");
    QTest::newRow("Menu key on BitBtn1") << 0 << TKeyChord(Qt::Key_Menu);
    QTest::newRow("Menu key on an option") << 2 << TKeyChord(Qt::Key_Menu);
    QTest::newRow("Shift+F10 on Button1") << 1 << TKeyChord(Qt::ShiftModifier, Qt::Key_F10);
    QTest::newRow("Shift+F10 on the tally line") << 7 << TKeyChord(Qt::ShiftModifier, Qt::Key_F10);
}

void ZoomTest::menuKeysOpenTheMenuWhereverTheFocusIs()
{
    QFETCH(int, tabs);
    QFETCH(TKeyChord, key);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    for (int i = 0; i < tabs; ++i)
        PressKey(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    PressKey(key.key(), key.keyboardModifiers());
    QTRY_VERIFY(form->ZoomMenu() && form->ZoomMenu()->isVisible());
    ChooseMenuItem(form->ZoomMenu(), 0);
    QTRY_VERIFY(!form->ZoomMenu());
    QCOMPARE(form->Zoom(), 125);
    QCOMPARE(form->Announcer()->Message(), QStringLiteral("Масштаб 125%"));
    // The window's own focus: the offscreen platform gives no window back its
    // activation when a popup closes.
    QCOMPARE(form->focusWidget(), focus);
    // -1 means no answer: neither tabbing to an option nor opening and using the menu there may
    // choose it.
    QCOMPARE(form->QuizState().Selection(0), -1);
}

// A control keeps its own right click: the design gave none a menu.
void ZoomTest::rightClickOnAControlOpensNothing()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    for (QWidget* control : std::initializer_list<QWidget*>{form->RadioGroup1, OptionOf(*form, 0, 1), form->Label1,
                                                            form->Label11, form->Panel1, form->Button1}) {
        ClickClientAt(*form, InClient(*form, control).topLeft() + QPoint(3, 3), Qt::RightButton);
        // An absence cannot be polled for, so events are processed for a moment to let a late menu
        // appear before the check.
        QTest::qWait(20);
        QVERIFY2(!form->ZoomMenu(), qPrintable(control->objectName()));
    }
    QCOMPARE(form->QuizState().Selection(0), -1);
    QCOMPARE(form->Label11->Caption(), ToQString(Test1Layout.Label11.Caption));
}

void ZoomTest::answersColoursTallyAndGradeStay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("finished");
    QTest::newRow("Test1 answering") << "Test1" << false;
    QTest::newRow("Test1 after the end of test") << "Test1" << true;
    QTest::newRow("Test2 after the end of test") << "Test2" << true;
}

void ZoomTest::answersColoursTallyAndGradeStay()
{
    QFETCH(QString, program);
    QFETCH(bool, finished);
    const auto form = OpenWindow(program);
    for (const auto& [q, option] : {std::pair{0, 3}, std::pair{1, 1}, std::pair{3, 0}})
        ClickOption(*form, q, option);
    // Clicked after the answers and before the snapshot, so the caption is compared as it stands
    // once the learner has asked for the tally.
    Click(form->Label11);
    if (finished)
        Click(form->Button1);
    const QStringList before = Results(*form);
    // The sizes run 125, 150, 175, 150, 175, 100, and the results are compared after each, so a
    // change that a later step would undo is still caught.
    for (const auto& key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_0}) {
        PressKey(key, Qt::ControlModifier);
        QCOMPARE(Results(*form), before);
    }
    Wheel(*form, 120);
    QCOMPARE(Results(*form), before);
}

// Larger while the work area has room, then scrolling; smaller again on the way down.
void ZoomTest::windowGrowsAndShrinksWithinTheScreen()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    const QRect area = form->screen()->availableGeometry();
    QList<QSize> sizes{form->size()};
    for (std::size_t step = 1; step < ZoomSteps().size(); ++step) {
        PressKey(Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(form->width() >= sizes.last().width() && form->height() >= sizes.last().height());
        // The window may already exceed the work area at the design's size, so the limit is
        // whichever is larger, the area or that first size.
        QVERIFY(form->width() <= std::max(area.width(), sizes.first().width()));
        QVERIFY(form->height() <= std::max(area.height(), sizes.first().height()));
        sizes << form->size();
    }
    // The list ends with the size at 300%, and the first Ctrl+Minus leads to the one before it,
    // hence the start at size() - 2. The loop ends when step drops below zero, so its type must be
    // signed.
    for (TQtSize step = sizes.size() - 2; step >= 0; --step) {
        PressKey(Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(form->size(), sizes[step]);
    }
}

void ZoomTest::focusedControlStaysInView()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    // Works in viewport coordinates, which change with scrolling, and is evaluated anew on each
    // retry. The whole button must be visible, not just a part.
    const auto inView = [&] {
        const QRect shown(form->Button1->mapTo(form->viewport(), QPoint(0, 0)), form->Button1->size());
        return form->viewport()->rect().contains(shown);
    };
    for (int step = 0; step < 6; ++step) {
        PressKey(Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(inView());
    }
}

// At 300% the window is larger than the screen, and a block's second column lies
// beyond its right edge while the first is in view: the option an arrow chooses
// there is scrolled into view as Tab's stop is.
void ZoomTest::arrowsBringTheChosenOptionIntoView()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ZoomWithKeys(300);
    QCOMPARE(form->Zoom(), 300);
    // As much of it as the window can hold: on a scaled screen an option is wider than the window.
    const auto inView = [&](const QWidget* control) {
        const QRect shown(control->mapTo(form->viewport(), QPoint(0, 0)), control->size());
        // The overlap must be as large as the window allows: with an option 1000 wide in a
        // viewport of 800, a visible width of 800 passes and 700 does not.
        const QRect seen = shown & form->viewport()->rect();
        return seen.width() == std::min(shown.width(), form->viewport()->width())
            && seen.height() == std::min(shown.height(), form->viewport()->height());
    };
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), OptionOf(*form, 0, 0));
    QTRY_VERIFY(inView(OptionOf(*form, 0, 0)));
    QVERIFY2(!inView(OptionOf(*form, 0, 2)), "the second column already in view: the screen is too large to tell");
    // Down moves focus and choice together and wraps after the last option: from option 0 to 1, 2,
    // 3 and back to 0. Option 2 lies in the second column, and returning to 0 needs the window to
    // scroll back.
    for (const int option : {1, 2, 3, 0}) {
        PressKey(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), OptionOf(*form, 0, option));
        QCOMPARE(form->RadioGroup1->ItemIndex(), option);
        QTRY_VERIFY2(inView(OptionOf(*form, 0, option)), qPrintable(QStringLiteral("option %1").arg(option + 1)));
    }
}

}  // namespace

// The class is local to this file, so the test runner gets it through this function. It stands
// outside the unnamed namespace because main.cpp declares it by hand; a different name or
// signature here would break the link.
std::unique_ptr<QObject> CreateZoomTest() { return std::make_unique<ZoomTest>(); }

#include "ZoomTest.moc"
