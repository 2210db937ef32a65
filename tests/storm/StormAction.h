#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <random>

class TForm1;

// One thing the learner does. Kept as plain data so that a failing run can be
// played again, shortened, and printed.
struct StormAction {
    enum class Kind { Click, Key, Resize };

    Kind What = Kind::Click;
    QPoint Point;  // Click: in the client area's coordinates, scrolling aside
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers;
    QSize Size;  // Resize: the window's new size
};

QString Describe(const StormAction& action);

// Aims clicks at what the learner can hit (options, captions and frames, the
// tally line, the panel, the buttons, empty space) more often than a uniform
// point would, and mixes in every key the window answers or must ignore.
StormAction RandomAction(const TForm1& form, std::mt19937& random);
