// The window on the desktops learners have: scaled screens, where lines must land
// on whole device pixels, and dark palettes, against which the design's fixed
// colours cannot be read.

#include "tests/window/WindowDriver.h"

#include "form/DesktopColours.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <cmath>

namespace {

// Converting to RGB32 gives each grab one layout with an opaque alpha of 0xFF, so a raw pixel()
// value can be compared directly with QColor::rgb(). Coordinates in the result are device pixels:
// a widget 100 wide gives an image 200 wide at a ratio of 2.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How many pixels from `from`, stepping by (dx, dy), have the colour of the first.
int RunLength(const QImage& image, QPoint from, int dx, int dy)
{
    // `from` must lie inside the image, as pixel() needs a valid coordinate. The starting pixel
    // counts, so the result is then at least 1; the walk ends at the first other colour or at the
    // image's edge.
    const QRgb colour = image.pixel(from);
    int length = 0;
    for (QPoint at = from; image.valid(at) && image.pixel(at) == colour; at += QPoint(dx, dy))
        ++length;
    return length;
}

// The width in device pixels that the tests expect of a one-pixel line. lround takes halves away
// from zero, so a ratio of 1.25 gives 1 and 1.5 gives 2; the lower bound keeps the line from
// vanishing at ratios below a half.
int DevicePixelsPerLine(const QWidget* widget)
{
    return std::max(1, static_cast<int>(std::lround(widget->devicePixelRatioF())));
}

// rgb() carries the alpha in its top byte; the mask leaves 0xRRGGBB, the form in which
// ContrastRatio is called here.
std::uint32_t Rgb(const QColor& colour) { return colour.rgb() & 0xFFFFFF; }

QPalette DarkDesktop()
{
    // This constructor takes the button colour first and the window colour second, and Qt works
    // out the remaining roles from them. The text and base roles are then set by hand for a
    // plainly light-on-dark desktop.
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return dark;
}

// Sets the desktop palette for one test and puts the previous one back after it.
struct DesktopPalette {
    // The old palette is copied in the initialiser list, before the body replaces it; the other
    // way round the destructor would put back the test's own palette.
    explicit DesktopPalette(const QPalette& palette) : previous(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(previous); }
    // A copy would restore the palette a second time, at the end of its own life, so copying is
    // ruled out.
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;
    QPalette previous;
};

// Text against the background it is drawn on, as each control has them.
struct TextContrasts {
    // Contrasts() fills these by position, so a change of order here needs the same change in its
    // return statement.
    double Heading, Option, Tally, Grade, Indicator;
};

// The strongest contrast between the radio indicator, at the option's left end
// before any text, and the block it stands on: it must be seen to be chosen.
double IndicatorContrast(const TForm1& form)
{
    TRadioOption* option = OptionOf(form, 0, 0);
    const QImage image = Grab(option);
    // A strip in logical pixels, at most 14 wide and as high as the option: an option 17 high is
    // searched over 14 by 17.
    const QRect indicator(0, 0, std::min(option->height(), 14), option->height());
    const std::uint32_t block = Rgb(form.RadioGroup1->Color());
    double strongest = 1.0;
    for (int y = 0; y < indicator.height(); ++y) {
        for (int x = 0; x < indicator.width(); ++x) {
            // The loops count logical pixels while the image holds device pixels. At a ratio of
            // 1.5 the point (3, 2) becomes (4.5, 3) and rounds to (5, 3); at scales above 1 some
            // device pixels are therefore passed over, which a search for the strongest contrast
            // can bear.
            const QPoint at = (QPointF(indicator.topLeft() + QPoint(x, y)) * image.devicePixelRatio()).toPoint();
            if (image.valid(at))
                strongest = std::max(strongest, ContrastRatio(image.pixel(at) & 0xFFFFFF, block));
        }
    }
    return strongest;
}

TextContrasts Contrasts(const TForm1& form)
{
    // The text colour is the WindowText role of the widget that draws it, but the background may
    // belong to another widget: the heading stands on the form and the option on its block, while
    // the tally line and the panel are their own ground. These are palette colours; the indicator
    // alone is measured from pixels.
    const auto of = [](const QWidget* text, const QWidget* background, QPalette::ColorRole role) {
        return ContrastRatio(Rgb(text->palette().color(QPalette::WindowText)), Rgb(background->palette().color(role)));
    };
    return {of(form.Label1, &form, QPalette::Window), of(OptionOf(form, 0, 0), form.RadioGroup1, QPalette::Window),
            of(form.Label11, form.Label11, QPalette::Window), of(form.Panel1, form.Panel1, QPalette::Window),
            IndicatorContrast(form)};
}

// Qt Test runs each slot once for every row that its `_data` partner adds. The class is declared
// in a .cpp file, so its moc output has to be included at the end.
class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void blockFramesEndAtTheBlockEdge_data();
    void blockFramesEndAtTheBlockEdge();
    void panelBevelIsEvenOnEverySide();
    void clippedGradeIsShownWholeOnHover();
    void darkDesktopGivesTheClassicLightColours_data();
    void darkDesktopGivesTheClassicLightColours();
    void paletteChangeWhileOpen();
};

void DesktopTest::blockFramesEndAtTheBlockEdge_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("Test1") << "Test1";
    QTest::newRow("Test2") << "Test2";
}

// A green or red block must end in its frame line: a strip of block colour beyond
// the line shows as a coloured seam around every block.
void DesktopTest::blockFramesEndAtTheBlockEdge()
{
    QFETCH(QString, program);
    const auto form = OpenWindow(program);
    // With nothing answered, ending the test turns the blocks red, and the fill compared below is
    // that verdict colour.
    Click(form->Button1);
    for (TRadioGroup* group : form->RadioGroups()) {
        const QImage image = Grab(group);
        const int line = DevicePixelsPerLine(group);
        // The sample row lies just above a frame two lines deep. In an image 120 high with
        // two-pixel lines it is row 120 - 6 - 1 = 113, while the frame takes rows 116 to 119.
        const QRgb fill = image.pixel(image.width() / 2, image.height() - 3 * line - 1);
        QCOMPARE(QColor(fill), group->Color());
        const QPoint right(image.width() - 1, image.height() / 2 + line * 4);
        const QPoint bottom(image.width() / 2, image.height() - 1);
        // Each edge is walked inwards: one line of frame, a second line in another colour, then
        // the block's fill. With two-pixel lines in an image 300 wide, columns 299 and 298 are the
        // outer line, 297 and 296 the inner one, and 295 must be fill again.
        for (const auto& [edge, dx, dy] : {std::tuple{right, -1, 0}, std::tuple{bottom, 0, -1}}) {
            QVERIFY2(image.pixel(edge) != fill, qPrintable(group->objectName()));
            QCOMPARE(RunLength(image, edge, dx, dy), line);
            QCOMPARE(RunLength(image, edge + QPoint(dx, dy) * line, dx, dy), line);
            QCOMPARE(image.pixel(edge + QPoint(dx, dy) * 2 * line), fill);
        }
    }
}

void DesktopTest::panelBevelIsEvenOnEverySide()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    const QImage image = Grab(form->Panel1);
    const int line = DevicePixelsPerLine(form->Panel1);
    const QRgb light = form->Panel1->palette().color(QPalette::Light).rgb();
    const QRgb dark = form->Panel1->palette().color(QPalette::Dark).rgb();
    // Despite its name midX is near the left end, four lines in, which is clear of the left bevel
    // when the top and bottom are sampled.
    const int midX = 4 * line, midY = image.height() / 2;
    QCOMPARE(image.pixel(0, midY), light);
    // The run must be exactly one line long: a longer one means a thick or doubled bevel, a
    // shorter one a line lost to rounding.
    QCOMPARE(RunLength(image, {0, midY}, 1, 0), line);
    QCOMPARE(image.pixel(midX, 0), light);
    QCOMPARE(RunLength(image, {midX, 0}, 0, 1), line);
    QCOMPARE(image.pixel(image.width() - 1, midY), dark);
    QCOMPARE(RunLength(image, {image.width() - 1, midY}, -1, 0), line);
    QCOMPARE(image.pixel(midX, image.height() - 1), dark);
    QCOMPARE(RunLength(image, {midX, image.height() - 1}, 0, -1), line);
}

void DesktopTest::clippedGradeIsShownWholeOnHover()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // These are the right options of the first three questions, so the score is 3 and the grade is
    // the long word expected below.
    for (const auto& [q, option] : {std::pair{0, 3}, std::pair{1, 1}, std::pair{2, 2}})
        ClickOption(*form, q, option);
    Click(form->Button1);
    const QString grade = QStringLiteral("Удовлетворительно!");
    QCOMPARE(form->Panel1->Caption(), grade);
    // The case rests on this: were the grade to fit the panel, nothing would be clipped and the
    // hover would prove nothing.
    QVERIFY(form->Panel1->fontMetrics().horizontalAdvance(grade) > form->Panel1->width());

    if (form->devicePixelRatioF() != 1.0 || QT_VERSION_MAJOR < 6)
        QSKIP("Qt Test's pointer moves raise no tooltip on a scaled offscreen screen (seen at 1.5 and 2), nor "
              "on any under Qt 5; the end-to-end test hovers the panel on a real X server");
    QWindow* window = form->windowHandle();
    // The moves are sent to the native window, so points on the panel are first mapped to the
    // form's coordinates.
    QTest::mouseMove(window, form->Panel1->mapTo(form.get(), QPoint(10, 10)));
    QTest::mouseMove(window, form->Panel1->mapTo(form.get(), form->Panel1->rect().center()));
    // A tooltip comes up only after a delay, so the comparison is retried until it holds or times
    // out.
    QTRY_COMPARE(QToolTip::text(), grade);
    QToolTip::hideText();

    // Reset takes the grade away, and the tooltip that repeated it must go too.
    Click(form->BitBtn1);
    QCOMPARE(form->Panel1->toolTip(), QString());
}

void DesktopTest::darkDesktopGivesTheClassicLightColours_data() { blockFramesEndAtTheBlockEdge_data(); }

void DesktopTest::darkDesktopGivesTheClassicLightColours()
{
    QFETCH(QString, program);
    const Program chosen = ProgramNamed(program);
    // Measured before the dark palette is set, so that it can serve as the yardstick for the
    // second window.
    const TextContrasts onLight = Contrasts(*OpenWindow(program));

    // Declared before the form, so it is destroyed after it: the dark window is gone by the time
    // the old palette returns.
    const DesktopPalette dark(DarkDesktop());
    const auto form = OpenWindow(program);
    const QColor classicFace = QColor::fromRgb(ClassicBtnFace);
    QCOMPARE(form->Panel1->palette().color(QPalette::Window), classicFace);
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(OptionOf(*form, 0, 0)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A layout that asks for clBtnFace must get the classic face, not the desktop's dark button
    // colour; the other layout has a fixed light blue, which no palette may alter.
    QCOMPARE(form->Color(), chosen.Layout->Color == clBtnFace ? classicFace : QColor(0xA6, 0xCA, 0xF0));

    const TextContrasts onDark = Contrasts(*form);
    // One hundredth is allowed for rounding: a contrast of 10 on the light desktop needs at least
    // 9.9 on the dark one.
    QVERIFY(onDark.Heading >= onLight.Heading * 0.99);
    QVERIFY(onDark.Option >= onLight.Option * 0.99);
    QVERIFY(onDark.Tally >= onLight.Tally * 0.99);
    QVERIFY(onDark.Grade >= onLight.Grade * 0.99);

    QVERIFY2(onDark.Indicator >= onLight.Indicator * 0.99,
             qPrintable(QStringLiteral("%1 against %2").arg(onDark.Indicator).arg(onLight.Indicator)));
}

void DesktopTest::paletteChangeWhileOpen()
{
    const auto form = OpenWindow(QStringLiteral("Test2"));
    const QColor lightFace = form->Panel1->palette().color(QPalette::Window);
    const QColor lightWindow = form->Color();
    {
        // The window is already open here, so the new palette reaches it as a change and not at
        // construction. The end of this scope puts the light palette back in the same way.
        const DesktopPalette dark(DarkDesktop());
        QCOMPARE(form->Panel1->palette().color(QPalette::Window), QColor::fromRgb(ClassicBtnFace));
        QCOMPARE(form->Color(), QColor::fromRgb(ClassicBtnFace));
        QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
        Click(form->Button1);
        QCOMPARE(form->RadioGroup1->Color(), QColor(0xFF, 0x00, 0x00));
    }
    // The face colours follow the desktop back, but the verdict's red on the block and on the
    // grade was set by the test's end and must outlast the palette change.
    QCOMPARE(form->Panel1->palette().color(QPalette::Window), lightFace);
    QCOMPARE(form->Color(), lightWindow);
    QCOMPARE(form->RadioGroup1->Color(), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(form->Panel1->FontColor(), QColor(0xFF, 0x00, 0x00));
}

}  // namespace

std::unique_ptr<QObject> CreateDesktopTest() { return std::make_unique<DesktopTest>(); }

#include "DesktopTest.moc"
