/*
 * Caches one solid brush per colour; the cache owns them, so callers must not delete one.
 */
#include "win32/Brushes.h"

TBrushes::~TBrushes()
{
    for (const auto& [colour, brush] : brushes_)
        DeleteObject(brush);
}

HBRUSH TBrushes::Brush(COLORREF colour)
{
    auto found = brushes_.find(colour);
    if (found == brushes_.end())
        found = brushes_.emplace(colour, CreateSolidBrush(colour)).first;
    return found->second;
}
