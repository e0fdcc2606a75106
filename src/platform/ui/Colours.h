#pragma once
// Colours as the program stores them (0x00BBGGRR) and the 16-colour palette it picks from.

#include "platform/ui/UiServices.h"

#include <QColor>

namespace zelvo::ui {

// Colour n (0…15) of the 16-colour palette: 0 black, 4 red, 12 light red, 15 white.
RgbColour QBColor(int index);

QColor toQColor(RgbColour colour);
RgbColour fromQColor(const QColor& colour);

}  // namespace zelvo::ui
