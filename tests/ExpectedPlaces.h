/*
 * Builds lookup tables for the tests from one list of macro rows. Each table includes the list
 * afresh with one row macro producing initialisers and the other two expanding to nothing, then
 * undefines all three so that the next inclusion can define them its own way. A new kind of row
 * therefore needs a definition at each of the three inclusions.
 */
#pragma once

// The literal table of tests/ExpectedPlaces.inc, for the C++ tests.

#include "layout/TFormLayout.h"

#include <optional>
#include <string_view>
#include <vector>

// The string views point at literals made by the macros' # operator, so they stay valid for the
// whole run.
struct TExpectedPlace {
    std::string_view Program;
    int Zoom;
    std::string_view Control;
    TBounds Bounds;
};

// The outer window's size on one layer, whose frame (outer less client) is as given.
struct TExpectedOuter {
    std::string_view Program;
    int Zoom;
    std::string_view Layer;
    int FrameWidth;
    int FrameHeight;
    int Width;
    int Height;
};

inline const std::vector<TExpectedPlace>& ExpectedPlaces()
{
    // Filled on the first call and shared by later ones, so the returned reference stays valid for
    // callers to keep.
    static const std::vector<TExpectedPlace> places{
#define PLACE(program, zoom, control, left, top, width, height) {#program, zoom, #control, {left, top, width, height}},
#define OUTER(...)
#define CELL(...)
#include "tests/ExpectedPlaces.inc"
#undef PLACE
#undef OUTER
#undef CELL
    };
    return places;
}

inline const std::vector<TExpectedOuter>& ExpectedOuters()
{
    // Only OUTER rows land here; program and layer are written bare in the list and turned into
    // strings by the macro.
    static const std::vector<TExpectedOuter> outers{
#define PLACE(...)
#define OUTER(program, zoom, layer, frameWidth, frameHeight, width, height)                                            \
    {#program, zoom, #layer, frameWidth, frameHeight, width, height},
#define CELL(...)
#include "tests/ExpectedPlaces.inc"
#undef PLACE
#undef OUTER
#undef CELL
    };
    return outers;
}

// An option's cell, relative to its block, on `layer` at `zoom`; blocks and options from 1.
inline std::optional<TBounds> ExpectedCell(std::string_view program, std::string_view layer, int zoom, int block,
                                           int option)
{
    // Local to the function because callers receive only the bounds, never the row.
    struct TCell {
        std::string_view Program, Layer;
        int Zoom, Block, Option;
        TBounds Bounds;
    };
    static const std::vector<TCell> cells{
#define PLACE(...)
#define OUTER(...)
#define CELL(program, layer, zoom, block, option, left, top, width, height)                                            \
    {#program, #layer, zoom, block, option, {left, top, width, height}},
#include "tests/ExpectedPlaces.inc"
#undef PLACE
#undef OUTER
#undef CELL
    };
    // A cell matches only when all five keys agree; the first such row wins.
    for (const TCell& cell : cells) {
        if (cell.Program == program && cell.Layer == layer && cell.Zoom == zoom && cell.Block == block
            && cell.Option == option)
            return cell.Bounds;
    }
    // Gives none rather than an empty rectangle, so a test can tell a missing row from a wrong
    // place.
    return std::nullopt;
}

// Names are compared exactly, case included, against the control's spelling in the list, and the
// zoom must be one listed there, as nothing is interpolated.
inline std::optional<TBounds> ExpectedPlace(std::string_view program, int zoom, std::string_view control)
{
    for (const TExpectedPlace& place : ExpectedPlaces()) {
        if (place.Program == program && place.Zoom == zoom && place.Control == control)
            return place.Bounds;
    }
    return std::nullopt;
}
