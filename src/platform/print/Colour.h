#pragma once
// Colours as the program stores them: red + 256 × green + 65536 × blue.

#include <QColor>

#include <cstdint>

namespace zelvo::print {

using RgbColour = uint32_t;

inline constexpr RgbColour Black = 0;
inline constexpr RgbColour White = 0xFFFFFF;

inline QColor toQColor(RgbColour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline RgbColour fromQColor(const QColor& colour)
{
    return RgbColour(colour.red()) | RgbColour(colour.green()) << 8 | RgbColour(colour.blue()) << 16;
}

}  // namespace zelvo::print
