#include "web/CssColour.h"

#include "form/PageColours.h"

// By hand: snprintf would bring printf's whole formatter into the module, 9 KB of it.
std::string CssHex(std::uint32_t rgb)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "#000000";
    for (int i = 6; i >= 1; --i, rgb >>= 4)
        text[static_cast<std::size_t>(i)] = Digits[rgb & 0xF];
    return text;
}

std::string CssColour(TColor colour) { return CssHex(ToRgb(colour, PageDesktopColours())); }
