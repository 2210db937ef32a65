#include "window/QtCompat.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QtEndian>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <cstring>

// After Qt's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
namespace {

// Whether Qt will draw on an X server whose desktop sets no Xft.dpi. Qt 6 takes
// 96 dpi there, one to one; Qt 5 takes the screen's size in millimetres, which
// would scale the window by an arbitrary 1.04 on one screen and 0.9 on another.
bool OnXWithoutDesktopDpi()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!(platform.isEmpty() || platform.startsWith("xcb")) || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const char* resources = XResourceManagerString(display);
    const bool set = resources && (std::strncmp(resources, "Xft.dpi:", 8) == 0 || std::strstr(resources, "\nXft.dpi:"));
    XCloseDisplay(display);
    return !set;
}

}  // namespace
#endif

void EnableFractionalScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI") && OnXWithoutDesktopDpi())
        qputenv("QT_FONT_DPI", "96");
#endif
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

int LineHeight(const QFont& font)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QFontMetrics(font).height();
#else
    // The horizontal header holds the design's ascender and descender, in font units.
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray header = raw.fontTable("hhea");
    if (header.size() < 8 || raw.unitsPerEm() <= 0)
        return QFontMetrics(font).height();
    const auto units = [&](int offset) { return qFromBigEndian<qint16>(header.constData() + offset); };
    const qreal perUnit = QFontInfo(font).pixelSize() / raw.unitsPerEm();
    return qRound(units(4) * perUnit) + qRound(-units(6) * perUnit);
#endif
}
