#include "window/TVerdictMark.h"

#include "form/Announcements.h"
#include "window/Appearance.h"

#include <QPainter>

TVerdictMark::TVerdictMark(QWidget* parent)
    : QLabel(parent)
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
    QPen pen(palette().color(QPalette::WindowText), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (correct_) {
        const QPointF tick[] = {{box.left(), box.center().y()},
                                {box.left() + box.width() * 0.4, box.bottom()},
                                {box.right(), box.top()}};
        painter.drawPolyline(tick, 3);
    } else {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
}
