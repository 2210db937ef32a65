#pragma once

#include "quiz/TColor.h"
#include "layout/TFormLayout.h"
#include "layout/Zoom.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string_view>

// The design's "MS Sans Serif" is not on Linux. Liberation Sans has full Cyrillic
// and is narrow enough for every question caption to fit its block.
inline constexpr const char* FontFace = "Liberation Sans";

QString ToQString(std::string_view utf8);
// desktop: the palette the colour is to be seen against; its two desktop colours
// are resolved by the same rule as the whole window's (see DesignPalette).
QColor ToQColor(TColor colour, const QPalette& desktop);
// The palette the window is drawn with: the desktop's own when it is light, the
// classic light one when it is dark, since every fixed colour of the design was
// chosen against a light desktop.
QPalette DesignPalette(const QPalette& desktop);
// zoom: percent of the design's size, the character height rounded to whole pixels.
QFont ToQFont(TFontStyle style, int zoom = NormalZoom);

class QWidget;
// An own background colour, painted over the whole control.
void SetBackgroundColour(QWidget* control, const QColor& colour);
void SetTextColour(QWidget* control, const QColor& colour);
