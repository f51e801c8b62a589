#pragma once
// Sizes and positions of the windows are given in twips, as the program's layouts were drawn:
// 15 twips make one pixel.

namespace tovl {

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel (halves away from zero).
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace tovl
