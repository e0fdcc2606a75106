#pragma once
// Pen and brush of the print surface, in the numbering the program uses: pen styles 0 solid,
// 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid inside; brush styles 0 solid,
// 1 transparent, 2 to 7 hatches (horizontal, vertical, falling, rising, cross, diagonal cross).

#include "platform/print/Colour.h"

#include <QBrush>
#include <QPen>

namespace zelvo::print {

struct PenSpec {
    int style = 0;
    double width = 2;  // twips; 0 draws the thinnest line the device has
    RgbColour colour = Black;
};

struct BrushSpec {
    int style = 0;
    RgbColour colour = Black;
};

QPen toQPen(const PenSpec& pen);
QBrush toQBrush(const BrushSpec& brush);

}  // namespace zelvo::print
