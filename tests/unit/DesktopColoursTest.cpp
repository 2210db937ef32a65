/*
 * Checks how the desktop's own colours are kept or replaced, and what the design's colours become
 * as a result. One table covers ordinary light and dark desktops, and another covers high
 * contrast, where the use of a colour as ground or ink decides the outcome. The contrast formula
 * is checked separately with known pairs.
 */
#include "form/DesktopColours.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct PaletteCase {
    const char* Name;
    std::uint32_t Window, WindowText, BtnFace;
    std::uint32_t ExpectedBtnFace, ExpectedWindowText;
    bool Dark;
};

// In the dark rows the text is lighter than the window, as with 0x808080 on 0x000000; the button
// face and text then become 0xF0F0F0 and 0x000000. Light rows keep their own values, tinted or
// not.
const PaletteCase PaletteCases[] = {
    {"LightKeepsTheDesktops", 0xEFEFEF, 0x000000, 0xEFEFEF, 0xEFEFEF, 0x000000, false},
    {"LightWithTintedTextKept", 0xFFFFFF, 0x303040, 0xDDDDE0, 0xDDDDE0, 0x303040, false},
    {"DarkTakesTheClassic", 0x353535, 0xFFFFFF, 0x353535, 0xF0F0F0, 0x000000, true},
    {"DarkGreyOnBlackTakesTheClassic", 0x000000, 0x808080, 0x202020, 0xF0F0F0, 0x000000, true},
    {"HighContrastWhiteOnBlack", 0x000000, 0xFFFFFF, 0x000000, 0xF0F0F0, 0x000000, true},
    {"HighContrastBlackOnWhiteKept", 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, false},
};

class DesktopColoursTest : public testing::TestWithParam<PaletteCase> {};

TEST_P(DesktopColoursTest, Resolves)
{
    const PaletteCase& c = GetParam();
    const TDesktopColours desktop = ResolveDesktopColours(c.Window, c.WindowText, c.BtnFace);
    EXPECT_EQ(desktop.Dark, c.Dark);
    EXPECT_EQ(ToRgb(clBtnFace, desktop), c.ExpectedBtnFace);
    EXPECT_EQ(ToRgb(clWindowText, desktop), c.ExpectedWindowText);
    // Sky blue and navy are fixed design colours, so they must come out the same in each row, dark
    // or light.
    EXPECT_EQ(ToRgb(clSkyBlue, desktop), 0xA6CAF0u);
    EXPECT_EQ(ToRgb(clNavy, desktop), 0x000080u);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopColoursTest, testing::ValuesIn(PaletteCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct HighContrastCase {
    const char* Name;
    TSystemColours System;
    std::uint32_t Ground, Ink;  // what every ground and every text comes out in
    bool Dark;
};

// Windows' own high-contrast schemes, and one with high contrast off for the
// dark-desktop rule to take over.
const HighContrastCase HighContrastCases[] = {
    {"BlackSchemeKeepsItsOwn", {0x000000, 0xFFFFFF, 0x000000, true}, 0x000000, 0xFFFFFF, false},
    {"WhiteSchemeKeepsItsOwn", {0xFFFFFF, 0x000000, 0xFFFFFF, true}, 0xFFFFFF, 0x000000, false},
    {"Contrast1YellowOnBlack", {0x000000, 0xFFFF00, 0x000000, true}, 0x000000, 0xFFFF00, false},
    {"Contrast2GreenOnBlack", {0x000000, 0x00FF00, 0x000000, true}, 0x000000, 0x00FF00, false},
    {"DarkWithoutHighContrastTakesTheClassic", {0x000000, 0xFFFFFF, 0x000000, false}, 0xF0F0F0, 0x000000, true},
};

class HighContrastTest : public testing::TestWithParam<HighContrastCase> {};

TEST_P(HighContrastTest, NoDesignColourRemains)
{
    const HighContrastCase& c = GetParam();
    const TDesktopColours desktop = ResolveDesktopColours(c.System);
    // Dark stays false for a black high-contrast scheme: it marks a desktop whose colours were
    // replaced, and such a scheme keeps its own. The first and last rows have the same three
    // colours and differ only in the HighContrast flag.
    EXPECT_EQ(desktop.Dark, c.Dark);
    EXPECT_EQ(desktop.HighContrast, c.System.HighContrast);
    EXPECT_EQ(ToRgb(clBtnFace, desktop, TColourUse::Ground), c.Ground);
    EXPECT_EQ(ToRgb(clWindowText, desktop, TColourUse::Ink), c.Ink);
    // The design's grounds (window, tally line, grade panel, verdict fills) and its
    // texts (heading, grade words).
    for (TColor ground : {clSkyBlue, clWhite, clGreen, clRed}) {
        // Under high contrast each of these grounds turns into the scheme's one ground, and
        // leaving out the use gives the same result as asking for a ground. Otherwise the design
        // colour is kept.
        if (c.System.HighContrast) {
            EXPECT_EQ(ToRgb(ground, desktop, TColourUse::Ground), c.Ground);
            EXPECT_EQ(ToRgb(ground, desktop), c.Ground);
        } else {
            EXPECT_EQ(ToRgb(ground, desktop, TColourUse::Ground), ground.Rgb);
        }
    }
    for (TColor ink : {clNavy, clRed, clBlue, clYellow, clPurple}) {
        // Red is in both lists because its use decides the result: in the yellow-on-black scheme
        // it becomes 0x000000 as ground and 0xFFFF00 as ink.
        EXPECT_EQ(ToRgb(ink, desktop, TColourUse::Ink), c.System.HighContrast ? c.Ink : ink.Rgb);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, HighContrastTest, testing::ValuesIn(HighContrastCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ContrastRatioTest, KnownPairs)
{
    // Black on white gives the highest ratio, (1 + 0.05) / (0 + 0.05) = 21. Swapping the two
    // colours must not change it.
    EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x777777, 0x777777), 1.0, 1e-9);
    // The reported failures on a dark desktop: white on sky blue, navy on dark grey.
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0xA6CAF0), 1.70, 0.01);
    // Black and white ratios against the same ground multiply to 21, so 1.70 for white leaves
    // about 12.3 for black.
    EXPECT_GT(ContrastRatio(0x000000, 0xA6CAF0), 12.0);
}

}  // namespace
