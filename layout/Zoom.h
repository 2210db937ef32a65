#pragma once

#include "layout/TFormLayout.h"

#include <span>

// A learner who sees poorly makes the whole window larger, in steps, for one run.
// Percent of the design's size, on top of the screen's own scale.
inline constexpr int NormalZoom = 100;
std::span<const int> ZoomSteps();  // 100, 125, 150, 175, 200, 250, 300

// The next step up or down; at either end, the same.
int ZoomedIn(int percent);
int ZoomedOut(int percent);

// A design length times numerator / denominator (a zoom over 100, a dpi over 96),
// to the nearest pixel.
int Scaled(int designPixels, int numerator, int denominator);
// A rectangle so scaled, its edges rounded and its size taken between them, so
// that controls that meet in the design still meet and the same design width may
// differ by a pixel. Both window layers place every control through this.
TBounds Scaled(TBounds design, int numerator, int denominator);

// The same at `percent` of the design's size.
int Zoomed(int designPixels, int percent);
TBounds Zoomed(TBounds design, int percent);
