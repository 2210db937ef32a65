#pragma once

#include "quiz/TQuiz.h"

#include <vector>

struct TQuizResult {
    std::vector<bool> Correct;  // one verdict per question, in question order
    int Score = 0;  // questions answered correctly
    const TGradeBand* Band = nullptr;  // none when the scale has no band for Score
};
