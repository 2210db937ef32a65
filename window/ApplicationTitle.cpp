/*
 * Cuts a title out of a program path; a name without a full stop stays whole.
 */
#include "ApplicationTitle.h"

QString ApplicationTitle(const QString& programPath)
{
    QString name = programPath.section(QLatin1Char('/'), -1);
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}
