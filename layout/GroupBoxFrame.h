#pragma once

// A question block's etched frame, as the design's group boxes draw it, in design
// pixels: the frame's top runs through the middle of the caption's line, and the
// caption, on the window's own colour, is set into it a little way from the left.
inline constexpr int CaptionInset = 6;  // from the block's left edge to the caption's ground
inline constexpr int CaptionMargin = 2;  // the ground either side of the caption's text

constexpr int FrameTop(int lineHeight) { return lineHeight / 2; }
