#include "window/TVerdictMark.h"

#include "form/Announcements.h"
#include "layout/FormGeometry.h"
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
    // Drawn for the design's size and scaled with the mark's zoomed square.
    const qreal scale = width() / static_cast<qreal>(VerdictMarkSize);
    QPen pen(palette().color(QPalette::WindowText), 2.5 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const qreal margin = 2 * scale;
    const QRectF box = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    if (correct_) {
        const QPointF tick[] = {
            {box.left(), box.center().y()}, {box.left() + box.width() * 0.4, box.bottom()}, {box.right(), box.top()}};
        painter.drawPolyline(tick, 3);
    } else {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
}
