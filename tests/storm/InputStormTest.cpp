// Long random sessions of clicks, keys and resizes on each program's real window,
// checked after every action against a reference model of what the learner must see.
//
//   QUIZ_STORM_SEED     seed of the first session (printed on failure); session i uses seed + i
//   QUIZ_STORM_ACTIONS  actions per program, spread over sessions of SessionLength actions,
//                       each on a newly opened window

#include "content/Quizzes.h"
#include "tests/storm/StormRun.h"
#include "window/QtCompat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>

namespace {

constexpr std::uint32_t DefaultSeed = 20240611;
constexpr std::size_t DefaultActions = 100000;
constexpr std::size_t SessionLength = 2000;

std::uint32_t Seed()
{
    const QByteArray text = qgetenv("QUIZ_STORM_SEED");
    bool ok = false;
    const auto seed = text.toUInt(&ok, 0);
    return ok ? seed : DefaultSeed;
}

std::size_t ActionCount()
{
    const QByteArray text = qgetenv("QUIZ_STORM_ACTIONS");
    bool ok = false;
    const auto count = text.toULongLong(&ok);
    return ok ? count : DefaultActions;
}

// Clicks on the block frames, the panel and empty space are not accepted by
// anyone, which is right; QTest would warn about each of them.
QtMessageHandler previousHandler = nullptr;

void QuietUnacceptedClicks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    previousHandler(type, context, message);
}

}  // namespace

Q_DECLARE_METATYPE(const StormProgram*)

class InputStormTest : public QObject {
    Q_OBJECT

public:
    // The window scales as the programs start it.
    static void initMain() { EnableFractionalScaling(); }

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietUnacceptedClicks); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void Storm_data()
    {
        static const StormProgram test1{"Test1", &Test1Quiz, &Test1Layout};
        static const StormProgram test2{"Test2", &Test2Quiz, &Test2Layout};
        QTest::addColumn<const StormProgram*>("program");
        QTest::newRow("Test1") << &test1;
        QTest::newRow("Test2") << &test2;
    }

    void Storm()
    {
        QFETCH(const StormProgram*, program);
        const std::uint32_t firstSeed = Seed();
        const std::size_t total = ActionCount();

        QElapsedTimer clock;
        clock.start();
        QuizWindowModel::Reached reached;
        for (std::size_t done = 0, session = 0; done < total; done += SessionLength, ++session) {
            const auto seed = static_cast<std::uint32_t>(firstSeed + session);
            const StormVerdict verdict = RunRandomStorm(*program, seed, std::min(SessionLength, total - done));
            if (verdict.Failed) {
                ReportAndFail(*program, seed, verdict);
                return;
            }
            reached.SelectionChanges += verdict.Reached.SelectionChanges;
            reached.TallyShown += verdict.Reached.TallyShown;
            reached.Finishes += verdict.Reached.Finishes;
            reached.Resets += verdict.Reached.Resets;
        }
        // Every window the storm opened is gone, with all its controls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::allWidgets().size(), 0);

        qInfo("%s: %zu actions from seed %u on, %lld ms; reached %lld changes of selection, %lld tallies, "
              "%lld ends of test, %lld resets",
              program->Name, total, firstSeed, static_cast<long long>(clock.elapsed()), reached.SelectionChanges,
              reached.TallyShown, reached.Finishes, reached.Resets);
    }

private:
    static void ReportAndFail(const StormProgram& program, std::uint32_t seed, const StormVerdict& verdict)
    {
        qWarning("%s: after action %zu of the session that QUIZ_STORM_SEED=%u QUIZ_STORM_ACTIONS=%zu replays: %s",
                 program.Name, verdict.FailedAt + 1, seed, SessionLength, qUtf8Printable(verdict.Mismatch));
        if (!Replay(program, verdict.Actions).Failed) {
            qWarning("Playing the same actions on a new window does not fail again; they were:");
            PrintSteps(verdict.Steps);
            QFAIL(qUtf8Printable(verdict.Mismatch));
        }
        const StormVerdict shortest = Shrink(program, verdict, std::chrono::minutes(2));
        qWarning("Shortest action list found (%zu actions), ending in: %s", shortest.Actions.size(),
                 qUtf8Printable(shortest.Mismatch));
        PrintSteps(shortest.Steps);
        QFAIL(qUtf8Printable(shortest.Mismatch));
    }

    static void PrintSteps(const QStringList& steps)
    {
        for (TQtSize i = 0; i < steps.size(); ++i)
            qWarning("  %lld. %s", static_cast<long long>(i + 1), qUtf8Printable(steps[i]));
    }
};

QTEST_MAIN(InputStormTest)
#include "InputStormTest.moc"
