/*
 * Checks the stroke width and the end points of a two-line cross at three sizes.
 */
#include "layout/CancelGlyph.h"

#include <gtest/gtest.h>

namespace {

// Both strokes corner to corner of the square, brought in by half the stroke.
TEST(CancelGlyph, TheCrossStaysInsideItsSquareAtEverySize)
{
    struct Row {
        double Side, Stroke, Near, Far;
    };
    // The stroke is 2/11 of the side and the inset half of that: side 22 gives stroke 4, so the
    // ends lie at 2 and 20.
    for (const Row row : {Row{11, 2, 1, 10}, Row{22, 4, 2, 20}, Row{17, 34.0 / 11, 17.0 / 11, 17 - 17.0 / 11}}) {
        EXPECT_DOUBLE_EQ(CancelStroke(row.Side), row.Stroke) << row.Side;
        const std::vector<TGlyphLine> lines = CancelLines(row.Side);
        ASSERT_EQ(lines.size(), 2u);
        // The first line runs from near to far on both axes; the second starts far in X and near
        // in Y.
        const double want[2][4] = {{row.Near, row.Near, row.Far, row.Far}, {row.Far, row.Near, row.Near, row.Far}};
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(lines[i].From.X, want[i][0]) << row.Side << " stroke " << i;
            EXPECT_DOUBLE_EQ(lines[i].From.Y, want[i][1]) << row.Side << " stroke " << i;
            EXPECT_DOUBLE_EQ(lines[i].To.X, want[i][2]) << row.Side << " stroke " << i;
            EXPECT_DOUBLE_EQ(lines[i].To.Y, want[i][3]) << row.Side << " stroke " << i;
        }
    }
}

}  // namespace
