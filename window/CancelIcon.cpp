/*
 * Supplies an icon that is drawn when it is painted, not loaded. The paint method takes the scale
 * from the painter's device, and Drawn returns the stored pixmap for that size and scale or
 * renders and stores a new one.
 */
#include "window/CancelIcon.h"

#include "layout/CancelGlyph.h"
#include "window/QtCompat.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <cmath>
#include <map>

namespace {

// Each pixmap is drawn at the device pixels it is shown with, so the cross is as
// sharp on a scaled screen as on a plain one; drawn once per size and scale.
class TCancelIconEngine : public TScaledIconEngine {
public:
    QIconEngine* clone() const override { return new TCancelIconEngine; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, Drawn(rect.size(), scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
    QPixmap Drawn(QSize size, qreal scale) override
    {
        const auto key = std::make_pair(std::make_pair(size.width(), size.height()), scale);
        if (const auto known = drawn_.find(key); known != drawn_.end())
            return known->second;
        // In device pixels: a 16 by 16 icon at scale 1.5 gets a 24 by 24 pixmap.
        QPixmap pixmap((QSizeF(size) * scale).toSize());
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is stored and returned.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            const qreal side = std::min(pixmap.width(), pixmap.height());
            // Centres the square cross: a 30 by 20 pixmap has side 20 and shifts it 5 to the
            // right.
            painter.translate((pixmap.width() - side) / 2, (pixmap.height() - side) / 2);
            painter.setPen(QPen(QColor::fromRgb(CancelGlyph.Rgb), CancelStroke(side), Qt::SolidLine, Qt::FlatCap));
            for (const TGlyphLine& line : CancelLines(side))
                painter.drawLine(QPointF(line.From.X, line.From.Y), QPointF(line.To.X, line.To.Y));
        }
        // Set only after drawing: a painter on a pixmap with a ratio scales its coordinates, and
        // the cross, already sized in device pixels, would come out too large.
        pixmap.setDevicePixelRatio(scale);
        drawn_.emplace(key, pixmap);
        return pixmap;
    }

    std::map<std::pair<std::pair<int, int>, qreal>, QPixmap> drawn_;
};

}  // namespace

QIcon CancelIcon() { return QIcon(new TCancelIconEngine); }
