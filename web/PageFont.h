#pragma once

// The typeface the page carries inlined in place of the design's "MS Sans Serif":
// Liberation Sans, as on the Qt window, metric-compatible with Arial and with full
// Cyrillic. Its horizontal header in font units; bundle.py refuses a font file
// whose header differs, since the option cells are laid out from these.
namespace PageFont {

inline constexpr const char* Face = "Liberation Sans";
inline constexpr int UnitsPerEm = 2048;
inline constexpr int Ascender = 1854;
inline constexpr int Descender = 434;  // below the baseline

}  // namespace PageFont

// The full line height of the face at `pixels` per em, ascent and descent each
// rounded to whole pixels, as a desktop's font metrics give it.
int PageLineHeight(int pixels);
