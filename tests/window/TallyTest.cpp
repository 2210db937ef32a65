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
    void clicksThatChangeNoSelectionRaiseNothing_data();
    void clicksThatChangeNoSelectionRaiseNothing();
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
    QTest::newRow("every question right once") << "Test1" << Clicks{{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 3}} << "5";
    // right +1, wrong +0, right again +1
    QTest::newRow("back onto the right option counts again") << "Test1" << Clicks{{1, 1}, {1, 0}, {1, 1}} << "2";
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
    QCOMPARE(form->Label11->Caption(), QStringLiteral("Количество набранных баллов"));
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), tally);
}

void TallyTest::tallyAfterEndOfTestGoesOnFromScore()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    for (const QPoint& click : Clicks{{0, 3}, {1, 1}, {1, 0}, {1, 1}})
        ClickOption(*form, click.x(), click.y());
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("3"));
    Click(form->Button1);
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("2"));
    ClickOption(*form, 2, 2);
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("3"));
}

void TallyTest::clicksThatChangeNoSelectionRaiseNothing_data()
{
    QTest::addColumn<QPoint>("at");  // in RadioGroup2, whose option 1 is selected
    QTest::newRow("caption") << QPoint(20, 4);
    QTest::newRow("left frame") << QPoint(1, 40);
    QTest::newRow("bottom frame") << QPoint(200, 71);
    QTest::newRow("between caption and first row") << QPoint(100, 13);
    QTest::newRow("the selected option") << QPoint(10, 50);
}

void TallyTest::clicksThatChangeNoSelectionRaiseNothing()
{
    QFETCH(QPoint, at);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 1, 1);
    QSignalSpy clicks(form->RadioGroup2, &TRadioGroup::Click);
    Click(form->RadioGroup2, at);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(form->RadioGroup2->ItemIndex(), 1);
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
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form->RadioGroup2->ItemIndex(), 1);
    QCOMPARE(form->QuizState().Score(), 1);
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("1"));
}

}  // namespace

std::unique_ptr<QObject> CreateTallyTest() { return std::make_unique<TallyTest>(); }

#include "TallyTest.moc"
