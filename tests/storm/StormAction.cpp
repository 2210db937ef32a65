/*
 * Draws one random user action at a time for the storms and puts actions into words for the
 * failure report. RandomAction chooses between a click, a key and a resize, and leaves the details
 * of the first two to RandomClick and RandomKey. Click areas are read from the form at each call,
 * so they follow earlier resizes. Every point is in the coordinates of form.Client(), and the
 * generator passed in is the only source of chance.
 */
#include "tests/QtTestCompat.h"
#include "tests/storm/StormAction.h"

#include "window/TButton.h"
#include "window/TLabel.h"
#include "window/TPanel.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"
#include "window/Unit1.h"
#include "window/QtCompat.h"

#include <QKeySequence>

#include <array>
#include <utility>

namespace {

// Both ends are included. The distribution requires low <= high, so an empty range such as 0 to -1
// gives low.
int Uniform(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
}

QPoint PointIn(const QRect& area, std::mt19937& random)
{
    // The braces make x be drawn before y, which keeps the sequence of draws fixed. QRect's
    // right() and bottom() are the last pixels inside, so they fit the inclusive range.
    return {Uniform(random, area.left(), area.right()), Uniform(random, area.top(), area.bottom())};
}

// Brings a widget's area, however deeply nested, into the client coordinates that click points
// use.
QRect InClient(const QWidget* widget, const TForm1& form)
{
    return QRect(widget->mapTo(form.Client(), QPoint(0, 0)), widget->size());
}

// A block's caption or frame: inside the block, outside every option cell.
QPoint PointOnBlockFrame(const TRadioGroup* group, const TForm1& form, std::mt19937& random)
{
    const QRect block = InClient(group, form);
    // Draws until a point misses every option cell; after 20 failures the point one pixel in from
    // the block's corner is taken instead.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QPoint point = PointIn(block, random);
        bool onOption = false;
        for (int i = 0; i < group->OptionCount(); ++i)
            onOption = onOption || InClient(group->Option(i), form).contains(point);
        if (!onOption)
            return point;
    }
    return block.topLeft() + QPoint(1, 1);
}

StormAction Click(QPoint point)
{
    StormAction action;
    action.What = StormAction::Kind::Click;
    action.Point = point;
    return action;
}

StormAction Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    StormAction action;
    action.What = StormAction::Kind::Key;
    action.Key = key;
    action.Modifiers = modifiers;
    return action;
}

StormAction RandomClick(const TForm1& form, std::mt19937& random)
{
    const auto& groups = form.RadioGroups();
    const TRadioGroup* group =
        groups[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(groups.size()) - 1))];
    // Out of 100: 40 for an option, 8 for a block's frame, 10 for the tally, 6 for the panel, 10
    // for each button and 16 for anywhere in the client area, which may hit a control too.
    const int roll = Uniform(random, 0, 99);
    if (roll < 40)
        return Click(PointIn(InClient(group->Option(Uniform(random, 0, group->OptionCount() - 1)), form), random));
    if (roll < 48)
        return Click(PointOnBlockFrame(group, form, random));
    if (roll < 58)
        return Click(PointIn(InClient(form.Label11, form), random));
    if (roll < 64)
        return Click(PointIn(InClient(form.Panel1, form), random));
    if (roll < 74)
        return Click(PointIn(InClient(form.BitBtn1, form), random));
    if (roll < 84)
        return Click(PointIn(InClient(form.Button1, form), random));
    return Click(PointIn(form.Client()->rect(), random));
}

StormAction RandomKey(std::mt19937& random)
{
    static const std::array<std::pair<int, StormAction>, 13> weighted{{
        {18, Key(Qt::Key_Tab)},
        {12, Key(Qt::Key_Backtab, Qt::ShiftModifier)},
        {8, Key(Qt::Key_Right)},
        {8, Key(Qt::Key_Left)},
        {7, Key(Qt::Key_Down)},
        {7, Key(Qt::Key_Up)},
        {6, Key(Qt::Key_Escape)},
        {3, Key(Qt::Key_Escape, Qt::ShiftModifier)},
        {3, Key(Qt::Key_Escape, Qt::ControlModifier)},
        {3, Key(Qt::Key_Escape, Qt::AltModifier)},
        {8, Key(Qt::Key_Return)},
        {2, Key(Qt::Key_Enter, Qt::KeypadModifier)},
        {10, Key(Qt::Key_Space)},
    }};
    // Summed here, so the weights need not add up to 100; they make 95 now, which gives Tab 18
    // chances in 95.
    int total = 0;
    for (const auto& [weight, action] : weighted)
        total += weight;
    int roll = Uniform(random, 0, total - 1);
    // Each weight is a stretch of the range. A roll of 20 is past Tab's 18, leaves 2, and falls
    // within the 12 of Shift+Tab.
    for (const auto& [weight, action] : weighted) {
        if (roll < weight)
            return action;
        roll -= weight;
    }
    // Not reached, since the roll is below the total; it only gives every path a return value.
    return weighted.front().second;
}

}  // namespace

QString Describe(const StormAction& action)
{
    switch (action.What) {
    case StormAction::Kind::Click: return QStringLiteral("click (%1,%2)").arg(action.Point.x()).arg(action.Point.y());
    case StormAction::Kind::Key:
        // Portable text names the keys the same way on every platform and in every language.
        return QStringLiteral("key %1").arg(
            ToKeySequence(TKeyChord(action.Modifiers, action.Key)).toString(QKeySequence::PortableText));
    case StormAction::Kind::Resize:
        return QStringLiteral("resize %1x%2").arg(action.Size.width()).arg(action.Size.height());
    }
    return {};
}

StormAction RandomAction(const TForm1& form, std::mt19937& random)
{
    // 45 in 100 are clicks, 52 keys and 3 resizes.
    const int roll = Uniform(random, 0, 99);
    if (roll < 45)
        return RandomClick(form, random);
    if (roll < 97)
        return RandomKey(random);
    // Smaller and larger than the contents, which need about 500 x 660 pixels.
    StormAction resize;
    resize.What = StormAction::Kind::Resize;
    resize.Size = QSize(Uniform(random, 120, 900), Uniform(random, 100, 900));
    return resize;
}
