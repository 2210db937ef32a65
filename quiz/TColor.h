#pragma once

#include <cstdint>

// A colour as the quiz content names it. Two of the named colours belong to the
// desktop's theme, so only the window layer can turn them into pixels.
enum class TSystemColour : std::uint8_t { None, BtnFace, WindowText };

struct TColor {
    std::uint32_t Rgb = 0;  // 0xRRGGBB, meaningful when System is None
    TSystemColour System = TSystemColour::None;

    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clRed{0xFF0000};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clBlue{0x0000FF};
inline constexpr TColor clYellow{0xFFFF00};
inline constexpr TColor clPurple{0x800080};
inline constexpr TColor clNavy{0x000080};
inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clSkyBlue{0xA6CAF0};
inline constexpr TColor clBtnFace{0, TSystemColour::BtnFace};
inline constexpr TColor clWindowText{0, TSystemColour::WindowText};
