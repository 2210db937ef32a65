/*
 * Checks what resetting a quiz clears and what it leaves alone, and which keys trigger the reset
 * or the end of a test. The tests answer questions through real mouse clicks, act by mouse or key,
 * and then read the selections, the grade panel, block colours and the tally line. PressKey sends
 * to the widget with the focus, so the order of clicks and Tab presses before a key decides who
 * receives it.
 */
#include "tests/window/WindowDriver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Ways to ask for the same reset. The test switches over them twice: first to place the focus,
// then, once the spies are set, to act.
enum class Way { ButtonClick, EscapeOnOption, EscapeOnButton1, EnterOnBitBtn1, SpaceOnBitBtn1 };

}  // namespace

// Lets QTest store a Way in a data column. The macro specialises a Qt template and so must stand
// outside any namespace, which is why the unnamed one is closed before it and opened again after
// it.
Q_DECLARE_METATYPE(Way)

namespace {

const QColor Green(0x00, 0x80, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

class ResetTest : public QObject {
    Q_OBJECT
private slots:
    void resetClearsOnlyGradeAndSelections_data();
    void resetClearsOnlyGradeAndSelections();
    void escapeWithModifierDoesNothing_data();
    void escapeWithModifierDoesNothing();
    void enterOnOptionDoesNothing();
    void enterAndSpacePressFocusedButton1_data();
    void enterAndSpacePressFocusedButton1();
};

void ResetTest::resetClearsOnlyGradeAndSelections_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click on the reset button") << Way::ButtonClick;
    QTest::newRow("Escape while an option has the focus") << Way::EscapeOnOption;
    QTest::newRow("Escape while the end-of-test button has the focus") << Way::EscapeOnButton1;
    QTest::newRow("Enter on the reset button") << Way::EnterOnBitBtn1;
    QTest::newRow("Space on the reset button") << Way::SpaceOnBitBtn1;
}

void ResetTest::resetClearsOnlyGradeAndSelections()
{
    QFETCH(Way, way);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 0, 3);
    ClickOption(*form, 1, 0);
    Click(form->Button1);  // 1 right: "Плохо!" in red, block 1 green, the rest red
    // Answered after the end of the test, so the score goes on from 1 and the focus ends up on an
    // option of the third block, where the Escape and Backtab cases start.
    ClickOption(*form, 2, 2);
    Click(form->Label11);  // 1 + 1 = "2"

    switch (way) {
    case Way::ButtonClick:
    case Way::EscapeOnOption: break;
    case Way::EscapeOnButton1:
        // From the third block back over the second and the first.
        for (int i = 0; i < 3; ++i)
            PressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        break;
    case Way::EnterOnBitBtn1:
    case Way::SpaceOnBitBtn1:
        // One step further back than Button1: a block takes a single Tab stop, so third, second,
        // first, Button1, BitBtn1 needs four presses.
        for (int i = 0; i < 4; ++i)
            PressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
        break;
    }
    // Read after the Backtab presses, so the check at the end covers the reset alone.
    QWidget* focusBefore = QApplication::focusWidget();

    // Created after the answers so that they count nothing but clicks raised by the reset, which
    // must be none. QSignalSpy can't be copied or moved, hence the pointers.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (TRadioGroup* group : form->RadioGroups())
        clicks.push_back(std::make_unique<QSignalSpy>(group, &TRadioGroup::Click));

    switch (way) {
    case Way::ButtonClick:
        Click(form->BitBtn1);
        focusBefore = form->BitBtn1;  // a click gives the button the focus
        break;
    case Way::EscapeOnOption:
    case Way::EscapeOnButton1: PressKey(Qt::Key_Escape); break;
    case Way::EnterOnBitBtn1: PressKey(Qt::Key_Return); break;
    case Way::SpaceOnBitBtn1: PressKey(Qt::Key_Space); break;
    }

    for (std::size_t q = 0; q < form->RadioGroups().size(); ++q) {
        QCOMPARE(form->RadioGroups()[q]->ItemIndex(), -1);
        QCOMPARE(clicks[q]->count(), 0);
    }
    // The grade's text goes, but its colour and the block colours from the end of the test stay.
    QCOMPARE(form->Panel1->Caption(), QString());
    QCOMPARE(form->Panel1->FontColor(), Red);
    QCOMPARE(PixelOf(form->RadioGroup1, {2, 2}), Green);
    QCOMPARE(PixelOf(form->RadioGroup2, {2, 2}), Red);
    // The reset sets the score back without touching the line, which still shows the old "2"; the
    // click below fetches the new value.
    QCOMPARE(form->Label11->Caption(), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), focusBefore);

    Click(form->Label11);
    QCOMPARE(form->Label11->Caption(), QStringLiteral("0"));
}

void ResetTest::escapeWithModifierDoesNothing_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
}

void ResetTest::escapeWithModifierDoesNothing()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const auto form = OpenWindow(QStringLiteral("Test2"));
    ClickOption(*form, 3, 2);
    // The click leaves the focus on Button1, so Escape arrives where, without a modifier, it would
    // reset. Selection and grade must both survive, as a reset would clear them.
    Click(form->Button1);
    PressKey(Qt::Key_Escape, modifiers);
    QCOMPARE(form->RadioGroup4->ItemIndex(), 2);
    QCOMPARE(form->Panel1->Caption(), QStringLiteral("Плохо!"));
}

void ResetTest::enterOnOptionDoesNothing()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    ClickOption(*form, 0, 3);
    QCOMPARE(QApplication::focusWidget(), OptionOf(*form, 0, 3));
    PressKey(Qt::Key_Return);
    // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter), so both are
    // tried. The panel still saying "Оценка" rules out an end of test as well as a reset, which
    // would empty it.
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form->RadioGroup1->ItemIndex(), 3);
    QCOMPARE(form->Panel1->Caption(), QStringLiteral("Оценка"));
}

void ResetTest::enterAndSpacePressFocusedButton1_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void ResetTest::enterAndSpacePressFocusedButton1()
{
    QFETCH(Qt::Key, key);
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // In a fresh window one Tab leads to Button1. With nothing answered, ending the test gives
    // "Плохо!", so that caption shows that the key really pressed the button.
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    PressKey(key);
    QCOMPARE(form->Panel1->Caption(), QStringLiteral("Плохо!"));
}

}  // namespace

std::unique_ptr<QObject> CreateResetTest() { return std::make_unique<ResetTest>(); }

#include "ResetTest.moc"
