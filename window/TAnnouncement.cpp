/*
 * Speaks a message by making an empty, mouse-transparent widget reappear under a new accessible
 * name.
 */
#include "window/TAnnouncement.h"

TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncement::Announce(const QString& message)
{
    // show() does nothing on a visible widget, so it is hidden first.
    hide();
    setAccessibleName(message);
    show();
}

void TAnnouncement::paintEvent(QPaintEvent*) {}
