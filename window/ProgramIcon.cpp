#include "window/ProgramIcon.h"

#include "ProgramIconPixels.h"

#include <QImage>
#include <QPixmap>

#include "ProgramIcon.xpm"

QIcon ProgramIcon()
{
    QIcon icon{QPixmap(ProgramIconXpm)};
    // The same flask for menus and high-density screens, built in as ready pixels:
    // decoding the PNGs at start cost about a tenth of it.
    for (const TIconPixels& rendition : ProgramIconRenditions) {
        const QImage image(reinterpret_cast<const uchar*>(rendition.Pixels), rendition.Size, rendition.Size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
