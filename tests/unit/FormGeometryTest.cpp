#include "layout/FormGeometry.h"
#include "tests/BoundsPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(FormGeometry, TheVerdictMarkStandsLeftOfItsBlockLevelWithItsTop)
{
    EXPECT_EQ(VerdictMarkBounds({56, 64, 401, 89}), (TBounds{38, 64, 14, 14}));
}

TEST(FormGeometry, TheContentReachesTheFarthestControl)
{
    // Test1: the blocks reach x = 457, the buttons' bottom y = 649 and Button1's right x = 497.
    const TBounds test1 = ContentExtent(Test1Layout);
    EXPECT_EQ(test1.Width, 497);
    EXPECT_EQ(test1.Height, 649);
    const TBounds test2 = ContentExtent(Test2Layout);
    EXPECT_EQ(test2.Width, 457);
    EXPECT_EQ(test2.Height, 641);
}

}  // namespace
