#include "TPanel.h"

#include "Appearance.h"

#include <QPainter>

TPanel::TPanel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetFontColor(const QColor& colour)
{
    SetTextColour(this, colour);
}

void TPanel::SetColor(const QColor& colour)
{
    SetBackgroundColour(this, colour);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    const QRect inside = outer.adjusted(1, 1, -1, -1);
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text());
}
