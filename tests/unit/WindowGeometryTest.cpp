/*
 * Compares the geometry computed for both programs with tables of expected places and outer sizes,
 * then checks small lengths and scroll positions against rows written here. Each table row names a
 * control, which is looked up in a geometry built for that row's program and zoom. A text naming
 * the row goes with every check, so a failure inside a loop can be traced.
 */
#include "layout/WindowGeometry.h"
#include "tests/ExpectedPlaces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TFormLayout& LayoutOf(std::string_view program) { return program == "Test1" ? Test1Layout : Test2Layout; }

// The control a row names, as the geometry places it; none for a name it has no place for.
std::optional<TBounds> Placed(const TWindowGeometry& geometry, std::string_view control)
{
    // Turns the one-based number in a name into an index: RadioGroup1 is element 0. A number past
    // the end gives no place, while a name without digits makes stoi throw.
    const auto numbered = [&](std::string_view prefix, const std::vector<TBounds>& all) -> std::optional<TBounds> {
        const auto index = static_cast<std::size_t>(std::stoi(std::string(control.substr(prefix.size()))) - 1);
        return index < all.size() ? std::optional(all[index]) : std::nullopt;
    };
    if (control.starts_with("RadioGroup"))
        return numbered("RadioGroup", geometry.Blocks);
    if (control.starts_with("VerdictMark"))
        return numbered("VerdictMark", geometry.Marks);
    if (control == "Label1")
        return geometry.Label1;
    if (control == "Label11")
        return geometry.Label11;
    if (control == "Panel1")
        return geometry.Panel1;
    if (control == "BitBtn1")
        return geometry.BitBtn1;
    if (control == "Button1")
        return geometry.Button1;
    return std::nullopt;
}

void ExpectPlace(const TWindowGeometry& geometry, const TExpectedPlace& row, const std::string& where)
{
    const std::optional<TBounds> placed = Placed(geometry, row.Control);
    // Guards the dereferences below. A fatal failure leaves only this function, so the caller goes
    // on with the next row.
    ASSERT_TRUE(placed) << where;
    EXPECT_EQ(placed->Left, row.Bounds.Left) << where;
    EXPECT_EQ(placed->Top, row.Bounds.Top) << where;
    // Labels are held to their position only; their size is not compared.
    if (!row.Control.starts_with("Label")) {
        EXPECT_EQ(placed->Width, row.Bounds.Width) << where;
        EXPECT_EQ(placed->Height, row.Bounds.Height) << where;
    }
}

TEST(WindowGeometry, EveryControlStandsWhereTheTableSaysAtEachZoom)
{
    // Counted so that a table with rows missing cannot pass unnoticed: 7 * 15 + 7 * 17 makes 224.
    int rows = 0;
    for (const TExpectedPlace& row : ExpectedPlaces()) {
        const std::string where = std::string(row.Program) + " " + std::to_string(row.Zoom) + "% "
            + std::string(row.Control);
        ExpectPlace(WindowGeometry(LayoutOf(row.Program), row.Zoom, {}), row, where);
        ++rows;
    }
    // Every block and mark of both programs, and five controls more, at each of the seven steps.
    EXPECT_EQ(rows, 7 * (2 * 5 + 5) + 7 * (2 * 6 + 5));
}

TEST(WindowGeometry, AScaledScreenIsAZoomOfItsOwn)
{
    // 144 dpi is the design at 150%, and at 200% it is the design at 300%.
    for (const TExpectedPlace& row : ExpectedPlaces()) {
        const int zoom = row.Zoom == 150 ? 100 : row.Zoom == 300 ? 200 : 0;
        if (zoom == 0)
            continue;
        const std::string where = std::string(row.Program) + " at 144 dpi and " + std::to_string(zoom) + "% "
            + std::string(row.Control);
        ExpectPlace(WindowGeometry(LayoutOf(row.Program), zoom, {144}), row, where);
    }
}

TEST(WindowGeometry, TheOuterWindowIsItsZoomedClientInOneUnzoomedFrame)
{
    // With an empty table the loop would check nothing and still pass.
    ASSERT_FALSE(ExpectedOuters().empty());
    for (const TExpectedOuter& row : ExpectedOuters()) {
        // The frame goes in at its real size and must not be scaled, so outer less frame has to
        // give the client at any zoom.
        const TWindowGeometry geometry = WindowGeometry(LayoutOf(row.Program), row.Zoom,
                                                        {96, {row.FrameWidth, row.FrameHeight}});
        const std::string where = std::string(row.Program) + " " + std::to_string(row.Zoom) + "% on "
            + std::string(row.Layer);
        EXPECT_EQ(geometry.Outer.Width, row.Width) << where;
        EXPECT_EQ(geometry.Outer.Height, row.Height) << where;
        EXPECT_EQ(geometry.Client.Width, row.Width - row.FrameWidth) << where;
        EXPECT_EQ(geometry.Client.Height, row.Height - row.FrameHeight) << where;
    }
}

TEST(WindowGeometry, LengthsGrowWithTheZoomAndTheScreen)
{
    struct Row {
        int Dpi;
        int Zoom;
        // Already in the screen's own pixels, so only the zoom scales it: 2 at 144 dpi and 300%
        // becomes 6, not 9.
        int FocusLine;  // the desktop's
        int Indicator, IndicatorGap, CancelGlyph, CancelGap, ZoomedFocusLine;
    };
    // The other lengths scale by dpi / 96 times the zoom, with halves rounded up: 13 at 144 dpi
    // and 300% is 58.5, so 59.
    const Row rows[] = {
        {96, 100, 1, 13, 3, 11, 4, 1},  {96, 200, 1, 26, 6, 22, 8, 2},    {96, 150, 1, 20, 5, 17, 6, 2},
        {144, 100, 2, 20, 5, 17, 6, 2}, {144, 300, 2, 59, 14, 50, 18, 6},
    };
    for (const Row& row : rows) {
        const TWindowGeometry geometry = WindowGeometry(Test1Layout, row.Zoom, {row.Dpi, {}, row.FocusLine});
        const std::string where = std::to_string(row.Dpi) + " dpi, " + std::to_string(row.Zoom) + "%";
        EXPECT_EQ(geometry.Indicator, row.Indicator) << where;
        EXPECT_EQ(geometry.IndicatorGap, row.IndicatorGap) << where;
        EXPECT_EQ(geometry.CancelGlyph, row.CancelGlyph) << where;
        EXPECT_EQ(geometry.CancelGap, row.CancelGap) << where;
        EXPECT_EQ(geometry.FocusLine, row.ZoomedFocusLine) << where;
    }
}

// The position scales by the new zoom over the old, to the nearest whole: 101 from 200% to 150% is
// 75.75, so 76.
TEST(WindowGeometry, TheSamePartOfTheContentsStaysInViewAfterAZoom)
{
    struct Row {
        int Position, From, To, Kept;
    };
    for (const Row row :
         {Row{100, 100, 200, 200}, Row{300, 200, 100, 150}, Row{101, 200, 150, 76}, Row{0, 100, 300, 0}})
        EXPECT_EQ(ScrollAfterZoom(row.Position, row.From, row.To), row.Kept)
            << row.Position << " from " << row.From << "% to " << row.To << "%";
}

}  // namespace
