/*
 * Starts the Test1 quiz with its own questions and layout.
 */
#include "app/QuizProgram.h"
#include "content/Quizzes.h"

int main(int, char** argv) { return RunQuizProgram(argv[0], Test1Quiz, Test1Layout); }
