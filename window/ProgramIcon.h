#pragma once

#include <QIcon>

#include <array>

// Every size the icon comes in; 32 is the design itself.
inline constexpr std::array ProgramIconSizes = {16, 22, 24, 32, 48, 64, 128};

// Both programs' icon: a conical flask, 32 x 32 pixels in at most 16 colours,
// with renditions of the same flask in the other sizes.
QIcon ProgramIcon();
