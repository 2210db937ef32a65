/*
 * Settles the desktop's colours once into a TDesktopColours, which ToRgb then uses to turn each
 * design colour into a plain RGB value. High contrast is decided first and bypasses the
 * dark-desktop test, which compares luminances. The luminance and contrast functions depend on no
 * desktop state.
 */
#include "form/DesktopColours.h"

#include <algorithm>
#include <cmath>

TDesktopColours ResolveDesktopColours(std::uint32_t window, std::uint32_t windowText, std::uint32_t btnFace)
{
    // Strictly greater, so equal luminances count as a light desktop and keep its own colours.
    if (RelativeLuminance(windowText) > RelativeLuminance(window))
        return {ClassicBtnFace, ClassicWindowText, true};
    return {btnFace, windowText, false};
}

TDesktopColours ResolveDesktopColours(const TSystemColours& system)
{
    if (!system.HighContrast)
        return ResolveDesktopColours(system.Window, system.WindowText, system.BtnFace);
    return {system.BtnFace, system.WindowText, false, true};
}

std::uint32_t ToRgb(TColor colour, const TDesktopColours& desktop, TColourUse use)
{
    // The design colour itself is ignored here; only its use counts.
    if (desktop.HighContrast)
        return use == TColourUse::Ground ? desktop.BtnFace : desktop.WindowText;
    return ToRgb(colour, desktop);
}

std::uint32_t ToRgb(TColor colour, const TDesktopColours& desktop)
{
    if (desktop.HighContrast)
        return ToRgb(colour, desktop, TColourUse::Ground);
    switch (colour.System) {
    case TSystemColour::BtnFace: return desktop.BtnFace;
    case TSystemColour::WindowText: return desktop.WindowText;
    case TSystemColour::None: break;
    }
    return colour.Rgb;
}

double RelativeLuminance(std::uint32_t rgb)
{
    const auto linear = [](std::uint32_t channel) {
        const double c = static_cast<double>(channel & 0xFF) / 255.0;
        // In float: glibc 2.29 gave pow a new symbol version, which Astra Linux 1.7 and
        // RED OS 7.3 (glibc 2.28) lack; powf's is from 2.27. An 8-bit channel needs no more.
        const float base = static_cast<float>((c + 0.055) / 1.055);
        return c <= 0.03928 ? c / 12.92 : static_cast<double>(std::pow(base, 2.4F));
    };
    // The lambda masks its argument to the low 8 bits, so the shifts alone pick out red, green and
    // blue.
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, equal
    // colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
