#pragma once
// Window geometry is kept in twips, as the program computes it: a fixed 15 twips a logical pixel.

#include <cmath>
#include <cstdint>

namespace zelvo::ui {

inline constexpr int32_t TwipsPerPixel = 15;

inline constexpr int32_t pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }
inline constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
// Rounds to the nearest pixel.
inline int twipsToPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

}  // namespace zelvo::ui
