#include "QuizProgram.h"

#include "MessageLoop.h"
#include "Unit1.h"

int RunQuizProgram(const char*, const TQuiz& quiz, const TFormLayout& layout)
{
    StartApplication();
    TForm1 form(quiz, layout);
    return RunMessageLoop(form);
}
