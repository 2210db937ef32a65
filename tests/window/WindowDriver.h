#pragma once

#include "window/TButton.h"
#include "layout/TFormLayout.h"
#include "window/TLabel.h"
#include "window/TPanel.h"
#include "quiz/TQuiz.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"
#include "window/TVerdictMark.h"
#include "window/Unit1.h"

#include <QPoint>
#include <QString>

#include <memory>

// Opens the real window of a program and drives it the way a learner does:
// mouse clicks at points on screen and key presses to whatever has the focus.
struct Program {
    const char* Name;
    const TQuiz* Quiz;
    const TFormLayout* Layout;
};

Program ProgramNamed(const QString& name);  // "Test1" or "Test2"

std::unique_ptr<TForm1> OpenWindow(const TQuiz& quiz, const TFormLayout& layout);
std::unique_ptr<TForm1> OpenWindow(const QString& program);

TRadioOption* OptionOf(const TForm1& form, int question, int option);

// Clicks a widget at a point of its own; by default near its right-hand end, far
// from any text or indicator.
void Click(QWidget* widget, QPoint at);
void Click(QWidget* widget);
void ClickOption(const TForm1& form, int question, int option);
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Ctrl+Plus, as a learner presses it, from the design's size up to `percent`, one of the zoom's steps.
void ZoomWithKeys(int percent);

// The colour painted at a point of a widget, as a screenshot of it shows.
QColor PixelOf(QWidget* widget, QPoint at);
