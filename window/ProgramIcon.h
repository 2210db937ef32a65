#pragma once

#include <QIcon>

// Both programs' icon: a conical flask, 32 x 32 pixels in at most 16 colours.
QIcon ProgramIcon();
