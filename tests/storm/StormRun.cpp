#include "tests/storm/StormRun.h"

#include <algorithm>
#include <random>

namespace {

void Record(StormVerdict& verdict, StormSession& session, const StormAction& action)
{
    const QString reached = session.Perform(action);
    verdict.Actions.push_back(action);
    verdict.Steps << (reached.isEmpty() ? Describe(action) : Describe(action) + QStringLiteral(" -> ") + reached);
    if (const auto mismatch = session.Mismatch()) {
        verdict.Failed = true;
        verdict.FailedAt = verdict.Actions.size() - 1;
        verdict.Mismatch = *mismatch;
    }
}

StormVerdict FailedAtStart(StormSession& session)
{
    StormVerdict verdict;
    if (const auto mismatch = session.Mismatch()) {
        verdict.Failed = true;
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
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const auto timeLeft = [&] { return std::chrono::steady_clock::now() < deadline; };

    StormVerdict best = Replay(program, failing.Actions);
    if (!best.Failed)
        return failing;
    for (std::size_t chunk = std::max<std::size_t>(best.Actions.size() / 2, 1); timeLeft();) {
        bool removedAny = false;
        for (std::size_t start = 0; start < best.Actions.size() && timeLeft();) {
            std::vector<StormAction> candidate;
            candidate.reserve(best.Actions.size());
            for (std::size_t i = 0; i < best.Actions.size(); ++i) {
                if (i < start || i >= start + chunk)
                    candidate.push_back(best.Actions[i]);
            }
            StormVerdict tried = Replay(program, candidate);
            if (tried.Failed && tried.Actions.size() < best.Actions.size()) {
                best = std::move(tried);
                removedAny = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1 && !removedAny)
            break;
        chunk = std::max<std::size_t>(chunk / 2, 1);
    }
    return best;
}
