#pragma once

// What Qt 5.15 and Qt 6 spell differently, in one place: the rest of the window
// layer is written once, against these.

#include <QAccessibleInterface>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPointF>
#include <QtGlobal>

#include <utility>

// Before the application object: a scaled screen scales the window by its own
// factor, fractions kept (1.5 stays 1.5), as Qt 6 does of itself. Qt 5 scales
// only when asked to, and then rounds 1.5 up to 2.
void EnableFractionalScaling();

// Where in the receiving widget the mouse was.
inline QPointF MousePosition(const QMouseEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position();
#else
    return event.localPos();
#endif
}

// What an accessible object lists of its relations: a QVector of relation flags on
// Qt 5, a QList of single relations on Qt 6.
using TAccessibleRelations = decltype(std::declval<const QAccessibleInterface&>().relations());

// An icon engine that draws each pixmap at the device pixels it is shown with. Qt 6
// asks for one by its size and scale; Qt 5 by its size in device pixels alone.
class TScaledIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return Drawn(size, 1.0); }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return Drawn(size, scale);
    }
#endif

protected:
    virtual QPixmap Drawn(QSize size, qreal scale) = 0;
};
