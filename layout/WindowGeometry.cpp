/*
 * Computes all of a window's rectangles from its design, the zoom and the screen. Controls scale
 * by dpi and zoom together, while the outer window scales by dpi first, loses its frame, and only
 * then is zoomed.
 */
#include "layout/WindowGeometry.h"

#include "layout/CancelGlyph.h"
#include "layout/FormGeometry.h"
#include "layout/OptionIndicator.h"
#include "layout/Zoom.h"

namespace {

constexpr int DesignDpi = 96;

}  // namespace

TWindowGeometry WindowGeometry(const TFormLayout& layout, int zoom, const TScreenMetrics& screen)
{
    // Dpi and zoom form one fraction so that each edge is rounded once: 144 dpi at 150% is 21600 /
    // 9600, or 2.25.
    const int numerator = screen.Dpi * zoom;
    constexpr int denominator = DesignDpi * NormalZoom;
    const auto place = [&](TBounds design) { return Scaled(design, numerator, denominator); };
    const auto length = [&](int design) { return Scaled(design, numerator, denominator); };

    TWindowGeometry geometry{};
    const TBounds outer = Scaled(layout.Window, screen.Dpi, DesignDpi);
    // The frame comes off before the zoom and goes back on after it: an outer width of 582 with a
    // frame of 8 at 200% gives a client of 1148 and an outer width of 1156.
    geometry.Client = {Zoomed(outer.Width - screen.Frame.Width, zoom),
                       Zoomed(outer.Height - screen.Frame.Height, zoom)};
    geometry.Outer = {outer.Left, outer.Top, geometry.Client.Width + screen.Frame.Width,
                      geometry.Client.Height + screen.Frame.Height};
    const TBounds content = place(ContentExtent(layout));
    geometry.Content = {content.Width, content.Height};
    for (const TRadioGroupLayout& group : layout.RadioGroups) {
        geometry.Blocks.push_back(place(group.Bounds));
        geometry.Marks.push_back(place(VerdictMarkBounds(group.Bounds)));
    }
    geometry.Label1 = place(layout.Label1.Bounds);
    geometry.Label11 = place(layout.Label11.Bounds);
    geometry.Panel1 = place(layout.Panel1.Bounds);
    geometry.BitBtn1 = place(layout.BitBtn1.Bounds);
    geometry.Button1 = place(layout.Button1.Bounds);
    geometry.Indicator = length(OptionIndicatorPixels);
    geometry.IndicatorGap = length(OptionIndicatorGap);
    geometry.CancelGlyph = length(CancelGlyph.Size);
    geometry.CancelGap = length(CancelGlyph.Gap);
    geometry.FocusLine = Zoomed(screen.FocusLine, zoom);
    return geometry;
}

// Position 40 going from 100% to 150% becomes 60; `from` must not be zero, and the result isn't
// limited to the new range.
int ScrollAfterZoom(int position, int from, int to) { return Scaled(position, to, from); }
