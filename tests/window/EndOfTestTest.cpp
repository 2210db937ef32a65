/*
 * Drives the quiz window through the end of a test and checks what the learner is then shown:
 * block colours, verdict marks, accessible descriptions, grade and grade colour. Each case opens
 * its own window, picks options, clicks Button1 and reads the result back from widgets and grabbed
 * pixels. Choices made after that click must not show until the next one. A small quiz with a gap
 * in its scale covers a score without a grade, and the marks are compared stroke by stroke with a
 * shared description at two zoom levels.
 */
#include "tests/VerdictMarkPixels.h"
#include "tests/window/WindowDriver.h"
#include "tests/OneBlockDesign.h"

#include <QTest>

#include <algorithm>

namespace {

using Answers = QList<int>;  // option per question, -1 for none

// The two verdict colours as the blocks must show them; Red is also the expected colour of the
// lowest grade in the rows below.
const QColor Green(0x00, 0x80, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

// Clicks the options in question order. The position in the list is the question, so the list must
// not be longer than the quiz; a -1 is passed over and leaves its block unanswered.
void Answer(const TForm1& form, const Answers& answers)
{
    for (int q = 0; q < answers.size(); ++q) {
        if (answers[q] >= 0)
            ClickOption(form, q, answers[q]);
    }
}

class EndOfTestTest : public QObject {
    Q_OBJECT
private slots:
    void blocksAndGrade_data();
    void blocksAndGrade();
    void coloursStayUntilNextEndOfTest();
    void scoreWithoutBandLeavesPanelAlone();
    void marksDrawTheDescribedStrokes_data();
    void marksDrawTheDescribedStrokes();
};

void EndOfTestTest::blocksAndGrade_data()
{
    // The values of every row are streamed in the order of these columns and must match their
    // types.
    QTest::addColumn<QString>("program");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("verdicts");  // G green, R red, per block
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QColor>("gradeColour");
    const QColor blue(0x00, 0x00, 0xFF), yellow(0xFF, 0xFF, 0x00), purple(0x80, 0x00, 0x80);
    // Test1 keys: 3, 1, 2, 3, 3; bands 0-2, 3, 4, 5.
    QTest::newRow("Test1 nothing answered") << "Test1" << Answers{-1, -1, -1, -1, -1} << "RRRRR"
                                            << "Плохо!" << Red;
    // Against the keys 3, 1, 2, 3, 3 only the first and third answers match, hence GRGRR; a score
    // of 2 is the top of the lowest band.
    QTest::newRow("Test1 2 right") << "Test1" << Answers{3, 0, 2, -1, 0} << "GRGRR"
                                   << "Плохо!" << Red;
    QTest::newRow("Test1 3 right") << "Test1" << Answers{3, 1, 2, -1, -1} << "GGGRR"
                                   << "Удовлетворительно!" << blue;
    QTest::newRow("Test1 4 right") << "Test1" << Answers{3, 1, 2, 3, 0} << "GGGGR"
                                   << "Хорошо!" << yellow;
    QTest::newRow("Test1 5 right") << "Test1" << Answers{3, 1, 2, 3, 3} << "GGGGG"
                                   << "Отлично!" << purple;
    // Test2 keys: 0, 1, 3, 2, 1, 0; bands 0-2, 3-4, 5, 6.
    QTest::newRow("Test2 nothing answered") << "Test2" << Answers{-1, -1, -1, -1, -1, -1} << "RRRRRR"
                                            << "Плохо!" << Red;
    QTest::newRow("Test2 3 right") << "Test2" << Answers{0, 1, 3, 0, 0, 1} << "GGGRRR"
                                   << "Удовлетворительно!" << blue;
    // The first answer is wrong and the last is missing, and both count alike as red. The four
    // right ones reach the upper end of the band 3-4, as the row before tests its lower end.
    QTest::newRow("Test2 4 right") << "Test2" << Answers{1, 1, 3, 2, 1, -1} << "RGGGGR"
                                   << "Удовлетворительно!" << blue;
    QTest::newRow("Test2 5 right") << "Test2" << Answers{0, 1, 3, 2, 1, 3} << "GGGGGR"
                                   << "Хорошо!" << yellow;
    QTest::newRow("Test2 6 right") << "Test2" << Answers{0, 1, 3, 2, 1, 0} << "GGGGGG"
                                   << "Отлично!" << purple;
}

void EndOfTestTest::blocksAndGrade()
{
    QFETCH(QString, program);
    QFETCH(Answers, answers);
    QFETCH(QString, verdicts);
    QFETCH(QString, grade);
    QFETCH(QColor, gradeColour);
    const auto form = OpenWindow(program);
    Answer(*form, answers);
    Click(form->Button1);

    // The verdict string sets how many blocks are looked at, so it needs one letter per question.
    for (int q = 0; q < verdicts.size(); ++q) {
        const bool correct = verdicts[q] == QLatin1Char('G');
        TRadioGroup* group = form->RadioGroups()[static_cast<std::size_t>(q)];
        const TRadioOption* option = group->Option(3);
        const QColor expected = correct ? Green : Red;
        // The whole block, above its frame and behind its options, takes the colour.
        QCOMPARE(PixelOf(group, {2, 2}), expected);
        // topRight() is the last pixel inside the option, so this point lies two pixels in from
        // its corner. For an option at x 100 and 80 wide it is x 177, which shows whether the
        // option lets the block's colour through.
        QCOMPARE(PixelOf(group, option->geometry().topRight() + QPoint(-2, 2)), expected);
        QCOMPARE(form->VerdictMark(q)->isVisible(), true);
        QCOMPARE(form->VerdictMark(q)->Correct(), correct);
        // The verdict is also given in words, for those who cannot see the colour or the mark.
        QCOMPARE(group->accessibleDescription(), correct ? QStringLiteral("Верно") : QStringLiteral("Неверно"));
        // Ending the test must not touch the choices: an unanswered block still reports -1.
        QCOMPARE(group->ItemIndex(), answers[q]);
    }
    QCOMPARE(form->Panel1->Caption(), grade);
    QCOMPARE(form->Panel1->FontColor(), gradeColour);
    // Only the lettering takes the grade's colour; the panel's face stays the button colour.
    QCOMPARE(PixelOf(form->Panel1, {3, 3}), form->palette().color(QPalette::Button));
}

void EndOfTestTest::coloursStayUntilNextEndOfTest()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // Block 1 is answered rightly and block 2 not at all, so the first end of test gives green and
    // red. The clicks after it reverse both answers, yet the colours may swap only at the second
    // end.
    ClickOption(*form, 0, 3);
    Click(form->Button1);
    ClickOption(*form, 0, 0);
    ClickOption(*form, 1, 1);
    QCOMPARE(PixelOf(form->RadioGroup1, {2, 2}), Green);
    QCOMPARE(PixelOf(form->RadioGroup2, {2, 2}), Red);
    QVERIFY(form->VerdictMark(0)->Correct());

    Click(form->Button1);
    QCOMPARE(PixelOf(form->RadioGroup1, {2, 2}), Red);
    QCOMPARE(PixelOf(form->RadioGroup2, {2, 2}), Green);
    QVERIFY(!form->VerdictMark(0)->Correct());
}

// With the real scales every score has a band; a scale with a gap shows what the
// window does without one.
constexpr TQuestion OneQuestion[] = {{"1.Вопрос", {"1.а", "2.б", "3.в", "4.г"}, 2}};
// The single band covers the score 0 alone, so the one right answer possible here, worth 1, falls
// outside the scale.
constexpr TGradeBand OnlyZero[] = {{0, 0, "Плохо!", clRed}};
constexpr TQuiz GapQuiz{OneQuestion, OnlyZero};

void EndOfTestTest::scoreWithoutBandLeavesPanelAlone()
{
    const auto form = OpenWindow(GapQuiz, OneBlockDesign());
    // Option 2 is the key of the only question. The block still turns green, which shows that the
    // end of test ran although no grade was found.
    ClickOption(*form, 0, 2);
    Click(form->Button1);
    QCOMPARE(PixelOf(form->RadioGroup1, {2, 2}), Green);
    // The caption and colour expected here are those the panel has before any grade.
    QCOMPARE(form->Panel1->Caption(), QStringLiteral("Оценка"));
    QCOMPARE(form->Panel1->FontColor(), QColor(0x00, 0x00, 0x80));
}

void EndOfTestTest::marksDrawTheDescribedStrokes_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("design size") << 100;
    QTest::newRow("200%") << 200;
}

// The tick and the cross as the learner sees them, grabbed from the window and
// held against the one description of their lines.
void EndOfTestTest::marksDrawTheDescribedStrokes()
{
    QFETCH(int, zoom);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 0, form->QuizState().Quiz().Questions[0].AnswerKey);
    // The next option round is never the key: key 1 gives option 2, and with four options key 3
    // wraps to 0. Question 0 thus gets the tick and question 1 the cross.
    ClickOption(*form, 1, (form->QuizState().Quiz().Questions[1].AnswerKey + 1) % TQuestion::OptionCount);
    Click(form->Button1);
    ZoomWithKeys(zoom);
    // The zoom is changed with keys, so this makes sure the wanted size was reached before any
    // pixel is judged.
    QCOMPARE(form->Zoom(), zoom);
    for (const int q : {0, 1}) {
        TVerdictMark* mark = form->VerdictMark(q);
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->Correct(), q == 0);
        // The parent is grabbed over the mark's rectangle, so the picture has the real ground
        // behind the strokes.
        const QImage shot = form->Client()->grab(mark->geometry()).toImage();
        // Compare() takes a single side length, which holds only for a square picture.
        QCOMPARE(shot.width(), shot.height());
        const QColor inkColour = mark->palette().color(QPalette::WindowText);
        // The corner pixel stands for the bare ground, so no stroke may reach it.
        const QColor ground = shot.pixelColor(0, 0);
        // Tells how much ink a pixel holds, from 0 for bare ground to 1 for full ink, by
        // projecting its colour on the line from the one to the other. If ground is 0 and ink 1 in
        // all three channels, a pixel of 0.25 gives 0.75 / 3 = 0.25. Ink and ground must differ,
        // or span would be 0.
        const auto ink = [&](int x, int y) {
            const QColor pixel = shot.pixelColor(x, y);
            const double channels[3][3] = {{pixel.redF(), ground.redF(), inkColour.redF()},
                                           {pixel.greenF(), ground.greenF(), inkColour.greenF()},
                                           {pixel.blueF(), ground.blueF(), inkColour.blueF()}};
            double along = 0, span = 0;
            for (const auto& [at, from, to] : channels) {
                along += (at - from) * (to - from);
                span += (to - from) * (to - from);
            }
            return std::clamp(along / span, 0.0, 1.0);
        };
        // An empty result means that the strokes agree; otherwise the text says where they differ
        // and becomes the failure message.
        const std::string differences = VerdictMarkPixels::Compare(q == 0, shot.width(), ink,
                                                                   VerdictMarkPixels::SmoothPainter);
        QVERIFY2(differences.empty(),
                 (QStringLiteral("mark %1: ").arg(q) + QString::fromStdString(differences)).toUtf8().constData());
    }
}

}  // namespace

// The class has internal linkage, so this function is how other sources get an instance.
std::unique_ptr<QObject> CreateEndOfTestTest() { return std::make_unique<EndOfTestTest>(); }

#include "EndOfTestTest.moc"
