#pragma once

#include <QPushButton>

// A push button as the classic desktop's: never a default button, and a Tab stop.
// Which keys press it is the window's decision (form/KeyDecision.h).
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent);
};

// The window's cancel button: the program's own red cross before its caption.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    TBitBtn(const QString& caption, QWidget* parent);
};
