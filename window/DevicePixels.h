#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

// Frame and bevel lines are one logical pixel wide. On a scaled screen that is
// not a whole number of device pixels, and a line drawn at logical coordinates
// lands half on one device pixel and half on the next, uneven from side to side.
// These helpers draw lines a whole number of device pixels wide, flush with the
// edges they are measured from, so that a fill reaching the same edge leaves no
// strip beyond the line.

// One design pixel of line at `zoom` percent, rounded to whole device pixels, in
// logical units.
qreal LineWidth(const QWidget* widget, int zoom = 100);

// The four sides of `outer`, each `width` thick, inside it.
void FillOutline(QPainter& painter, const QRectF& outer, qreal width, const QColor& colour);
