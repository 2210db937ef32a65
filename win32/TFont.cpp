/*
 * Owns one font handle; SetDpi replaces it, so handles fetched earlier become invalid.
 */
#include "win32/TFont.h"

#include "win32/Appearance.h"

TFont::~TFont()
{
    if (handle_)
        DeleteObject(handle_);
}

void TFont::SetDpi(int dpi)
{
    HFONT previous = handle_;
    handle_ = CreateDesignFont(style_, dpi);
    if (previous)
        DeleteObject(previous);
}
