#pragma once

#include <QPushButton>

// A push button that, like a desktop dialog's, answers Enter as well as Space
// while it has the focus. There is no default button.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The window's cancel button: shows the desktop's standard cancel glyph.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    TBitBtn(const QString& caption, QWidget* parent);
};
