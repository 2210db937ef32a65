#include "window/TRadioOption.h"

#include "layout/Zoom.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

// What fits is first worked out on the resize that every widget gets before it
// is shown, once the option has its cell; the default size would only waste a
// text layout per option at start.
// The text is set once the button is a TRadioOption, for the accessible object's
// sake, as in TLabel.
TRadioOption::TRadioOption(const QString& text, QWidget* parent) : QRadioButton(parent), shownText_(text)
{
    setFocusPolicy(Qt::StrongFocus);
    setText(text);
}

bool TRadioOption::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TRadioOption::SetZoom(int percent, int indicatorGap)
{
    if (percent == zoom_ && indicatorGap == indicatorGap_)
        return;
    zoom_ = percent;
    indicatorGap_ = indicatorGap;
    UpdateShownText();
}

QRect TRadioOption::IndicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect styled = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    if (zoom_ == NormalZoom)
        return styled;
    // The style draws its indicator to fill the rectangle it is given.
    const QSize size(Zoomed(styled.width(), zoom_), Zoomed(styled.height(), zoom_));
    return {QPoint(styled.left(), styled.center().y() + 1 - size.height() / 2), size};
}

QRect TRadioOption::TextRect() const
{
    QRect area = rect();
    area.setLeft(IndicatorRect().right() + 1 + indicatorGap_);
    return area;
}

void TRadioOption::UpdateShownText()
{
    const QRect area = TextRect();
    const QFontMetrics metrics = fontMetrics();
    const bool fits = metrics.boundingRect(area, TextFlags, text()).height() <= area.height();
    shownText_ = fits ? text() : metrics.elidedText(text(), Qt::ElideRight, area.width());
    setToolTip(fits ? QString() : text());
    update();
}

void TRadioOption::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = IndicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect area = TextRect();
    painter.drawItemText(area, TextFlags, palette(), isEnabled(), shownText_, QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(area, TextFlags, shownText_).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void TRadioOption::resizeEvent(QResizeEvent* event)
{
    QRadioButton::resizeEvent(event);
    UpdateShownText();
}

void TRadioOption::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateShownText();
}
