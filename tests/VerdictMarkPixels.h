#pragma once

// A grabbed tick or cross held against a literal mask of it, drawn from the design
// (a 14-pixel square, a margin of 2, the tick through (0,5), (4,10) and (10,0) of
// the 10-pixel box within, the cross corner to corner, strokes 2 wide with round
// caps) and checked by eye, at the design's size and at 200%. No toolkit: each
// layer's test reads the pixels its own way and passes how much ink each one holds.
//
// # ink wherever it is drawn; + ink or none, the stroke's edge; : ink from a pen of
// whole pixels only; . no ink.

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace VerdictMarkPixels {

struct TMask {
    int Side;
    int Covered;  // pixels whose centre the ideal strokes cover: the ink there should be
    std::array<std::string_view, 28> Rows;
};

// clang-format off
inline constexpr TMask Tick14{14, 38, {
    "..........++++",
    ".........:++++",
    "........:++#++",
    "........++++++",
    ".::....:++#++:",
    "++++...++++++.",
    "++++:.:++#++:.",
    "++#++:++#++:..",
    "+++#+++++++...",
    ":++++++#++:...",
    ".:++#+++++....",
    "..:++##++:....",
    "...:++++:.....",
    "....++++......",
}};

inline constexpr TMask Cross14{14, 64, {
    "++++......++++",
    "+++++....+++++",
    "++#+++..+++#++",
    "+++#++++++#+++",
    ".+++#++++#+++.",
    "..+++#++#+++..",
    "...+++##+++...",
    "...+++##+++...",
    "..+++#++#+++..",
    ".+++#++++#+++.",
    "+++#++++++#+++",
    "++#+++..+++#++",
    "+++++....+++++",
    "++++......++++",
}};

inline constexpr TMask Tick28{28, 154, {
    ".......................::...",
    ".....................:++++:.",
    ".....................++++++.",
    "....................:++##++:",
    "...................:+++##++:",
    "...................+++##+++.",
    "..................:++###++:.",
    "..................+++##+++..",
    ".................:++##+++:..",
    "................:+++##++:...",
    "...::...........+++##+++....",
    ".:++++:........:++###++:....",
    ".++++++:.......+++##+++.....",
    ":++##+++......:++##+++:.....",
    ":++###+++....:+++##++:......",
    ".+++##+++:...+++##+++.......",
    ".:+++##+++:.:++###++:.......",
    "..:+++##+++:+++##+++........",
    "...+++###+++++##+++:........",
    "....+++###++++##++:.........",
    "....:+++##+++##+++..........",
    ".....:+++##+###++:..........",
    "......:+++####+++...........",
    ".......+++###+++:...........",
    "........+++##++:............",
    "........:++++++.............",
    ".........:++++:.............",
    "...........::...............",
}};

inline constexpr TMask Cross28{28, 212, {
    "...::..................::...",
    ".:++++:..............:++++:.",
    ".++++++:............:++++++.",
    ":++##+++:..........:+++##++:",
    ":++###+++:........:+++###++:",
    ".+++###+++:......:+++###+++.",
    ".:+++###+++:....:+++###+++:.",
    "..:+++###+++:..:+++###+++:..",
    "...:+++###+++::+++###+++:...",
    "....:+++###++++++###+++:....",
    ".....:+++###++++###+++:.....",
    "......:+++###++###+++:......",
    ".......:+++######+++:.......",
    "........:+++####+++:........",
    "........:+++####+++:........",
    ".......:+++######+++:.......",
    "......:+++###++###+++:......",
    ".....:+++###++++###+++:.....",
    "....:+++###++++++###+++:....",
    "...:+++###+++::+++###+++:...",
    "..:+++###+++:..:+++###+++:..",
    ".:+++###+++:....:+++###+++:.",
    ".+++###+++:......:+++###+++.",
    ":++###+++:........:+++###++:",
    ":++##+++:..........:+++##++:",
    ".++++++:............:++++++.",
    ".:++++:..............:++++:.",
    "...::..................::...",
}};

// clang-format on

// How a toolkit's drawing may differ from the ideal strokes.
struct TTolerance {
    bool WholePixels;  // a pen whose points are whole pixels may ink the ':' pixels
    double MoreInk;  // more ink in all than the strokes cover, as a fraction
};

// Qt's painter: antialiased, at the design's own points.
inline constexpr TTolerance SmoothPainter{false, 0.2};
// A Windows pen: its points are whole pixels, up to half a pixel off the design's,
// and its wide lines come out about a pixel wider than asked.
inline constexpr TTolerance WholePixelPen{true, 0.45};

inline const TMask* MaskOf(bool correct, int side)
{
    if (side == 14)
        return correct ? &Tick14 : &Cross14;
    if (side == 28)
        return correct ? &Tick28 : &Cross28;
    return nullptr;
}

// ink(x, y): 0 for the background to 1 for the ink, of the pixel at column x and
// row y of a square `side` pixels wide. Empty when the pixels match the mask: every
// '#' inked, no '.' inked, and about the ink the strokes hold; otherwise what differs.
inline std::string Compare(bool correct, int side, const std::function<double(int, int)>& ink, TTolerance tolerance)
{
    const TMask* mask = MaskOf(correct, side);
    if (!mask)
        return "no mask for a square of " + std::to_string(side) + " pixels";
    std::ostringstream differences;
    double inked = 0;
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const char want = mask->Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const double here = ink(x, y);
            inked += here;
            const bool never = want == '.' || (want == ':' && !tolerance.WholePixels);
            if ((want == '#' && here < 0.5) || (never && here >= 0.5)) {
                if (++wrong <= 5)
                    differences << (here < 0.5 ? "no ink" : "ink") << " at " << x << "," << y << " ('" << want
                                << "'); ";
            }
        }
    }
    if (inked < 0.8 * mask->Covered || inked > (1 + tolerance.MoreInk) * mask->Covered)
        differences << "ink of " << inked << " pixels where the strokes cover " << mask->Covered;
    if (differences.tellp() > 0) {
        // The pixels as read, beside the mask, for the one who looks into it: # ink, + some, . none.
        for (int y = 0; y < side; ++y) {
            differences << "\n";
            for (int x = 0; x < side; ++x)
                differences << (ink(x, y) >= 0.5 ? '#' : ink(x, y) > 0.1 ? '+' : '.');
            differences << "  " << mask->Rows[static_cast<std::size_t>(y)];
        }
    }
    return differences.str();
}

}  // namespace VerdictMarkPixels
