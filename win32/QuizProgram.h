#pragma once

#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"

// Runs one quiz program: its window over the given quiz and layout until the
// learner closes it. Returns the exit code. The program's own file, as the
// system knows it, names it: programPath (the narrow argv[0]) is not used.
int RunQuizProgram(const char* programPath, const TQuiz& quiz, const TFormLayout& layout);
