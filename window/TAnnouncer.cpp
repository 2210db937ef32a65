/*
 * Carries each message as the accessible name of a zero-sized widget.
 */
#include "window/TAnnouncer.h"

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& message)
{
    hide();
    // Set while hidden, so the widget appears already bearing the new message.
    setAccessibleName(message);
    show();
}

void TAnnouncer::paintEvent(QPaintEvent*) {}
