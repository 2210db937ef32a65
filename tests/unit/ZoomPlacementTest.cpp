/*
 * Leads a TZoomPlacement through series of zoom steps and compares the rectangle it gives for the
 * window at each. The object remembers the normal place from the step that leaves 100% until the
 * return to it, so the steps of a case depend on one another and run in order on one object.
 */
#include "layout/ZoomPlacement.h"
#include "tests/BoundsPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Step {
    int Percent;
    TBounds Current;  // where the window stands when the step is taken
    int Width, Height;  // its outer size at Percent
    // nullopt means the window is to be left where it stands.
    std::optional<TBounds> Expected;
};

struct PlacementCase {
    const char* Name;
    std::vector<Step> Steps;
};

// Chosen so that 300% does not fit: 500x400 becomes 1500x1200, which has to shrink to 1280x1000 at
// 0,0.
constexpr TBounds Work{0, 0, 1280, 1000};
constexpr TBounds Normal{100, 50, 500, 400};

// A step's Current usually repeats the rectangle expected before it. Where it differs, the window
// was moved in between: at 200,150 while zoomed, it still returns to 100,50. Once back, that place
// is used up, and the next zoom from 300,300 returns to 300,300.
const PlacementCase Cases[] = {
    {"AStepKeepsTheCornerAndTakesTheZoomedSize", {{150, Normal, 750, 600, TBounds{100, 50, 750, 600}}}},
    {"BackAtTheDesignSizeItStandsAsBefore",
     {{125, Normal, 625, 500, TBounds{100, 50, 625, 500}},
      {150, {100, 50, 625, 500}, 750, 600, TBounds{100, 50, 750, 600}},
      {100, {100, 50, 750, 600}, 500, 400, Normal}}},
    {"MovedWhileZoomedStillGoesBackToWhereItWas",
     {{200, Normal, 1000, 800, TBounds{100, 50, 1000, 800}}, {100, {200, 150, 1000, 800}, 500, 400, Normal}}},
    {"TooLargeForTheWorkAreaMovesInAndShrinks",
     {{300, Normal, 1500, 1200, TBounds{0, 0, 1280, 1000}}, {100, {0, 0, 1280, 1000}, 500, 400, Normal}}},
    {"AtTheDesignSizeWithoutAZoomNothingMoves", {{100, Normal, 500, 400, std::nullopt}}},
    {"TheNormalPlaceIsForgottenOnceUsed",
     {{150, Normal, 750, 600, TBounds{100, 50, 750, 600}},
      {100, {100, 50, 750, 600}, 500, 400, Normal},
      {100, {300, 300, 500, 400}, 500, 400, std::nullopt},
      {125, {300, 300, 500, 400}, 625, 500, TBounds{300, 300, 625, 500}},
      {100, {300, 300, 625, 500}, 500, 400, TBounds{300, 300, 500, 400}}}},
};

class ZoomPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ZoomPlacement, TheWindowStandsWhereTheZoomPutsIt)
{
    // Made anew for each case, so no remembered place leaks from one case into the next.
    TZoomPlacement placement;
    int index = 0;
    for (const Step& step : GetParam().Steps)
        EXPECT_EQ(placement.Place(step.Percent, step.Current, step.Width, step.Height, Work), step.Expected)
            << "step " << index++;
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomPlacement, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PlacementCase>& row) { return std::string(row.param.Name); });

}  // namespace
