#include "QuizProgram.h"

#include "ApplicationTitle.h"
#include "ProgramIcon.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Until the application object is up, Qt's messages are held back: when no
// display can be opened, Qt ends with a fatal message and a core dump, and the
// learner or teacher should see one plain line instead.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    std::string programTitle;
    bool starting = true;
    std::vector<std::pair<QtMsgType, QString>> held;
    QString displayFailure;  // what the platform plugin said when it could not connect
};

StartupMessages& Startup()
{
    static StartupMessages messages;
    return messages;
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (Startup().previous)
        Startup().previous(type, context, message);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    StartupMessages& startup = Startup();
    if (type == QtFatalMsg) {
        const QString reason = !startup.displayFailure.isEmpty() ? startup.displayFailure
                                                                 : message.section(QLatin1Char('\n'), 0, 0);
        std::fprintf(stderr, "%s: окно не может быть показано: %s\n", startup.programTitle.c_str(),
                     reason.trimmed().toLocal8Bit().constData());
        std::_Exit(1);
    }
    if (startup.starting) {
        if (startup.displayFailure.isEmpty() && qstrcmp(context.category, "qt.qpa.xcb") == 0)
            startup.displayFailure = message;
        startup.held.emplace_back(type, message);
        return;
    }
    PassOn(type, context, message);
}

void EndStartup()
{
    StartupMessages& startup = Startup();
    startup.starting = false;
    for (const auto& [type, message] : std::exchange(startup.held, {}))
        PassOn(type, QMessageLogContext(), message);
}

}  // namespace

int RunQuizProgram(const char* programPath, const TQuiz& quiz, const TFormLayout& layout)
{
    const std::string title = ApplicationTitle(QString::fromLocal8Bit(programPath).toStdString());
    Startup().programTitle = title;
    Startup().previous = qInstallMessageHandler(HandleMessage);

    int argc = 1;
    std::string program(programPath);
    char* argv[] = {program.data(), nullptr};
    QApplication application(argc, argv);
    EndStartup();
    QApplication::setApplicationName(QString::fromStdString(title));
    QApplication::setWindowIcon(ProgramIcon());

    TForm1 form(quiz, layout);
    form.show();
    return QApplication::exec();
}
