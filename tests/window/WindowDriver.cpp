/*
 * Shared helpers with which the window tests open a quiz window and work it as a learner would. A
 * program's name is turned into its quiz and layout, from which the form is built, shown and
 * activated; clicks and keys are then sent through QTest, keys to whichever widget has the focus.
 */
#include "tests/window/WindowDriver.h"

#include "content/Quizzes.h"
#include "layout/Zoom.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"

#include <QApplication>
#include <QTest>

Program ProgramNamed(const QString& name)
{
    if (name == QLatin1String("Test2"))
        return {"Test2", &Test2Quiz, &Test2Layout};
    // Any name other than "Test2" ends up here, a misspelt one included.
    return {"Test1", &Test1Quiz, &Test1Layout};
}

std::unique_ptr<TForm1> OpenWindow(const TQuiz& quiz, const TFormLayout& layout)
{
    auto form = std::make_unique<TForm1>(quiz, layout);
    form->show();
    QApplication::setActiveWindow(form.get());
    // A failure just warns and the form is still returned, so tests that depend on the focus may
    // fail later on.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

std::unique_ptr<TForm1> OpenWindow(const QString& program)
{
    const Program chosen = ProgramNamed(program);
    return OpenWindow(*chosen.Quiz, *chosen.Layout);
}

TRadioOption* OptionOf(const TForm1& form, int question, int option)
{
    return form.RadioGroups().at(static_cast<std::size_t>(question))->Option(option);
}

void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

// Clicks 3 px from the right edge at half height: a cell of 195 x 36 is hit at (192, 18), so an
// option must react across its whole width.
void Click(QWidget* widget) { Click(widget, QPoint(widget->width() - 3, widget->height() / 2)); }

void ClickOption(const TForm1& form, int question, int option) { Click(OptionOf(form, question, option)); }

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    // With no focus widget the key goes to the window, so one has to be active.
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

void ZoomWithKeys(int percent)
{
    for (const int step : ZoomSteps()) {
        // One press per step below the target, which assumes ascending steps and a window at the
        // first of them. With steps 100, 125, 150, a target of 150 takes two presses.
        if (step >= percent)
            break;
        PressKey(Qt::Key_Plus, Qt::ControlModifier);
    }
}

QColor PixelOf(QWidget* widget, QPoint at)
{
    const QImage image = widget->grab().toImage();
    // The grabbed image is in device pixels: at a ratio of 2, point (2, 2) is read at (4, 4).
    return image.pixelColor((QPointF(at) * image.devicePixelRatio()).toPoint());
}
