#pragma once

#include <QApplication>

#include <memory>

// The application object as both programs make it, with what Qt must be told before
// it exists. The window tests start Qt through it too, so that they see the scale a
// learner's screen gives the programs, not one of their own.
std::unique_ptr<QApplication> MakeQuizApplication(int& argc, char** argv);
