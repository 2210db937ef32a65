/*
 * Runs the window tests under one QApplication, created before the first test object and alive
 * until main returns. The first argument picks a test class by its exact name; without it, each
 * class in the map runs, in the order of the names. The remaining arguments go to Qt Test. The
 * exit code is 2 for an unknown class, 1 after a failure and 0 otherwise.
 */
#include "window/QuizApplication.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

std::unique_ptr<QObject> CreateLayoutTest();
std::unique_ptr<QObject> CreateTallyTest();
std::unique_ptr<QObject> CreateEndOfTestTest();
std::unique_ptr<QObject> CreateResetTest();
std::unique_ptr<QObject> CreateKeyboardTest();
std::unique_ptr<QObject> CreateProgramTest();
std::unique_ptr<QObject> CreateDesktopTest();
std::unique_ptr<QObject> CreateAccessibilityTest();
std::unique_ptr<QObject> CreateZoomTest();
std::unique_ptr<QObject> CreateHighDpiTest();

// window_tests [TestClass [Qt Test options...]]: one CTest entry per class.
int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> application = MakeQuizApplication(argc, argv);
    const std::map<QString, std::function<std::unique_ptr<QObject>()>> tests = {
        {QStringLiteral("LayoutTest"), CreateLayoutTest},
        {QStringLiteral("TallyTest"), CreateTallyTest},
        {QStringLiteral("EndOfTestTest"), CreateEndOfTestTest},
        {QStringLiteral("ResetTest"), CreateResetTest},
        {QStringLiteral("KeyboardTest"), CreateKeyboardTest},
        {QStringLiteral("ProgramTest"), CreateProgramTest},
        {QStringLiteral("DesktopTest"), CreateDesktopTest},
        {QStringLiteral("AccessibilityTest"), CreateAccessibilityTest},
        {QStringLiteral("ZoomTest"), CreateZoomTest},
        {QStringLiteral("HighDpiTest"), CreateHighDpiTest},
    };
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Qt Test expects the program's name first, so argv[0] is kept and the class name in argv[1]
    // is left out.
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (!only.isEmpty() && !tests.contains(only)) {
        qCritical("window_tests: no test class named %s", qPrintable(only));
        return 2;
    }
    int failures = 0;
    for (const auto& [name, create] : tests) {
        if (only.isEmpty() || only == name) {
            // Each test object is destroyed before the next one is created.
            const std::unique_ptr<QObject> test = create();
            failures += QTest::qExec(test.get(), arguments);
        }
    }
    return failures == 0 ? 0 : 1;
}
