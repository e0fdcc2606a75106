/*
 * Converts between QColor and the stored colour number, whose lowest byte is red, and looks up
 * palette entries.
 */
#include "platform/ui/Colours.h"

#include <array>

namespace zelvo::ui {

RgbColour QBColor(int index)
{
    static constexpr std::array<RgbColour, 16> palette{
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Only the low four bits count: 16 gives entry 0 again.
    return palette[size_t(index & 15)];
}

QColor toQColor(RgbColour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

RgbColour fromQColor(const QColor& colour)
{
    // Alpha is dropped; pure red becomes 0x0000FF.
    return RgbColour(colour.red()) | (RgbColour(colour.green()) << 8) | (RgbColour(colour.blue()) << 16);
}

}  // namespace zelvo::ui
