#pragma once

#include "layout/TFormLayout.h"

// Where option `index` of a radio group sits, relative to the group's top-left
// corner: options fill the columns top to bottom, then left to right, and the
// rows share the space under the caption with the leftover pixels split above
// and below. lineHeight is the full line height of the group's font.
TBounds OptionCell(TBounds group, int columns, int optionCount, int lineHeight, int index);
