/*
 * Checks how the running score follows the learner's clicks and when the tally line shows it. A
 * right answer adds one each time it is newly selected, a change in the first question starts
 * again from zero, and the end of a test replaces the tally with the score of the present
 * selections. The tests replay lists of clicks on a fresh window, then read the line after
 * clicking it or ask QuizState() directly, with a signal spy counting the block's click events.
 */
#include "tests/window/WindowDriver.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Clicks = QList<QPoint>;  // x: question index, y: option index

class TallyTest : public QObject {
    Q_OBJECT
private slots:
    void tallyLineShowsRunningTally_data();
    void tallyLineShowsRunningTally();
    void tallyAfterEndOfTestGoesOnFromScore();
    void clicksThatChangeNoSelection_data();
    void clicksThatChangeNoSelection();
    void clickOnSelectedOptionIsRaisedAndRefused();
};

void TallyTest::tallyLineShowsRunningTally_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QString>("tally");
    // Test1 keys: 3, 1, 2, 3, 3. Test2 keys: 0, 1, 3, 2, 1, 0.
    QTest::newRow("nothing selected") << "Test1" << Clicks{} << "0";
    QTest::newRow("first question right") << "Test1" << Clicks{{0, 3}} << "1";
    // The pairs are the keys above with their question index, one point each.
    QTest::newRow("every question right once") << "Test1" << Clicks{{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 3}} << "5";
    // right +1, wrong +0, right again +1
    QTest::newRow("back onto the right option counts again") << "Test1" << Clicks{{1, 1}, {1, 0}, {1, 1}} << "2";
    // Four right answers make 4; then option 0 of the first question restarts the count and is
    // itself wrong, since the key is 3, which leaves 0.
    QTest::newRow("a change in the first question restarts")
        << "Test1" << Clicks{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {0, 0}} << "0";
    QTest::newRow("clicking the selected option again adds nothing") << "Test1" << Clicks{{1, 1}, {1, 1}} << "1";
    QTest::newRow("Test2 every question right")
        << "Test2" << Clicks{{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 0}} << "6";
    // +1; restart and +1; restart; restart and +1
    QTest::newRow("Test2 first question moved about") << "Test2" << Clicks{{1, 1}, {0, 0}, {0, 1}, {0, 0}} << "1";
}

void TallyTest::tallyLineShowsRunningTally()
{
    QFETCH(QString, program);
    QFETCH(Clicks, clicks);
    QFETCH(QString, tally);
    const auto form = OpenWindow(program);
    for (const QPoint& click : clicks)
        ClickOption(*form, click.x(), click.y());
    // The line keeps its opening text however many options are clicked; the number appears on a
    // click on the line itself.
    QCOMPARE(form->Label11->Caption(), QStringLiteral("Количество набранных баллов"));
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), tally);
}

void TallyTest::tallyAfterEndOfTestGoesOnFromScore()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // Runs to 1, 2, 2, 3: the first question starts the count with a right answer, and the second
    // is right, wrong and right again.
    for (const QPoint& click : Clicks{{0, 3}, {1, 1}, {1, 0}, {1, 1}})
        ClickOption(*form, click.x(), click.y());
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("3"));
    // The end of the test counts each question once as it now stands. Two are right, so the 3
    // becomes 2, and the next right answer goes on from there to 3.
    Click(form->Button1);
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("2"));
    ClickOption(*form, 2, 2);
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("3"));
}

void TallyTest::clicksThatChangeNoSelection_data()
{
    // In RadioGroup2, whose option 1 is selected; (-1, -1): on that option's round indicator.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("raised");  // the block's click events
    QTest::newRow("caption") << QPoint(20, 4) << 0;
    QTest::newRow("left frame") << QPoint(1, 40) << 0;
    QTest::newRow("bottom frame") << QPoint(200, 71) << 0;
    QTest::newRow("between caption and first row") << QPoint(100, 13) << 0;
    // A click as any other on an option: raised, and the quiz refuses it.
    QTest::newRow("the selected option") << QPoint(-1, -1) << 1;
}

void TallyTest::clicksThatChangeNoSelection()
{
    QFETCH(QPoint, at);
    QFETCH(int, raised);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 1, 1);
    // Set up after the first click, so that selecting option 1 isn't counted.
    QSignalSpy clicks(form->RadioGroup2, &TRadioGroup::Click);
    if (at.x() < 0) {
        TRadioOption* selected = OptionOf(*form, 1, 1);
        // Half the height in from the left edge lands on the indicator, unlike ClickOption, which
        // clicks near the right edge.
        Click(selected, QPoint(selected->height() / 2, selected->height() / 2));
    } else {
        Click(form->RadioGroup2, at);
    }
    QCOMPARE(clicks.count(), raised);
    QCOMPARE(form->RadioGroup2->ItemIndex(), 1);
    // Still the 1 from the first click: a repeated count would give 2, a restart 0.
    QCOMPARE(form->QuizState().Score(), 1);
}

// Every click of the learner's on an option reaches the quiz; the one on the
// option already selected scores nothing.
void TallyTest::clickOnSelectedOptionIsRaisedAndRefused()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 1, 1);
    QSignalSpy clicks(form->RadioGroup2, &TRadioGroup::Click);
    ClickOption(*form, 1, 1);
    // The event is raised although ItemIndex() doesn't change, so refusing the repeat is up to the
    // quiz and not to the block.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form->RadioGroup2->ItemIndex(), 1);
    QCOMPARE(form->QuizState().Score(), 1);
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("1"));
}

}  // namespace

std::unique_ptr<QObject> CreateTallyTest() { return std::make_unique<TallyTest>(); }

#include "TallyTest.moc"
