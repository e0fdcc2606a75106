#pragma once
// Measuring text and breaking it into lines that fit a width, by the metrics of a font in twips.

#include "platform/print/FontStyle.h"

#include <QStringList>

#include <vector>

namespace zelvo::print {

// The width of one line of `text` in `font`, twips: fontMetrics(font).horizontalAdvance(text),
// summed from the characters' advances for Latin text and remembered for other texts measured
// lately.
double textWidth(const FontStyle& font, const QString& text);

// The lines of `text`: each CR LF, CR or LF ends a line; with a positive `width`, a line wider
// than it is broken after the last blank that fits, and a word wider than the whole width is
// broken between characters. A blank at a break is dropped. When the lines were measured (a
// positive `width`), `lineWidths` receives the width of each.
QStringList wrapText(const QString& text, const FontStyle& font, double width,
                     std::vector<double>* lineWidths = nullptr);

}  // namespace zelvo::print
