// An exception thrown from an event handler must not end the program: the learner
// sees an error box and the window goes on working.

#include "window/HandlerGuard.h"
#include "content/Quizzes.h"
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

namespace {

enum class Thrown { RuntimeError, NotAnException };

struct SeenBox {
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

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

}  // namespace

Q_DECLARE_METATYPE(Thrown)

class HandlerErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Test1")); }

    void ErrorBoxThenWindowGoesOn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Thrown>("thrown");
        QTest::addColumn<QString>("message");  // empty: any text will do
        QTest::newRow("runtime_error from the end-of-test button")
            << QStringLiteral("Button1") << Thrown::RuntimeError << QStringLiteral("Сбой при подсчёте: 42");
        QTest::newRow("runtime_error from a change of selection")
            << QStringLiteral("RadioGroup2") << Thrown::RuntimeError << QStringLiteral("selection failed");
        QTest::newRow("something that is no std::exception, from the reset button")
            << QStringLiteral("BitBtn1") << Thrown::NotAnException << QString();
    }

    void ErrorBoxThenWindowGoesOn()
    {
        QFETCH(QString, control);
        QFETCH(Thrown, thrown);
        QFETCH(QString, message);

        TForm1 form(Test1Quiz, Test1Layout);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        const auto fail = [thrown, message] {
            if (thrown == Thrown::RuntimeError)
                throw std::runtime_error(message.toStdString());
            throw 42;
        };
        QWidget* target = nullptr;
        if (control == QLatin1String("RadioGroup2")) {
            connect(form.RadioGroup2, &TRadioGroup::Click, &form, Guarded(&form, fail));
            target = form.RadioGroup2->Option(1);
        } else {
            QPushButton* button = control == QLatin1String("Button1") ? static_cast<QPushButton*>(form.Button1)
                                                                      : static_cast<QPushButton*>(form.BitBtn1);
            connect(button, &QPushButton::clicked, &form, Guarded(&form, fail));
            target = button;
        }

        SeenBox seen;
        QTimer watcher;
        watcher.setInterval(10);
        connect(&watcher, &QTimer::timeout, this, [&] {
            QMessageBox* box = OpenMessageBox();
            if (!box)
                return;
            watcher.stop();
            seen = {true, box->windowTitle(), box->text(), box->standardButtons(), box->icon()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        watcher.start();
        QTest::mouseClick(target, Qt::LeftButton);
        watcher.stop();

        QVERIFY2(seen.Seen, "no error box appeared");
        QCOMPARE(seen.Title, QStringLiteral("Test1"));
        if (message.isEmpty())
            QVERIFY(!seen.Text.isEmpty());
        else
            QCOMPARE(seen.Text, message);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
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
