/*
 * Paints a verdict as a few strokes scaled to the widget. The verdict's word is kept as the
 * label's text but not painted, and the first SetVerdict makes the mark visible.
 */
#include "window/TVerdictMark.h"

#include "form/Announcements.h"
#include "layout/VerdictGlyph.h"
#include "window/Appearance.h"

#include <QPainter>

TVerdictMark::TVerdictMark(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TVerdictMark::SetVerdict(bool correct)
{
    correct_ = correct;
    setText(ToQString(VerdictWord(correct)));
    show();
    update();
}

void TVerdictMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The width alone sets the size of the glyph; the height is not looked at.
    const qreal side = width();
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), VerdictStroke(side), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const TGlyphLine& line : VerdictLines(correct_, side))
        painter.drawLine(QPointF(line.From.X, line.From.Y), QPointF(line.To.X, line.To.Y));
}
