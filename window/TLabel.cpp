#include "window/TLabel.h"

#include "window/Appearance.h"
#include "window/QtCompat.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

// The text is set once the label is a TLabel: Qt 5 keeps the accessible object it
// makes for the first change of name, which a caption given to QLabel's constructor
// would make for a plain QLabel.
TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    adjustSize();
}

void TLabel::SetColor(const QColor& colour) { SetBackgroundColour(this, colour); }

void TLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(MousePosition(*event).toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (clicked)
        Click();
}

// The focus mark lies over the edge of the label's own background, so its text,
// size and colours stay as they are.
void TLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
