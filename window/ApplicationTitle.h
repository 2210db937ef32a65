#pragma once

#include <QString>

// The name the program goes by on the desktop and in error boxes, made from its
// file name: no directory, nothing from the first full stop on, and every letter
// after the first in lower case ("/opt/x/TEST1.bin" gives "Test1").
QString ApplicationTitle(const QString& programPath);
