#pragma once
// Lengths of the print job: twips held in 16-bit integers, rounded to the nearest, halves to the
// even neighbour.

#include <cmath>
#include <cstdint>

namespace zelvo {

inline int16_t PyöristäTwipeiksi(double arvo)
{
    return int16_t(std::nearbyint(arvo));
}

}  // namespace zelvo
