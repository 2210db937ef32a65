#pragma once

#include "quiz/TColor.h"

#include <optional>
#include <span>
#include <string_view>

// A window's design as data: every control where the designer put it, in client
// coordinates of the window, in pixels at 96 dpi. The fields carry the design's
// property names (Color, Font.Color); the program's own names spell "colour".

struct TBounds {
    int Left;
    int Top;
    int Width;
    int Height;

    bool operator==(const TBounds&) const = default;
};

struct TFontStyle {
    int PixelHeight;  // character height, internal leading excluded
    bool Bold;
    TColor Color;
};

struct TLabelLayout {
    TBounds Bounds;  // Width and Height are what the designer's font produced
    std::string_view Caption;
    std::optional<TColor> Color;  // none: transparent, showing the window's colour
    TFontStyle Font;
};

struct TRadioGroupLayout {
    TBounds Bounds;
    int Columns;
};

struct TControlLayout {
    TBounds Bounds;
    std::string_view Caption;
};

struct TPanelLayout {
    TBounds Bounds;
    std::string_view Caption;
    TColor Color;
    TFontStyle Font;
};

struct TFormLayout {
    std::string_view Caption;
    TBounds Window;  // outer position and size, frame included
    TColor Color;
    TFontStyle Font;  // the default font of every control without one of its own
    TLabelLayout Label1;
    TLabelLayout Label11;
    std::span<const TRadioGroupLayout> RadioGroups;  // one per question, in question order
    TPanelLayout Panel1;
    TControlLayout BitBtn1;
    TControlLayout Button1;
};

extern const TFormLayout Test1Layout;
extern const TFormLayout Test2Layout;
