// Test-only: Test1 or Test2 (its first argument) as they are with high contrast
// on, which Wine never reports; the scheme's colours come from the prefix.
#include "content/Quizzes.h"
#include "win32/Appearance.h"
#include "app/QuizProgram.h"

#include <cstring>

int main(int argc, char** argv)
{
    SetHighContrastQuery([] { return true; });
    const bool test2 = argc > 1 && std::strcmp(argv[1], "Test2") == 0;
    return RunQuizProgram(argv[0], test2 ? Test2Quiz : Test1Quiz, test2 ? Test2Layout : Test1Layout);
}
