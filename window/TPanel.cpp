/*
 * Paints a raised panel by itself: setting the caption or the zoom only stores a value and asks
 * for a repaint, and paintEvent draws bevel and text from the current bounds, palette, font and
 * zoom.
 */
#include "window/TPanel.h"

#include "window/Appearance.h"
#include "window/DevicePixels.h"

#include <QPainter>

TPanel::TPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(caption);
}

void TPanel::SetCaption(const QString& caption)
{
    setText(caption);
    setToolTip(caption);
}

void TPanel::SetFontColor(const QColor& colour) { SetTextColour(this, colour); }

void TPanel::SetColor(const QColor& colour) { SetBackgroundColour(this, colour); }

void TPanel::SetZoom(int percent)
{
    zoom_ = percent;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF outer = rect();
    const qreal line = LineWidth(this, zoom_);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), line), light);
    painter.fillRect(QRectF(outer.left(), outer.top(), line, outer.height()), light);
    // QRectF's bottom() and right() are the true far edges, so the dark lines end on them.
    painter.fillRect(QRectF(outer.left(), outer.bottom() - line, outer.width(), line), dark);
    painter.fillRect(QRectF(outer.right() - line, outer.top(), line, outer.height()), dark);

    const QRectF inside = outer.adjusted(line, line, -line, -line);
    // TextDontClip lets a long centred caption run past `inside` on both sides; this clip cuts it
    // there, so that it does not paint over the bevel.
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text());
}
