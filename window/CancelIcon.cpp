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
        QPixmap pixmap((QSizeF(size) * scale).toSize());
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // The glyph's square, scaled to the pixmap, with the stroke kept inside it.
            const qreal side = std::min(pixmap.width(), pixmap.height());
            const qreal unit = side / CancelGlyph.Size;
            const qreal stroke = CancelGlyph.Stroke * unit;
            const QRectF square((pixmap.width() - side) / 2 + stroke / 2, (pixmap.height() - side) / 2 + stroke / 2,
                                side - stroke, side - stroke);
            painter.setPen(QPen(QColor::fromRgb(CancelGlyph.Rgb), stroke, Qt::SolidLine, Qt::FlatCap));
            const auto corner = [&](int x, int y) {
                return QPointF(square.left() + x * square.width(), square.top() + y * square.height());
            };
            for (const auto& line : CancelGlyph.Lines)
                painter.drawLine(corner(line[0], line[1]), corner(line[2], line[3]));
        }
        pixmap.setDevicePixelRatio(scale);
        drawn_.emplace(key, pixmap);
        return pixmap;
    }

    std::map<std::pair<std::pair<int, int>, qreal>, QPixmap> drawn_;
};

}  // namespace

QIcon CancelIcon() { return QIcon(new TCancelIconEngine); }
