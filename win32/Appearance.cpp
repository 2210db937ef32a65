/*
 * Turns the design's 96 dpi measures, font styles and 0xRRGGBB colours into the pixels, HFONTs and
 * COLORREFs that GDI takes. FontFace settles on one face for the whole process, and
 * CreateDesignFont builds its fonts from it. System colours travel the other way:
 * ReadDesktopColours passes them through FromColorRef to ResolveDesktopColours, and the result
 * lets the three-argument ToColorRef settle a TColor. The high contrast answer comes through a
 * replaceable function pointer.
 */
#include "win32/Appearance.h"

#include "layout/Zoom.h"

namespace {

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Being called at all proves a match, so 0 stops the enumeration at the first one.
    return 0;
}

bool HasCyrillicFace(const wchar_t* face)
{
    LOGFONTW wanted{};
    // The charset and the face name together narrow the enumeration: a face that is installed but
    // has no Cyrillic is not reported.
    wanted.lfCharSet = RUSSIAN_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

std::uint32_t FromColorRef(COLORREF colour)
{
    // COLORREF keeps red in the low byte, so the ends change places: RGB(255, 128, 0), stored as
    // 0x000080FF, becomes 0xFF8000.
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (static_cast<std::uint32_t>(GetGValue(colour)) << 8)
        | GetBValue(colour);
}

THighContrastQuery highContrastQuery = SystemHighContrast;

}  // namespace

int Scale(int designPixels, int dpi) { return Scaled(designPixels, dpi, DesignDpi); }

RECT ScaleBounds(TBounds design, int dpi)
{
    // The far edges are added after scaling, so the rectangle's width is exactly the scaled width,
    // with no second rounding.
    const TBounds scaled = Scaled(design, dpi, DesignDpi);
    return {scaled.Left, scaled.Top, scaled.Left + scaled.Width, scaled.Top + scaled.Height};
}

const std::wstring& FontFace()
{
    // Worked out on the first call and kept, so the fonts are enumerated only once per process.
    static const std::wstring face = [] {
        for (const wchar_t* candidate : {L"Microsoft Sans Serif", L"Tahoma", L"Arial"}) {
            if (HasCyrillicFace(candidate))
                return std::wstring(candidate);
        }
        return std::wstring(L"MS Shell Dlg 2");
    }();
    return face;
}

HFONT CreateDesignFont(TFontStyle style, int dpi)
{
    // A negative height asks for the character height, without internal leading.
    return CreateFontW(-Scale(style.PixelHeight, dpi), 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       FontFace().c_str());
}

int LineHeight(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

SIZE TextExtent(HFONT font, const std::wstring& text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    // Empty text has no extent of its own, so the font's height is used and an empty label still
    // takes up one line.
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        size.cy = metrics.tmHeight;
    }
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

bool SystemHighContrast()
{
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof(highContrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(highContrast), &highContrast, 0)
        && (highContrast.dwFlags & HCF_HIGHCONTRASTON);
}

void SetHighContrastQuery(THighContrastQuery query) { highContrastQuery = query; }

TDesktopColours ReadDesktopColours()
{
    return ResolveDesktopColours(TSystemColours{FromColorRef(GetSysColor(COLOR_WINDOW)),
                                                FromColorRef(GetSysColor(COLOR_WINDOWTEXT)),
                                                FromColorRef(GetSysColor(COLOR_BTNFACE)), highContrastQuery()});
}

COLORREF ToColorRef(TColor colour, const TDesktopColours& desktop, TColourUse use)
{
    return ToColorRef(ToRgb(colour, desktop, use));
}
