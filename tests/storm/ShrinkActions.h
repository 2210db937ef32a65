#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

// A shorter list of actions that still fails, for the storms of both window
// layers: the prefix up to the failure is played again, then chunks and finally
// single actions are dropped while the failure persists. Stops shortening once
// `budget` has passed. When the prefix does not fail again the failure depends on
// more than the actions, and it is returned unchanged.
//
// Verdict has Failed and Actions; replay(actions) plays them on a fresh window.
template <class Verdict, class Replay>
Verdict ShrinkActions(Replay&& replay, const Verdict& failing, std::chrono::seconds budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const auto timeLeft = [&] { return std::chrono::steady_clock::now() < deadline; };

    Verdict best = replay(failing.Actions);
    if (!best.Failed)
        return failing;
    for (std::size_t chunk = std::max<std::size_t>(best.Actions.size() / 2, 1); timeLeft();) {
        bool removedAny = false;
        for (std::size_t start = 0; start < best.Actions.size() && timeLeft();) {
            decltype(best.Actions) candidate;
            candidate.reserve(best.Actions.size());
            for (std::size_t i = 0; i < best.Actions.size(); ++i) {
                if (i < start || i >= start + chunk)
                    candidate.push_back(best.Actions[i]);
            }
            Verdict tried = replay(candidate);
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
