#include "window/ProgramIcon.h"

#include <QPixmap>

#include "ProgramIcon.xpm"

QIcon ProgramIcon()
{
    // In a static library the resource's registration is linked in only when called.
    static const bool registered = [] {
        Q_INIT_RESOURCE(ProgramIcon);
        return true;
    }();
    Q_UNUSED(registered);
    QIcon icon{QPixmap(ProgramIconXpm)};
    // The same flask for menus and high-density screens, built into the program.
    for (const int size : ProgramIconSizes) {
        if (size != 32)
            icon.addFile(QStringLiteral(":/icons/hydrolysis-tests-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
