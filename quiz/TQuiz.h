#pragma once

#include "quiz/TColor.h"

#include <array>
#include <span>
#include <string_view>

// Texts are UTF-8 and kept byte for byte as the learner must see them.

struct TQuestion {
    static constexpr int OptionCount = 4;

    std::string_view Caption;
    std::array<std::string_view, OptionCount> Options;
    int AnswerKey;
};

struct TGradeBand {
    int Low;
    int High;
    std::string_view Text;
    TColor Colour;
};

struct TQuiz {
    std::span<const TQuestion> Questions;
    std::span<const TGradeBand> GradeScale;  // lowest scores first
};
