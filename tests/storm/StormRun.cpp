/*
 * Plays actions on a fresh window one at a time, logs each with what it reached, and stops at the
 * first difference from the model. Random runs and replays share the same step, so a list recorded
 * by one can be fed to the other. Shrinking hands the replay to the shortening search as its test,
 * and each attempt therefore builds a new window and a whole new verdict.
 */
#include "tests/storm/StormRun.h"

#include "tests/storm/ShrinkActions.h"

#include <random>

namespace {

void Record(StormVerdict& verdict, StormSession& session, const StormAction& action)
{
    const QString reached = session.Perform(action);
    verdict.Actions.push_back(action);
    verdict.Steps << (reached.isEmpty() ? Describe(action) : Describe(action) + QStringLiteral(" -> ") + reached);
    if (const auto mismatch = session.Mismatch()) {
        verdict.Failed = true;
        // The action was stored above, so the failing one is last: a failure on the third action
        // gives index 2.
        verdict.FailedAt = verdict.Actions.size() - 1;
        verdict.Mismatch = *mismatch;
    }
}

StormVerdict FailedAtStart(StormSession& session)
{
    StormVerdict verdict;
    if (const auto mismatch = session.Mismatch()) {
        verdict.Failed = true;
        // FailedAt stays 0 here, as it does for a failure after the first action; the empty
        // Actions and this prefix tell the two apart.
        verdict.Mismatch = QStringLiteral("before any action: ") + *mismatch;
    }
    return verdict;
}

}  // namespace

StormVerdict RunRandomStorm(const StormProgram& program, std::uint32_t seed, std::size_t count)
{
    StormSession session(program);
    StormVerdict verdict = FailedAtStart(session);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < count && !verdict.Failed; ++i)
        Record(verdict, session, RandomAction(session.Form(), random));
    verdict.Reached = session.Model().Counts();
    return verdict;
}

StormVerdict Replay(const StormProgram& program, const std::vector<StormAction>& actions)
{
    StormSession session(program);
    StormVerdict verdict = FailedAtStart(session);
    for (std::size_t i = 0; i < actions.size() && !verdict.Failed; ++i)
        Record(verdict, session, actions[i]);
    return verdict;
}

StormVerdict Shrink(const StormProgram& program, const StormVerdict& failing, std::chrono::seconds budget)
{
    return ShrinkActions([&](const std::vector<StormAction>& actions) { return Replay(program, actions); }, failing,
                         budget);
}
