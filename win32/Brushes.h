#pragma once

#include <windows.h>

#include <map>

// Solid brushes by colour, made on first use and kept until the window goes.
class TBrushes {
public:
    TBrushes() = default;
    TBrushes(const TBrushes&) = delete;
    TBrushes& operator=(const TBrushes&) = delete;
    ~TBrushes();

    HBRUSH Brush(COLORREF colour);

private:
    std::map<COLORREF, HBRUSH> brushes_;
};
