#include "app/QuizProgram.h"

#include "form/ApplicationTitle.h"
#include "form/Words.h"
#include "window/PlatformFailures.h"
#include "window/ProgramIcon.h"
#include "window/QuizApplication.h"
#include "window/StderrCapture.h"
#include "window/Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Until the application object is up, Qt's messages and anything else written to
// standard error are held back: when no platform can start, Qt ends with a fatal
// message and a core dump, and the learner or teacher should see one plain line
// instead, naming what failed.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    std::string programTitle;
    bool starting = true;
    std::vector<std::pair<QtMsgType, QString>> held;
    std::optional<StderrCapture> stderrHeld;
    PlatformFailures platforms;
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

// Lines a library wrote straight to standard error count as warnings, in the order written.
void NoteWrittenLines(StartupMessages& startup)
{
    if (!startup.stderrHeld)
        return;
    const QString written = QString::fromLocal8Bit(startup.stderrHeld->TakeNew());
    for (const QString& line : written.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        startup.platforms.Note(QtWarningMsg, line);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    StartupMessages& startup = Startup();
    if (startup.starting)
        NoteWrittenLines(startup);
    if (type == QtFatalMsg) {
        if (startup.stderrHeld)
            startup.stderrHeld->Release();
        QString reason = startup.platforms.Describe(message);
        if (reason.isEmpty())
            reason = message.section(QLatin1Char('\n'), 0, 0);
        const std::string cannot(Words::CannotShowWindow);
        std::fprintf(stderr, "%s: %s: %s\n", startup.programTitle.c_str(), cannot.c_str(),
                     reason.trimmed().toLocal8Bit().constData());
        std::_Exit(1);
    }
    if (startup.starting) {
        startup.platforms.Note(type, message);
        startup.held.emplace_back(type, message);
        return;
    }
    PassOn(type, context, message);
}

void BeginStartup()
{
    Startup().stderrHeld.emplace();
    Startup().previous = qInstallMessageHandler(HandleMessage);
}

void EndStartup()
{
    StartupMessages& startup = Startup();
    startup.starting = false;
    const QByteArray written = startup.stderrHeld->Release();
    startup.stderrHeld.reset();
    std::fwrite(written.constData(), 1, static_cast<std::size_t>(written.size()), stderr);
    for (const auto& [type, message] : std::exchange(startup.held, {}))
        PassOn(type, QMessageLogContext(), message);
}

}  // namespace

int RunQuizProgram(const char* programPath, const TQuiz& quiz, const TFormLayout& layout)
{
    const std::string title = ApplicationTitle(QString::fromLocal8Bit(programPath).toStdString());
    Startup().programTitle = title;
    BeginStartup();

    int argc = 1;
    std::string program(programPath);
    char* argv[] = {program.data(), nullptr};
    const std::unique_ptr<QApplication> application = MakeQuizApplication(argc, argv);
    EndStartup();
    QApplication::setApplicationName(QString::fromStdString(title));
    QApplication::setWindowIcon(ProgramIcon());

    TForm1 form(quiz, layout);
    form.show();
    const int status = QApplication::exec();
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // Qt 6.4's Wayland client can hang for good while it takes itself down: the
        // main thread waits for its event thread, stuck in wl_display_read_events (seen
        // in about one close in four on a busy machine). Nothing is left to save, so on
        // Wayland the program ends here, its output written out.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
