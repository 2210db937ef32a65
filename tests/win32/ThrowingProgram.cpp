// Test-only: the Test1 window whose end-of-test button throws a standard
// exception and whose tally line throws something that is not one, to see the
// error box and the window going on afterwards.
#include "win32/MessageLoop.h"
#include "content/Quizzes.h"
#include "win32/Unit1.h"

#include <stdexcept>

namespace {

class TThrowingForm1 : public TForm1 {
public:
    using TForm1::TForm1;

    void Button1Click(HWND) override { throw std::runtime_error("Сбой при подсчёте: 42"); }
    void Label11Click(HWND) override { throw 42; }
};

}  // namespace

int main()
{
    StartApplication();
    TThrowingForm1 form(Test1Quiz, Test1Layout);
    return RunMessageLoop(form);
}
