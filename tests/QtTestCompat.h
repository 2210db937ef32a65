#pragma once

// What Qt 5.15 and Qt 6 spell differently that only the tests use; the window's own
// are in window/QtCompat.h.

#include "window/QtCompat.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMetaType>
#include <QPixmap>
#include <QSizeF>

// An icon's picture of `size` at one device pixel per pixel, whatever the screen.
inline QPixmap UnscaledPixmap(const QIcon& icon, QSize size)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return icon.pixmap(size, 1.0);
#else
    // Qt 5 takes the density from the application, and takes none while high-density
    // pixmaps are off.
    const bool highDensity = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false);
    QPixmap pixmap = icon.pixmap(size);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, highDensity);
    return pixmap;
#endif
}

// An image's size in the logical pixels it covers.
inline QSizeF LogicalSize(const QImage& image) { return QSizeF(image.size()) / image.devicePixelRatio(); }

// A key with its modifiers, as one value.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using TKeyChord = QKeyCombination;
#else
class TKeyChord {
public:
    constexpr TKeyChord(Qt::Key key = Qt::Key_unknown) : key_(key) {}
    constexpr TKeyChord(Qt::KeyboardModifiers modifiers, Qt::Key key) : modifiers_(modifiers), key_(key) {}
    constexpr Qt::KeyboardModifiers keyboardModifiers() const { return modifiers_; }
    constexpr Qt::Key key() const { return key_; }

private:
    Qt::KeyboardModifiers modifiers_;
    Qt::Key key_;
};
Q_DECLARE_METATYPE(TKeyChord)
#endif

inline QKeySequence ToKeySequence(TKeyChord chord)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QKeySequence(chord);
#else
    return QKeySequence(static_cast<int>(chord.keyboardModifiers()) | chord.key());
#endif
}
