/*
 * Plays key presses into the quiz window and checks where the focus goes, what gets selected and
 * which control acts. Most cases follow one pattern: open a window, bring it to a state with
 * clicks or Tab, attach signal spies, press the key, then compare the focus, the selections and
 * the spy counts. The order matters, since a spy attached earlier would also count the
 * preparation. Focus is compared by short names, so a whole tour of the window can be written as a
 * list of strings.
 */
#include "tests/QtTestCompat.h"
#include "tests/window/WindowDriver.h"
#include "window/QtCompat.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

namespace {

using Clicks = QList<QPoint>;  // x: question index, y: option index

// Names what has the focus: "BitBtn1", "Button1", "Label11", or "q<question>o<option>".
QString FocusName(const TForm1& form)
{
    // Options are looked for first, block by block, and are named by position; another widget
    // gives its object name. With no focus at all the result is "nothing", so a failed comparison
    // still reads clearly.
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t q = 0; q < form.RadioGroups().size(); ++q) {
        const int option = form.RadioGroups()[q]->IndexOf(focus);
        if (option >= 0)
            return QStringLiteral("q%1o%2").arg(q).arg(option);
    }
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

// One entry per block in question order, -1 where nothing is selected; comparing two such lists
// shows whether any answer moved.
QList<int> Selections(const TForm1& form)
{
    QList<int> selections;
    for (const TRadioGroup* group : form.RadioGroups())
        selections << group->ItemIndex();
    return selections;
}

// Presses Tab until the named control has the focus; false when a whole round did not reach it.
bool TabTo(const TForm1& form, const QString& name)
{
    // The name is checked before each press, so a control that already has the focus costs none.
    // The larger window has nine stops, six blocks and three other controls, so twelve presses
    // cover a full round. A block is a single stop: in an unanswered one "q0o0" can be reached
    // this way but "q0o1" cannot.
    for (int i = 0; i < 12 && FocusName(form) != name; ++i)
        PressKey(Qt::Key_Tab);
    return FocusName(form) == name;
}

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void focusStartsOnResetButton();
    void tabCycle_data();
    void tabCycle();
    void keysOnOption_data();
    void keysOnOption();
    void keysOnTallyLine_data();
    void keysOnTallyLine();
    void tallyLineShowsFocusMark();
    void clickOnTallyLineLeavesFocus();
    void arrowsMoveWithinBlockAndSelect_data();
    void arrowsMoveWithinBlockAndSelect();
    void arrowsOnPushButtonsWalkKeyboardOrder_data();
    void arrowsOnPushButtonsWalkKeyboardOrder();
    void eachKindOfActionReachesItsControl_data();
    void eachKindOfActionReachesItsControl();
};

// Other cases count their Tab presses from this starting point, so they depend on it.
void KeyboardTest::focusStartsOnResetButton()
{
    const auto form = OpenWindow(QStringLiteral("Test2"));
    QCOMPARE(FocusName(*form), QStringLiteral("BitBtn1"));
}

void KeyboardTest::tabCycle_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<bool>("resetFirst");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("visits");  // starting from where the clicks leave the focus
    // The focus starts on BitBtn1, so the first Tab lands on Button1. Test1 has eight stops; the
    // ninth visit shows the round closing.
    QTest::newRow("nothing answered, Tab")
        << "Test1" << Clicks{} << false << Qt::Key_Tab
        << QStringList{"Button1", "q0o0", "q1o0", "q2o0", "q3o0", "q4o0", "Label11", "BitBtn1", "Button1"};
    QTest::newRow("nothing answered, Shift+Tab")
        << "Test1" << Clicks{} << false << Qt::Key_Backtab
        << QStringList{"Label11", "q4o0", "q3o0", "q2o0", "q1o0", "q0o0", "Button1", "BitBtn1"};
    QTest::newRow("Test2 nothing answered, Shift+Tab reaches the sixth block")
        << "Test2" << Clicks{} << false << Qt::Key_Backtab << QStringList{"Label11", "q5o0", "q4o0"};
    // The last click leaves the focus in the third block, so Tab goes on to q3o0. When the round
    // comes back, an answered block is entered at its selected option, q0o3 and q2o1, and the
    // unanswered one between them at its first.
    QTest::newRow("blocks 1 and 3 answered, Tab")
        << "Test1" << Clicks{{0, 3}, {2, 1}} << false << Qt::Key_Tab
        << QStringList{"q3o0", "q4o0", "Label11", "BitBtn1", "Button1", "q0o3", "q1o0", "q2o1"};
    QTest::newRow("blocks 1 and 3 answered, Shift+Tab")
        << "Test1" << Clicks{{0, 3}, {2, 1}} << false << Qt::Key_Backtab
        << QStringList{"q1o0", "q0o3", "Button1", "BitBtn1", "Label11", "q4o0", "q3o0", "q2o1"};
    // Block 5 is answered twice, and its stop must follow the later choice: q4o2 and not q4o0.
    QTest::newRow("answer changed within a block, Tab")
        << "Test1" << Clicks{{4, 0}, {1, 2}, {4, 2}} << false << Qt::Key_Tab
        << QStringList{"Label11", "BitBtn1", "Button1", "q0o0", "q1o2", "q2o0", "q3o0", "q4o2"};
    QTest::newRow("every block answered, Shift+Tab")
        << "Test1" << Clicks{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 1}} << false << Qt::Key_Backtab
        << QStringList{"q3o0", "q2o3", "q1o2", "q0o1", "Button1", "BitBtn1", "Label11", "q4o1"};
    // Reset leaves the focus on an option no longer selected; Tab goes on from its block.
    QTest::newRow("after reset, Tab") << "Test1" << Clicks{{0, 3}, {2, 1}} << true << Qt::Key_Tab
                                      << QStringList{"q3o0",    "q4o0", "Label11", "BitBtn1",
                                                     "Button1", "q0o0", "q1o0",    "q2o0"};
    // Once the selections are cleared every block is entered at its first option again, so the
    // round ends on q2o0 although it began from q2o1.
    QTest::newRow("after reset, Shift+Tab")
        << "Test1" << Clicks{{0, 3}, {2, 1}} << true << Qt::Key_Backtab
        << QStringList{"q1o0", "q0o0", "Button1", "BitBtn1", "Label11", "q4o0", "q3o0", "q2o0"};
}

void KeyboardTest::tabCycle()
{
    QFETCH(QString, program);
    QFETCH(Clicks, clicks);
    QFETCH(bool, resetFirst);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, visits);
    const auto form = OpenWindow(program);
    for (const QPoint& click : clicks)
        ClickOption(*form, click.x(), click.y());
    // Escape resets the quiz but leaves the focus where the last click put it, which is the state
    // the reset rows start from.
    if (resetFirst)
        PressKey(Qt::Key_Escape);
    // Taken after the clicks and the reset, so that a difference at the end can come only from the
    // Tab presses.
    const QList<int> before = Selections(*form);
    const int score = form->QuizState().Score();
    // One press per expected name, compared at once, so a failure names the first stop that is out
    // of order.
    for (const QString& expected : visits) {
        PressKey(key);
        QCOMPARE(FocusName(*form), expected);
    }
    // Passing through a block selects nothing: a learner who only reads has not answered.
    QCOMPARE(Selections(*form), before);
    QCOMPARE(form->QuizState().Score(), score);
}

void KeyboardTest::keysOnOption_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("tabs");  // from where the clicks leave the focus; negative: Shift+Tab
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("clickEvents");
    // Two Tabs from BitBtn1 pass Button1 and stop on q0o0.
    QTest::newRow("Space selects the first option of an unanswered block")
        << "Test1" << Clicks{} << 2 << Qt::Key_Space << 0 << 0 << 1;
    // Two Shift+Tabs from BitBtn1 pass Label11 and stop on the sixth block, index 5.
    QTest::newRow("Space in Test2's last block") << "Test2" << Clicks{} << -2 << Qt::Key_Space << 5 << 0 << 1;
    // A click as the mouse's: the block raises it, and the quiz state refuses it.
    QTest::newRow("Space on the selected option changes nothing")
        << "Test1" << Clicks{{1, 1}} << 0 << Qt::Key_Space << 1 << 1 << 1;
    // The click puts the focus on q2o2 and the reset clears the selection but not the focus, so
    // Space finds a focused option that is not selected.
    QTest::newRow("Space on an option left unselected by reset selects it")
        << "Test1" << Clicks{{2, 2}, {-1, -1}} << 0 << Qt::Key_Space << 2 << 2 << 1;
    // Enter differs from Space here: the selection stays at -1 and no click is raised.
    QTest::newRow("Enter on an unselected option does nothing")
        << "Test1" << Clicks{} << 2 << Qt::Key_Return << 0 << -1 << 0;
    QTest::newRow("Enter on the selected option does nothing")
        << "Test1" << Clicks{{3, 2}} << 0 << Qt::Key_Return << 3 << 2 << 0;
}

// clicks: {-1, -1} stands for Escape.
void KeyboardTest::keysOnOption()
{
    QFETCH(QString, program);
    QFETCH(Clicks, clicks);
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(int, question);
    QFETCH(int, selected);
    QFETCH(int, clickEvents);
    const auto form = OpenWindow(program);
    for (const QPoint& click : clicks) {
        if (click.x() < 0)
            PressKey(Qt::Key_Escape);
        else
            ClickOption(*form, click.x(), click.y());
    }
    // The sign picks the direction and the size the number of presses: -2 is Shift+Tab twice, 0
    // stays where the clicks ended.
    for (int i = 0; i < std::abs(tabs); ++i)
        PressKey(tabs > 0 ? Qt::Key_Tab : Qt::Key_Backtab);
    TRadioGroup* group = form->RadioGroups()[static_cast<std::size_t>(question)];
    QWidget* focused = QApplication::focusWidget();
    // Guards the rows that expect nothing to happen: with the focus outside the block they would
    // pass without testing the key.
    QVERIFY(group->IndexOf(focused) >= 0);
    // Attached after the clicks above, so the count holds just what the tested key raises.
    QSignalSpy groupClicks(group, &TRadioGroup::Click);
    const QString grade = form->Panel1->Caption();

    PressKey(key);
    QCOMPARE(group->ItemIndex(), selected);
    // The block and the quiz state each keep the selection, and the two must agree after the key.
    QCOMPARE(form->QuizState().Selection(question), selected);
    QCOMPARE(groupClicks.count(), clickEvents);
    QCOMPARE(QApplication::focusWidget(), focused);
    // An unchanged caption shows that the key did not also end the test, which would put a grade
    // here.
    QCOMPARE(form->Panel1->Caption(), grade);
}

void KeyboardTest::keysOnTallyLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("tally");
    // The line's caption before any tally is shown; rows whose key must be ignored expect it back
    // unchanged.
    const QString untouched = QStringLiteral("Количество набранных баллов");
    QTest::newRow("Space shows the tally")
        << "Test1" << Clicks{{0, 3}, {1, 1}} << Qt::Key_Space << Qt::KeyboardModifiers{} << "2";
    // Options 1, 0 and 1 of the same question are clicked in turn and the tally is 2, though a
    // single block is answered: choosing the right option again counts again.
    QTest::newRow("Enter shows the tally")
        << "Test1" << Clicks{{1, 1}, {1, 0}, {1, 1}} << Qt::Key_Return << Qt::KeyboardModifiers{} << "2";
    // The keypad's Enter is a key code of its own and carries the keypad modifier, so it needs its
    // own row. With nothing answered the line must read "0", which differs from the untouched
    // caption.
    QTest::newRow("keypad Enter shows the tally")
        << "Test2" << Clicks{} << Qt::Key_Enter << Qt::KeyboardModifiers{Qt::KeypadModifier} << "0";
    QTest::newRow("Ctrl+Enter shows nothing")
        << "Test1" << Clicks{{1, 1}} << Qt::Key_Return << Qt::KeyboardModifiers{Qt::ControlModifier} << untouched;
    QTest::newRow("a letter shows nothing")
        << "Test1" << Clicks{{1, 1}} << Qt::Key_A << Qt::KeyboardModifiers{} << untouched;
}

void KeyboardTest::keysOnTallyLine()
{
    QFETCH(QString, program);
    QFETCH(Clicks, clicks);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, tally);
    const auto form = OpenWindow(program);
    for (const QPoint& click : clicks)
        ClickOption(*form, click.x(), click.y());
    // The clicks have left the focus in a block, so the line is reached from there and not from
    // the starting button.
    QVERIFY(TabTo(*form, QStringLiteral("Label11")));
    // Reaching the line must not show the tally by itself; otherwise the key pressed next would
    // prove nothing.
    QCOMPARE(form->Label11->Caption(), QStringLiteral("Количество набранных баллов"));

    PressKey(key, modifiers);
    QCOMPARE(form->Label11->Caption(), tally);
    QCOMPARE(FocusName(*form), QStringLiteral("Label11"));
}

void KeyboardTest::tallyLineShowsFocusMark()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // The picture without focus is the reference for both checks: it must differ while the line
    // has the focus and match again once Tab has moved on.
    const QImage unfocused = form->Label11->grab().toImage();
    QVERIFY(TabTo(*form, QStringLiteral("Label11")));
    QVERIFY(form->Label11->grab().toImage() != unfocused);
    // The mark must be drawn within the line's own size. The grab is in device pixels, hence the
    // conversion to logical ones.
    QCOMPARE(form->Label11->size(), LogicalSize(unfocused).toSize());
    PressKey(Qt::Key_Tab);
    QCOMPARE(form->Label11->grab().toImage(), unfocused);
}

void KeyboardTest::clickOnTallyLineLeavesFocus()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 1, 1);
    // The mouse shows the tally just as the keys do, but the focus must stay on the option clicked
    // before.
    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("1"));
    QCOMPARE(FocusName(*form), QStringLiteral("q1o1"));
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
    // A block has options 0 to 3, so the step after 3 is 0; the rows for Up and Left make the same
    // turn from 0 to 3.
    QTest::newRow("Right wraps to the first") << "Test1" << 0 << 3 << Qt::Key_Right << 0;
    QTest::newRow("Down wraps to the first") << "Test2" << 5 << 3 << Qt::Key_Down << 0;
    QTest::newRow("Left to the previous") << "Test1" << 2 << 2 << Qt::Key_Left << 1;
    QTest::newRow("Up wraps to the last") << "Test1" << 1 << 0 << Qt::Key_Up << 3;
    // The arrows follow the option index and not the place on the screen, so the number of columns
    // makes no difference to the expected target.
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
    // The click gives the starting option both the focus and the selection, and the spy comes
    // after it so that only the arrow is counted.
    ClickOption(*form, question, from);
    QSignalSpy clicks(group, &TRadioGroup::Click);

    PressKey(key);
    // Focus and selection must move together, with a single click raised for the move; a second
    // one could count an answer twice.
    QCOMPARE(QApplication::focusWidget(), group->Option(to));
    QCOMPARE(group->ItemIndex(), to);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form->QuizState().Selection(question), to);
}

// The push buttons leave the arrows to the window, which walks the keyboard order
// with them and presses nothing.
void KeyboardTest::arrowsOnPushButtonsWalkKeyboardOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Right from BitBtn1") << "BitBtn1" << Qt::Key_Right << "Button1";
    QTest::newRow("Down from BitBtn1") << "BitBtn1" << Qt::Key_Down << "Button1";
    QTest::newRow("Left from BitBtn1") << "BitBtn1" << Qt::Key_Left << "Label11";
    QTest::newRow("Up from BitBtn1") << "BitBtn1" << Qt::Key_Up << "Label11";
    // From the last push button the walk goes on into the first block. "q0o0" gets the focus there
    // without being selected, unlike a move made inside a block.
    QTest::newRow("Right from Button1 wraps") << "Button1" << Qt::Key_Right << "q0o0";
    QTest::newRow("Left from Button1") << "Button1" << Qt::Key_Left << "BitBtn1";
}

void KeyboardTest::arrowsOnPushButtonsWalkKeyboardOrder()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    QVERIFY(TabTo(*form, from));
    // The spies start after TabTo, and both must stay at 0: an arrow may move the focus but not
    // press the button it leaves or enters.
    QSignalSpy resets(form->BitBtn1, &QPushButton::clicked);
    QSignalSpy finishes(form->Button1, &QPushButton::clicked);

    PressKey(key);
    QCOMPARE(FocusName(*form), to);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(finishes.count(), 0);
    // Entering the first block from Button1 must leave all five questions unanswered.
    QCOMPARE(Selections(*form), (QList<int>{-1, -1, -1, -1, -1}));
}

// The wiring only, one row per kind of key action: what each key does is the form
// model's, tested there; here the action must reach the control that carries it out.
void KeyboardTest::eachKindOfActionReachesItsControl_data()
{
    QTest::addColumn<QString>("from");  // the focus when the key is pressed
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Effects are listed in the order in which the test collects them, joined with a comma and a
    // space; a row with several has to keep that order.
    QTest::addColumn<QString>("effect");
    const Qt::KeyboardModifiers none;
    QTest::newRow("focus") << "BitBtn1" << Qt::Key_Tab << none << "focus Button1";
    // An arrow inside a block is the one row with two effects, since it moves the focus and
    // selects in the same press.
    QTest::newRow("select") << "q0o0" << Qt::Key_Right << none << "focus q0o1, q0 clicked";
    QTest::newRow("tally") << "Label11" << Qt::Key_Space << none << "tally shown";
    // Escape works from any block and leaves the focus in place, so no change of focus is expected
    // beside the click.
    QTest::newRow("reset") << "q0o0" << Qt::Key_Escape << none << "BitBtn1 clicked";
    QTest::newRow("finish") << "Button1" << Qt::Key_Return << none << "Button1 clicked";
    QTest::newRow("zoom in") << "Label11" << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ControlModifier) << "zoom 125";
    QTest::newRow("menu key") << "q0o0" << Qt::Key_Menu << none << "menu";
    QTest::newRow("Shift+F10") << "Button1" << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier) << "menu";
    // An empty effect means that none of the checks may fire: the window leaves Ctrl+Tab alone and
    // the focus stays on BitBtn1.
    QTest::newRow("the desktop's") << "BitBtn1" << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void KeyboardTest::eachKindOfActionReachesItsControl()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, effect);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    QVERIFY(TabTo(*form, from));
    // Watching the first block is enough, as the rows that start in a block start in this one.
    QSignalSpy blockClicks(form->RadioGroup1, &TRadioGroup::Click);
    QSignalSpy resets(form->BitBtn1, &QPushButton::clicked);
    QSignalSpy finishes(form->Button1, &QPushButton::clicked);
    const QString tally = form->Label11->Caption();

    PressKey(key, modifiers);
    // Whatever changed is noted, not just what the row expects, so an action that also reaches a
    // second control makes the comparison fail.
    QStringList effects;
    if (FocusName(*form) != from)
        effects << QStringLiteral("focus ") + FocusName(*form);
    if (!blockClicks.isEmpty())
        effects << QStringLiteral("q0 clicked");
    if (form->Label11->Caption() != tally)
        effects << QStringLiteral("tally shown");
    if (!resets.isEmpty())
        effects << QStringLiteral("BitBtn1 clicked");
    if (!finishes.isEmpty())
        effects << QStringLiteral("Button1 clicked");
    // A new window stands at 100, so any other value comes from the key; one step in gives 125.
    if (form->Zoom() != 100)
        effects << QStringLiteral("zoom %1").arg(form->Zoom());
    // The pointer is null while no menu is open. An open one is closed here, since a popup holds
    // on to the input and should not outlast the case.
    if (QMenu* menu = form->ZoomMenu()) {
        effects << QStringLiteral("menu");
        menu->close();
    }
    // Joining an empty list gives an empty string, which is how the row without effects matches.
    QCOMPARE(effects.join(QStringLiteral(", ")), effect);
}

}  // namespace

// Gives other sources an instance of a class that is local to this one.
std::unique_ptr<QObject> CreateKeyboardTest() { return std::make_unique<KeyboardTest>(); }

#include "KeyboardTest.moc"
