/*
 * Keeps a block of exclusive options in step with one index: an option's id in the button group is
 * its place in the list, so the checked id is the selected index. A user's click on an option goes
 * out through Click, while an index set from code checks the buttons silently. The options are
 * laid out again when the size, the font or the zoom changes, and the frame and caption are
 * painted here, not by the style.
 */
#include "window/TRadioGroup.h"

#include "window/Appearance.h"
#include "window/DevicePixels.h"
#include "window/QtCompat.h"

#include "layout/GroupBoxFrame.h"
#include "layout/OptionCells.h"
#include "layout/Zoom.h"
#include "window/TRadioOption.h"

#include <QPainter>
#include <QResizeEvent>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent),
      buttons_(this),
      columns_(columns)
{
    setFocusPolicy(Qt::NoFocus);
    for (const QString& item : items) {
        const int index = OptionCount();
        auto* option = new TRadioOption(item, this);
        // Without an id of its own the button would get a negative one from Qt, and ItemIndex()
        // could not read the index back.
        buttons_.addButton(option, index);
        options_.push_back(option);
        // clicked comes from a user's click or from click(), not from setChecked(), which is what
        // keeps SetItemIndex silent.
        connect(option, &QAbstractButton::clicked, this, &TRadioGroup::Click);
    }
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (const TRadioOption* option : options_)
        items << option->text();
    return items;
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    if (index >= 0 && index < OptionCount()) {
        // With option 2 checked, SetItemIndex(0) checks option 0 and the group unchecks 2 by
        // itself. An index out of range, such as -1, takes the other branch and clears the
        // selection.
        Option(index)->setChecked(true);
    } else if (QAbstractButton* checked = buttons_.checkedButton()) {
        // An exclusive group refuses to uncheck its last checked button.
        buttons_.setExclusive(false);
        checked->setChecked(false);
        buttons_.setExclusive(true);
    }
}

void TRadioGroup::SetColor(const QColor& colour) { SetBackgroundColour(this, colour); }

QColor TRadioGroup::Color() const { return palette().color(QPalette::Window); }

void TRadioGroup::SetAccessibleTexts(const QString& name, const QString& description)
{
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

int TRadioGroup::IndexOf(const QWidget* widget) const
{
    for (int i = 0; i < OptionCount(); ++i) {
        if (Option(i) == widget)
            return i;
    }
    return -1;
}

void TRadioGroup::SetZoom(int percent, int indicatorGap)
{
    zoom_ = percent;
    for (TRadioOption* option : options_)
        option->SetZoom(percent, indicatorGap);
    LayOutOptions();
    update();
}

void TRadioGroup::LayOutOptions()
{
    const TBounds group{x(), y(), width(), height()};
    const int lineHeight = LineHeight(font());
    for (int i = 0; i < OptionCount(); ++i) {
        const TBounds cell = OptionCell(group, columns_, OptionCount(), lineHeight, i);
        Option(i)->setGeometry(cell.Left, cell.Top, cell.Width, cell.Height);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    LayOutOptions();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        LayOutOptions();
}

// An etched frame with the caption set into its top edge. The style's own group
// box tints its inside, which would dull the block's colour.
void TRadioGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = LineHeight(font());
    const qreal line = LineWidth(this, zoom_);
    // The light line runs along the block's own right and bottom edges.
    const QRectF light = QRectF(rect()).adjusted(line, FrameTop(lineHeight) + line, 0, 0);
    FillOutline(painter, light, line, palette().color(QPalette::Light));
    // Drawn second and one line width up and to the left, the darker outline covers the light one
    // where they cross.
    FillOutline(painter, light.translated(-line, -line), line, palette().color(QPalette::Mid));

    const int inset = Zoomed(CaptionInset, zoom_), margin = Zoomed(CaptionMargin, zoom_);
    // The intersection ends the strip `inset` pixels before the right edge, so that a long caption
    // is cut off there: in a block 200 wide with an inset of 8, it runs from 8 to 192 at most.
    const QRect caption = QRect(inset, 0, metrics.horizontalAdvance(Caption()) + 2 * margin, lineHeight)
        & rect().adjusted(0, 0, -inset, 0);
    // Wipes out the frame's top edge behind the caption, so it has to come after the outlines and
    // before the text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(margin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     Caption());
}
