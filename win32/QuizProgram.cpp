#include "app/QuizProgram.h"

#include "win32/MessageLoop.h"
#include "win32/Unit1.h"

int RunQuizProgram(const char*, const TQuiz& quiz, const TFormLayout& layout)
{
    // Comes before the form, so that an error box shown during its construction already has its
    // caption.
    StartApplication();
    TForm1 form(quiz, layout);
    return RunMessageLoop(form);
}
