/*
 * Works out line widths that fit the screen's pixels and draws outlines as filled strips.
 */
#include "window/DevicePixels.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

qreal LineWidth(const QWidget* widget, int zoom)
{
    const qreal ratio = widget->devicePixelRatioF();
    // At ratio 1.5 and zoom 100, 1.5 rounds to 2 device pixels, returned as 1.33 logical ones; the
    // minimum of 1 keeps thin lines visible.
    return std::max<qreal>(1.0, std::round(ratio * zoom / 100.0)) / ratio;
}

void FillOutline(QPainter& painter, const QRectF& outer, qreal width, const QColor& colour)
{
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRectF(outer.left(), outer.bottom() - width, outer.width(), width), colour);
    painter.fillRect(QRectF(outer.left(), outer.top(), width, outer.height()), colour);
    painter.fillRect(QRectF(outer.right() - width, outer.top(), width, outer.height()), colour);
}
