/*
 * Sets the scaling switches, then builds the QApplication; argc and argv must outlive it.
 */
#include "window/QuizApplication.h"

#include "window/QtCompat.h"

std::unique_ptr<QApplication> MakeQuizApplication(int& argc, char** argv)
{
    EnableFractionalScaling();
    return std::make_unique<QApplication>(argc, argv);
}
