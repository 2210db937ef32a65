/*
 * Turns the design's colours and fonts into Qt's. ToQColor and DesignPalette both pass three
 * colours of the desktop palette through Resolve, so a single colour and the whole window's
 * palette rest on the same rule. The two setters change one role in a control's own palette and
 * keep its others.
 */
#include "window/Appearance.h"

#include "form/DesktopColours.h"
#include "window/QtCompat.h"

#include <QWidget>

QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<TQtSize>(utf8.size())); }

namespace {

TDesktopColours Resolve(const QPalette& desktop)
{
    // The mask drops the alpha byte that rgb() carries: 0xFFF0F0F0 becomes 0xF0F0F0.
    return ResolveDesktopColours(desktop.color(QPalette::Window).rgb() & 0xFFFFFF,
                                 desktop.color(QPalette::WindowText).rgb() & 0xFFFFFF,
                                 desktop.color(QPalette::Button).rgb() & 0xFFFFFF);
}

}  // namespace

QColor ToQColor(TColor colour, const QPalette& desktop) { return QColor::fromRgb(ToRgb(colour, Resolve(desktop))); }

QPalette DesignPalette(const QPalette& desktop)
{
    const TDesktopColours colours = Resolve(desktop);
    if (!colours.Dark)
        return QPalette();  // nothing of its own: the desktop's, followed as it changes
    // Qt derives the whole palette from this one colour; the text roles are then set outright.
    QPalette classic{QColor::fromRgb(colours.BtnFace)};
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        classic.setColor(role, QColor::fromRgb(colours.WindowText));
    return classic;
}

QFont ToQFont(TFontStyle style, int zoom)
{
    QFont font(QString::fromLatin1(FontFace));
    font.setPixelSize(Zoomed(style.PixelHeight, zoom));
    font.setBold(style.Bold);
    return font;
}

void SetBackgroundColour(QWidget* control, const QColor& colour)
{
    QPalette own = control->palette();
    own.setColor(QPalette::Window, colour);
    control->setPalette(own);
    // A child widget does not fill its background by default, so the palette colour alone would
    // not show.
    control->setAutoFillBackground(true);
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette own = control->palette();
    own.setColor(QPalette::WindowText, colour);
    control->setPalette(own);
}
