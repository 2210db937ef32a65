#pragma once

#include "form/DesktopColours.h"
#include "layout/TFormLayout.h"

#include <windows.h>

#include <string>

// The design's pixels are at 96 dpi.
inline constexpr int DesignDpi = 96;
int Scale(int designPixels, int dpi);
RECT ScaleBounds(TBounds design, int dpi);

// "MS Sans Serif" is a bitmap face whose Cyrillic exists only on Russian
// Windows; its TrueType successor has Cyrillic everywhere. The first of these
// the computer has, with Cyrillic, is taken.
const std::wstring& FontFace();
HFONT CreateDesignFont(TFontStyle style, int dpi);
// Ascent plus descent of the font, internal leading included.
int LineHeight(HFONT font);
SIZE TextExtent(HFONT font, const std::wstring& text);

COLORREF ToColorRef(std::uint32_t rgb);
TDesktopColours ReadDesktopColours();
COLORREF ToColorRef(TColor colour, const TDesktopColours& desktop, TColourUse use = TColourUse::Ground);

// Whether the learner has turned high contrast on. A test program may answer it
// itself, since Wine always reports it off; to set before the window is made.
using THighContrastQuery = bool (*)();
bool SystemHighContrast();
void SetHighContrastQuery(THighContrastQuery query);
