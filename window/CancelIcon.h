#pragma once

#include <QIcon>

// The cancel button's red cross (layout/CancelGlyph.h) as an icon, drawn at
// whatever device pixel ratio the button is shown at. Asking the desktop's icon
// theme for its cancel glyph instead costs about a third of the instructions of
// a start (bench/README.md).
QIcon CancelIcon();
