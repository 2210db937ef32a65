// An exception thrown from an event handler must not end the program: the learner
// sees an error box and the window goes on working.

#include "content/Quizzes.h"
#include "window/QtCompat.h"
#include "window/TButton.h"
#include "window/TLabel.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace {

// Each value decides what FailIf throws: a std::runtime_error carrying a text the box can be
// compared with, or a plain int, which has no text at all.
enum class Thrown { RuntimeError, NotAnException };

// A copy of what the box showed, taken while it is open, because the checks run after OK has been
// clicked and the box may be gone by then. Seen stays false if the watcher never found one.
struct SeenBox {
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Gives the box that is open now, or null. The active modal widget is tried first; the scan that
// follows asks for visibility because a closed box can still be listed among the top-level
// widgets.
QMessageBox* OpenMessageBox()
{
    if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// The real window with one handler that fails; the window's own wiring, guard
// included, is what stands between it and Qt's event loop.
class FailingForm : public TForm1 {
public:
    // `failing` is compared with the names the overrides below pass to FailIf; any other name
    // leaves all three handlers working normally.
    FailingForm(QString failing, Thrown thrown, QString message)
        : TForm1(Test1Quiz, Test1Layout),
          failing_(std::move(failing)),
          thrown_(thrown),
          message_(std::move(message))
    {}

    void RadioGroup2Click(QObject* sender) override
    {
        // Throws before the base handler is called, so a failing handler changes nothing in the
        // window itself.
        FailIf(QStringLiteral("RadioGroup2"));
        TForm1::RadioGroup2Click(sender);
    }
    void BitBtn1Click(QObject* sender) override
    {
        FailIf(QStringLiteral("BitBtn1"));
        TForm1::BitBtn1Click(sender);
    }
    void Button1Click(QObject* sender) override
    {
        FailIf(QStringLiteral("Button1"));
        TForm1::Button1Click(sender);
    }

private:
    void FailIf(const QString& control) const
    {
        // Handlers other than the chosen one return here and go on to their real work.
        if (control != failing_)
            return;
        if (thrown_ == Thrown::RuntimeError)
            throw std::runtime_error(message_.toStdString());
        throw 42;
    }

    QString failing_;
    Thrown thrown_;
    QString message_;
};

}  // namespace

// Lets the enum travel through QVariant in the data table; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Thrown)

class HandlerErrorBoxTest : public QObject {
    Q_OBJECT

public:
    // The window scales as the programs start it.
    static void initMain() { EnableFractionalScaling(); }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Test1")); }

    void ErrorBoxThenWindowGoesOn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Thrown>("thrown");
        QTest::addColumn<QString>("message");  // empty: any text will do
        QTest::addColumn<int>("pressKey");  // 0: a mouse click on the control; else the key that presses it
        QTest::newRow("runtime_error from the end-of-test button")
            << QStringLiteral("Button1") << Thrown::RuntimeError << QStringLiteral("Сбой при подсчёте: 42") << 0;
        QTest::newRow("runtime_error from a change of selection")
            << QStringLiteral("RadioGroup2") << Thrown::RuntimeError << QStringLiteral("selection failed") << 0;
        QTest::newRow("something that is no std::exception, from the reset button")
            << QStringLiteral("BitBtn1") << Thrown::NotAnException << QString() << 0;
        // The only keyboard row: Escape has to reach BitBtn1Click without a click on the button.
        QTest::newRow("runtime_error from the reset, by Escape")
            << QStringLiteral("BitBtn1") << Thrown::RuntimeError << QStringLiteral("reset failed")
            << static_cast<int>(Qt::Key_Escape);
    }

    void ErrorBoxThenWindowGoesOn()
    {
        QFETCH(QString, control);
        QFETCH(Thrown, thrown);
        QFETCH(QString, message);
        QFETCH(int, pressKey);

        FailingForm form(control, thrown, message);
        form.show();
        form.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the keyboard row would
        // have nothing to send its key to.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Used by the mouse rows only. Option 1 is unselected on a new window, so clicking it is a
        // real change of selection.
        QWidget* target = control == QLatin1String("RadioGroup2") ? static_cast<QWidget*>(form.RadioGroup2->Option(1))
            : control == QLatin1String("Button1")                 ? static_cast<QWidget*>(form.Button1)
                                                                  : static_cast<QWidget*>(form.BitBtn1);

        SeenBox seen;
        QTimer watcher;
        watcher.setInterval(10);
        // Looks for the box every 10 ms from inside whatever event loop is running. It is stopped
        // straight after the input below, so a box counts only if it opens and is seen before that
        // input call returns.
        connect(&watcher, &QTimer::timeout, this, [&] {
            QMessageBox* box = OpenMessageBox();
            if (!box)
                return;
            // Stopped before the click on OK, so that a further tick cannot record or click the
            // box a second time.
            watcher.stop();
            seen = {true, box->windowTitle(), box->text(), box->standardButtons(), box->icon()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        watcher.start();
        // The key goes to whichever control has the focus, not to `target`.
        if (pressKey != 0)
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(pressKey));
        else
            QTest::mouseClick(target, Qt::LeftButton);
        watcher.stop();

        QVERIFY2(seen.Seen, "no error box appeared");
        QCOMPARE(seen.Title, QStringLiteral("Test1"));
        // An int brings no message of its own, so there the box only has to say something.
        if (message.isEmpty())
            QVERIFY(!seen.Text.isEmpty());
        else
            QCOMPARE(seen.Text, message);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        // The click on OK must have closed the box, with no second one behind it.
        QVERIFY(OpenMessageBox() == nullptr);

        // The window goes on: a right answer to question 1 starts a new tally of 1.
        const int key = Test1Quiz.Questions[0].AnswerKey;
        QTest::mouseClick(form.RadioGroup1->Option(key), Qt::LeftButton);
        QCOMPARE(form.RadioGroup1->ItemIndex(), key);
        QTest::mouseClick(form.Label11, Qt::LeftButton);
        QCOMPARE(form.Label11->Caption(), QStringLiteral("1"));
    }
};

QTEST_MAIN(HandlerErrorBoxTest)
#include "HandlerErrorBoxTest.moc"
