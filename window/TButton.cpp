#include "window/TButton.h"

#include <QKeyEvent>
#include <QStyle>

TButton::TButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TBitBtn::TBitBtn(const QString& caption, QWidget* parent)
    : TButton(caption, parent)
{
    setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, this));
}
