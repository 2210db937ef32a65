/*
 * Checks what a screen reader gets from the quiz window: names, roles, the press action on the
 * tally line, and the messages spoken after a tally, an end of test or a reset. Each test opens
 * its own window, drives it with clicks and keys through the window driver, and then reads the
 * result through Qt's accessibility interfaces rather than from the widgets alone. Tests with a
 * _data partner run once per row, and one column holds the steps to perform as a function. Visible
 * texts and pixels are compared too, because the spoken additions must not alter what is seen.
 */
#include "tests/window/WindowDriver.h"

#include "window/TAnnouncer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Qt keeps ownership of the interface, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Every text a screen reader can read anywhere in the window: names and descriptions.
QStringList EveryText(QAccessibleInterface* node)
{
    // The node's own texts come first, then those of its children at every depth; a node without
    // children ends the recursion.
    QStringList texts{node->text(QAccessible::Name), node->text(QAccessible::Description)};
    for (int i = 0; i < node->childCount(); ++i)
        texts << EveryText(node->child(i));
    return texts;
}

// Both words are needed: the search is case-sensitive, and "Неверно" has a small "в", so looking
// for "Верно" would not find it.
bool MentionsVerdict(const QStringList& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.contains(QStringLiteral("Верно")) || text.contains(QStringLiteral("Неверно"));
    });
}

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void namesReadNaturallyWhileTextsStayExact_data();
    void namesReadNaturallyWhileTextsStayExact();
    void questionIsTheBlocksNameOnly();
    void tallyLinePressAction();
    void announcements_data();
    void announcements();
    void announcementIsNeverSeenNorClicked();
    void verdictsOnlyAfterEndOfTest();
};

void AccessibilityTest::namesReadNaturallyWhileTextsStayExact_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("option");  // -1: the block itself
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // Narrow literals become QString values when added to a row, matching the column types. The
    // rows cover a missing space after the number or letter, a space that must not be doubled, and
    // a trailing space that must survive.
    QTest::newRow("Test1 option run together") << "Test1" << 0 << 0 << "1.спирты и минеральные кислоты"
                                               << "1. спирты и минеральные кислоты";
    QTest::newRow("Test1 option already spaced") << "Test1" << 4 << 2 << "3. мальтоза"
                                                 << "3. мальтоза";
    QTest::newRow("Test1 question run together") << "Test1" << 1 << -1 << "2.Гидролизу подвергается"
                                                 << "2. Гидролизу подвергается";
    QTest::newRow("Test2 letter run together") << "Test2" << 2 << 2 << "в)ZnCl2"
                                               << "в) ZnCl2";
    QTest::newRow("Test2 question keeps its trailing space")
        << "Test2" << 0 << -1 << "1.Соль гидролизуется по аниону- это "
        << "1. Соль гидролизуется по аниону- это ";
}

void AccessibilityTest::namesReadNaturallyWhileTextsStayExact()
{
    QFETCH(QString, program);
    QFETCH(int, question);
    QFETCH(int, option);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    const auto form = OpenWindow(program);
    TRadioGroup* group = form->RadioGroups()[static_cast<std::size_t>(question)];
    // The cast gives both branches of the conditional one type, since a block and an option are
    // different classes.
    QObject* control = option < 0 ? static_cast<QObject*>(group) : group->Option(option);
    // Shown and spoken text are read from the same control, so a fix to the spoken name that
    // leaked into the caption would fail here.
    QCOMPARE(option < 0 ? group->Caption() : group->Option(option)->text(), shown);
    QCOMPARE(Accessible(control)->text(QAccessible::Name), spoken);
}

void AccessibilityTest::questionIsTheBlocksNameOnly()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // The title stays the bare "1", while the accessible name says what that number means.
    QCOMPARE(form->windowTitle(), QStringLiteral("1"));
    QCOMPARE(Accessible(form.get())->text(QAccessible::Name), QStringLiteral("Тест 1"));
    for (TRadioGroup* group : form->RadioGroups()) {
        QAccessibleInterface* block = Accessible(group);
        for (int i = 0; i < group->OptionCount(); ++i) {
            QAccessibleInterface* option = Accessible(group->Option(i));
            QCOMPARE(option->role(), QAccessible::RadioButton);
            // Being a child of the block is what links an option to its question, so a label
            // relation to the same block would repeat it.
            QCOMPARE(option->parent(), block);
            for (const auto& [other, relation] : option->relations(QAccessible::Label))
                QVERIFY2(other != block, "an option labelled by its block has the question read twice");
        }
    }
}

void AccessibilityTest::tallyLinePressAction()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    // Both answers are right, which makes the tally 2 below.
    ClickOption(*form, 1, 1);
    ClickOption(*form, 2, 2);
    QAccessibleInterface* tally = Accessible(form->Label11);
    QCOMPARE(tally->role(), QAccessible::StaticText);
    QVERIFY(tally->state().focusable);
    QAccessibleActionInterface* actions = tally->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form->Label11->Caption(), QStringLiteral("2"));
    QCOMPARE(tally->text(QAccessible::Name), QStringLiteral("2"));
    QCOMPARE(form->Announcer()->Message(), QStringLiteral("Количество набранных баллов: 2"));
    // Pressing through the accessibility action must leave the focus on the option clicked last,
    // so the user keeps their place.
    QCOMPARE(QApplication::focusWidget(), OptionOf(*form, 2, 2));

    // The heading is a label too, but nothing to press.
    QVERIFY(Accessible(form->Label1)->actionInterface() == nullptr
            || Accessible(form->Label1)->actionInterface()->actionNames().isEmpty());
}

using Steps = std::function<void(TForm1&)>;

}  // namespace

// The macro specialises a Qt template and must stand at global scope, so the unnamed namespace is
// closed before it and reopened after. Without it, Steps could not be a column type or be read by
// QFETCH.
Q_DECLARE_METATYPE(Steps)

namespace {

void AccessibilityTest::announcements_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("message");
    // The steps receive the form as an argument because rows are built before any window is open.
    QTest::newRow("tally by click") << "Test1" << Steps([](TForm1& form) {
        ClickOption(form, 0, 3);
        Click(form.Label11);
    }) << "Количество набранных баллов: 1";
    // These three answers are the right ones for their questions and the other two questions stay
    // empty, hence 3 of 5.
    QTest::newRow("end of test by click") << "Test1" << Steps([](TForm1& form) {
        ClickOption(form, 0, 3);
        ClickOption(form, 1, 1);
        ClickOption(form, 2, 2);
        Click(form.Button1);
    }) << "Удовлетворительно! Верно 3 из 5";
    // No option is chosen, so the result is 0 of 6. The Tab is needed first, because the window
    // opens with the focus on the reset button, as the last row relies on.
    QTest::newRow("end of test by Enter") << "Test2" << Steps([](TForm1&) {
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Return);
    }) << "Плохо! Верно 0 из 6";
    QTest::newRow("reset by Escape") << "Test1" << Steps([](TForm1& form) {
        ClickOption(form, 0, 3);
        PressKey(Qt::Key_Escape);
    }) << "Ответы и оценка сброшены";
    QTest::newRow("reset by Space on Обнуление")
        << "Test2" << Steps([](TForm1&) { PressKey(Qt::Key_Space); }) << "Ответы и оценка сброшены";
}

void AccessibilityTest::announcements()
{
    QFETCH(QString, program);
    QFETCH(Steps, steps);
    QFETCH(QString, message);
    const auto form = OpenWindow(program);
    // The announcer must start hidden and appear with its first message; the steps in between are
    // what bring it up.
    QVERIFY(!form->Announcer()->isVisible());
    steps(*form);
    QCOMPARE(form->Announcer()->Message(), message);
    QVERIFY(form->Announcer()->isVisible());
    // Qt's query takes a non-const object, while the form hands out its announcer as const.
    // Nothing is modified through the pointer.
    QAccessibleInterface* node = Accessible(const_cast<TAnnouncer*>(form->Announcer()));
    QCOMPARE(node->role(), QAccessible::Notification);
    QCOMPARE(node->text(QAccessible::Name), message);
}

void AccessibilityTest::announcementIsNeverSeenNorClicked()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    const QImage before = form->Client()->grab().toImage();
    PressKey(Qt::Key_Escape);  // nothing selected: only the grade text goes
    const TAnnouncer* announcement = form->Announcer();
    // It has to be visible to be reachable for a screen reader, so it is kept out of sight by its
    // empty size instead.
    QVERIFY(announcement->isVisible());
    QVERIFY(announcement->size().isEmpty());
    QVERIFY(announcement->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)})
        QVERIFY(form->Client()->childAt(corner) != announcement);
    // The panel's "Оценка" is gone; every other pixel is as it was.
    const QImage after = form->Client()->grab().toImage();
    // The grabbed image is in device pixels and the geometry in logical ones. At a ratio of 2, a
    // panel at (10,20) starts at (20,40) in the image.
    const qreal ratio = after.devicePixelRatio();
    const QRect panel(form->Panel1->geometry().topLeft() * ratio, form->Panel1->geometry().size() * ratio);
    // Reading every third row and column takes about a ninth of the pixels, which keeps the
    // comparison quick.
    for (int y = 0; y < after.height(); y += 3)
        for (int x = 0; x < after.width(); x += 3)
            if (!panel.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1,%2) changed").arg(x).arg(y)));
}

void AccessibilityTest::verdictsOnlyAfterEndOfTest()
{
    const auto form = OpenWindow(QStringLiteral("Test1"));
    QAccessibleInterface* window = Accessible(form.get());
    ClickOption(*form, 0, 3);
    ClickOption(*form, 1, 0);
    Click(form->Label11);
    // Moves the second block from option 0 to option 1, its right answer, which is why "Верно" is
    // expected for it below. It also shows that clicking the tally left the focus in that block.
    PressKey(Qt::Key_Right);
    QVERIFY2(!MentionsVerdict(EveryText(window)), "a verdict is readable before the end of test");

    Click(form->Button1);
    QCOMPARE(Accessible(form->RadioGroup1)->text(QAccessible::Name),
             QStringLiteral("1. При гидролизе жиров образуются. Верно"));
    QCOMPARE(Accessible(form->RadioGroup2)->text(QAccessible::Name),
             QStringLiteral("2. Гидролизу подвергается. Верно"));
    // The third question was never answered, and an empty answer counts as wrong.
    QCOMPARE(Accessible(form->RadioGroup3)->text(QAccessible::Name),
             QStringLiteral("3. Гидролизу подвергается. Неверно"));

    // The verdict stays with the block, as its colour does, through a reset and new answers.
    PressKey(Qt::Key_Escape);
    // This is the right answer, so the unchanged "Неверно" shows that the verdict belongs to the
    // finished test and not to the current selection.
    ClickOption(*form, 2, 2);
    QCOMPARE(Accessible(form->RadioGroup3)->text(QAccessible::Name),
             QStringLiteral("3. Гидролизу подвергается. Неверно"));
}

}  // namespace

// The class lives in an unnamed namespace, so other source files can create it only through this
// function and see it as a plain QObject. The caller owns the result.
std::unique_ptr<QObject> CreateAccessibilityTest() { return std::make_unique<AccessibilityTest>(); }

#include "AccessibilityTest.moc"
