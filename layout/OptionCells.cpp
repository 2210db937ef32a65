/*
 * Divides a radio group's box into equal whole-pixel cells, filled down each column, and returns
 * the cell of one index.
 */
#include "layout/OptionCells.h"

TBounds OptionCell(TBounds group, int columns, int optionCount, int lineHeight, int index)
{
    // Rounds up, so 4 options in 3 columns need 2 rows; columns and optionCount must be at least
    // 1.
    const int rows = (optionCount + columns - 1) / columns;
    const int columnWidth = (group.Width - 10) / columns;
    const int freeHeight = group.Height - lineHeight - 5;
    const int rowHeight = freeHeight / rows;
    const int firstRowTop = lineHeight + 1 + (freeHeight - rowHeight * rows) / 2;
    const int column = index / rows;
    const int row = index % rows;
    return {column * columnWidth + 8, firstRowTop + row * rowHeight, columnWidth, rowHeight};
}
