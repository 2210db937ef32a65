#pragma once

#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"

// Runs one quiz program: its window over the given quiz and layout until the
// learner closes it. Returns the exit code. Each window layer implements it, and
// the build links the one it is for. Command-line arguments are not read and not
// passed on to the toolkit; on Windows the program's own file, as the system
// knows it, names the program, and programPath (the narrow argv[0]) is not used.
int RunQuizProgram(const char* programPath, const TQuiz& quiz, const TFormLayout& layout);
