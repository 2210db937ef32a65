#pragma once

#include "tests/storm/StormAction.h"
#include "tests/storm/StormSession.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <vector>

struct StormVerdict {
    bool Failed = false;
    std::size_t FailedAt = 0;  // index of the action after which the window was wrong
    QString Mismatch;
    std::vector<StormAction> Actions;  // as performed, up to and including the failing one
    QStringList Steps;  // each action with what it reached
    QuizWindowModel::Reached Reached;
};

// A fresh window driven by `count` random actions drawn from `seed`; stops at
// the first difference from the model.
StormVerdict RunRandomStorm(const StormProgram& program, std::uint32_t seed, std::size_t count);

// The same actions played again on a fresh window.
StormVerdict Replay(const StormProgram& program, const std::vector<StormAction>& actions);

// A shorter list that still fails (ShrinkActions).
StormVerdict Shrink(const StormProgram& program, const StormVerdict& failing, std::chrono::seconds budget);
