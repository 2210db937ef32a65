#include "WindowDriver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using Clicks = QList<QPoint>;  // x: question index, y: option index

// Names what has the focus: "BitBtn1", "Button1", or "q<question>o<option>".
QString FocusName(const TForm1& form)
{
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t q = 0; q < form.RadioGroups().size(); ++q) {
        const int option = form.RadioGroups()[q]->IndexOf(focus);
        if (option >= 0)
            return QStringLiteral("q%1o%2").arg(q).arg(option);
    }
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void focusStartsOnResetButton();
    void tabCycle_data();
    void tabCycle();
    void arrowsMoveWithinBlockAndSelect_data();
    void arrowsMoveWithinBlockAndSelect();
};

void KeyboardTest::focusStartsOnResetButton()
{
    const auto form = OpenWindow(QStringLiteral("Test2"));
    QCOMPARE(FocusName(*form), QStringLiteral("BitBtn1"));
}

void KeyboardTest::tabCycle_data()
{
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<bool>("resetFirst");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("visits");  // starting from where the clicks leave the focus
    QTest::newRow("nothing answered, Tab") << Clicks{} << false << Qt::Key_Tab
                                           << QStringList{"Button1", "BitBtn1", "Button1"};
    QTest::newRow("nothing answered, Shift+Tab") << Clicks{} << false << Qt::Key_Backtab
                                                 << QStringList{"Button1", "BitBtn1"};
    QTest::newRow("blocks 1 and 3 answered, Tab")
        << Clicks{{0, 3}, {2, 1}} << false << Qt::Key_Tab << QStringList{"BitBtn1", "Button1", "q0o3", "q2o1"};
    QTest::newRow("blocks 1 and 3 answered, Shift+Tab")
        << Clicks{{0, 3}, {2, 1}} << false << Qt::Key_Backtab << QStringList{"q0o3", "Button1", "BitBtn1", "q2o1"};
    QTest::newRow("answer changed within a block, Tab")
        << Clicks{{4, 0}, {1, 2}, {4, 2}} << false << Qt::Key_Tab << QStringList{"BitBtn1", "Button1", "q1o2", "q4o2"};
    // Reset leaves the focus on an option no longer selected; Tab goes on from its block.
    QTest::newRow("after reset, Tab") << Clicks{{0, 3}, {2, 1}} << true << Qt::Key_Tab
                                      << QStringList{"BitBtn1", "Button1", "BitBtn1"};
    QTest::newRow("after reset, Shift+Tab") << Clicks{{0, 3}, {2, 1}} << true << Qt::Key_Backtab
                                            << QStringList{"Button1", "BitBtn1"};
}

void KeyboardTest::tabCycle()
{
    QFETCH(Clicks, clicks);
    QFETCH(bool, resetFirst);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, visits);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    for (const QPoint& click : clicks)
        ClickOption(*form, click.x(), click.y());
    if (resetFirst)
        PressKey(Qt::Key_Escape);
    for (const QString& expected : visits) {
        PressKey(key);
        QCOMPARE(FocusName(*form), expected);
    }
}

void KeyboardTest::arrowsMoveWithinBlockAndSelect_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Right to the next") << "Test1" << 0 << 0 << Qt::Key_Right << 1;
    QTest::newRow("Down to the next, across columns") << "Test1" << 0 << 1 << Qt::Key_Down << 2;
    QTest::newRow("Right wraps to the first") << "Test1" << 0 << 3 << Qt::Key_Right << 0;
    QTest::newRow("Down wraps to the first") << "Test2" << 5 << 3 << Qt::Key_Down << 0;
    QTest::newRow("Left to the previous") << "Test1" << 2 << 2 << Qt::Key_Left << 1;
    QTest::newRow("Up wraps to the last") << "Test1" << 1 << 0 << Qt::Key_Up << 3;
    QTest::newRow("Left wraps to the last, three columns") << "Test2" << 1 << 0 << Qt::Key_Left << 3;
}

void KeyboardTest::arrowsMoveWithinBlockAndSelect()
{
    QFETCH(QString, program);
    QFETCH(int, question);
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    const auto form = OpenWindow(program);
    TRadioGroup* group = form->RadioGroups()[static_cast<std::size_t>(question)];
    ClickOption(*form, question, from);
    QSignalSpy clicks(group, &TRadioGroup::Click);

    PressKey(key);
    QCOMPARE(QApplication::focusWidget(), group->Option(to));
    QCOMPARE(group->ItemIndex(), to);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form->QuizState().Selection(question), to);
}

}  // namespace

std::unique_ptr<QObject> CreateKeyboardTest()
{
    return std::make_unique<KeyboardTest>();
}

#include "KeyboardTest.moc"
