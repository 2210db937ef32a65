#include "Appearance.h"

QColor ToQColor(TColor colour, const QPalette& desktop)
{
    switch (colour.System) {
    case TSystemColour::BtnFace:
        return desktop.color(QPalette::Button);
    case TSystemColour::WindowText:
        return desktop.color(QPalette::WindowText);
    case TSystemColour::None:
        break;
    }
    return QColor::fromRgb(colour.Rgb);
}

QFont ToQFont(TFontSpec spec)
{
    QFont font(QString::fromLatin1(FontFace));
    font.setPixelSize(spec.PixelHeight);
    font.setBold(spec.Bold);
    return font;
}
