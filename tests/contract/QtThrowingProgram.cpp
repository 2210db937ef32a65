// Test-only: the Test1 window whose end-of-test button throws a standard
// exception and whose tally line throws something that is not one, to see the
// error box and the window going on afterwards, as the Windows one does.
#include "content/Quizzes.h"
#include "window/Unit1.h"

#include "window/QtCompat.h"

#include <QApplication>

#include <stdexcept>

namespace {

class TThrowingForm1 : public TForm1 {
public:
    using TForm1::TForm1;

    void Button1Click(QObject*) override { throw std::runtime_error("Сбой при подсчёте: 42"); }
    void Label11Click(QObject*) override { throw 42; }
};

}  // namespace

int main(int argc, char** argv)
{
    EnableFractionalScaling();
    QApplication application(argc, argv);
    QApplication::setApplicationName("qt_throwing");
    TThrowingForm1 form(Test1Quiz, Test1Layout);
    form.show();
    return QApplication::exec();
}
