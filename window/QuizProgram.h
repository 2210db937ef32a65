#pragma once

#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"

// Runs one quiz program: its window over the given quiz and layout until the
// learner closes it. Returns the exit code. Command-line arguments are not read
// and not passed on to the toolkit.
int RunQuizProgram(const char* programPath, const TQuiz& quiz, const TFormLayout& layout);
