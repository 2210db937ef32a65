#pragma once

#include "layout/TFormLayout.h"
#include "layout/WindowFrame.h"

#include <vector>

// What a window layer knows of its screen: the dots per inch it places in (96 for
// a toolkit that scales for the screen itself, as Qt does), the frame the window
// manager or the system draws around the client, in those pixels, and the
// desktop's own focus line width, where it tells one.
struct TScreenMetrics {
    int Dpi = 96;
    TExtent Frame{};
    int FocusLine = 1;
};

// Every rectangle the window shows, in the layer's pixels at one zoom: the design's
// at the screen's dpi and the learner's zoom. Both layers place what comes from
// here and size nothing themselves.
struct TWindowGeometry {
    // The outer window, frame included, at the designed position. Its client is
    // zoomed and its frame is not: the frame is the desktop's, drawn alike around
    // every window, and a learner who zooms asks for larger contents, not a thicker
    // title bar. So 200% is the client at 200% plus one frame, on every layer.
    TBounds Outer;
    TExtent Client;
    TExtent Content;  // how far the controls reach: the range a smaller window scrolls over
    std::vector<TBounds> Blocks;  // in question order
    std::vector<TBounds> Marks;  // each block's tick or cross
    TBounds Label1;  // the labels' corners; their size follows their text
    TBounds Label11;
    TBounds Panel1;
    TBounds BitBtn1;
    TBounds Button1;
    int Indicator;  // an option's round indicator, where the layer draws it itself
    int IndicatorGap;  // between an option's indicator and its text
    int CancelGlyph;  // the side of the cancel cross's square
    int CancelGap;  // between that square and the caption
    // The focus frame's line: the desktop's own width (Windows tells it for the
    // screen's dpi), grown with the zoom like every other length. Qt has no such
    // setting; its style draws the focus frame whole, and the Qt window leaves it so.
    int FocusLine;
};

TWindowGeometry WindowGeometry(const TFormLayout& layout, int zoom, const TScreenMetrics& screen);

// A scroll position after the zoom went from `from` to `to` percent: the same part
// of the contents stays in view, as far as the new range lets it; then the layer
// brings the focused control into view.
int ScrollAfterZoom(int position, int from, int to);
