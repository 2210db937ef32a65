#include "ProgramIcon.h"

#include <QPixmap>

#include "ProgramIcon.xpm"

QIcon ProgramIcon()
{
    return QIcon(QPixmap(ProgramIconXpm));
}
