#include "Appearance.h"

#include <QWidget>

QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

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

QFont ToQFont(TFontStyle style)
{
    QFont font(QString::fromLatin1(FontFace));
    font.setPixelSize(style.PixelHeight);
    font.setBold(style.Bold);
    return font;
}

void SetBackgroundColour(QWidget* control, const QColor& colour)
{
    QPalette own = control->palette();
    own.setColor(QPalette::Window, colour);
    control->setPalette(own);
    control->setAutoFillBackground(true);
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette own = control->palette();
    own.setColor(QPalette::WindowText, colour);
    control->setPalette(own);
}
