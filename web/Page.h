#pragma once

#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"

#include <string_view>

// The one quiz a page shows: each page's build links one of web/Test1.cpp and
// web/Test2.cpp.
struct TPage {
    const TQuiz& Quiz;
    const TFormLayout& Layout;
    std::string_view Title;
};

extern const TPage ThisPage;
