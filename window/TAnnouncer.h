#pragma once

#include <QWidget>

// Tells a screen reader what the window did when nothing the learner has the focus
// on shows it. Qt has no announcement event, and a screen reader does not speak a
// changed name of a control it is not on; what it speaks is a notification
// appearing. So this is a notification, shown anew with each message. It has no
// size and paints nothing: the window looks the same to the eye.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& message);
    QString Message() const { return accessibleName(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
