#pragma once
// Breaking text into lines that fit a width, by the metrics of a font in twips.

#include <QFontMetricsF>
#include <QStringList>

namespace zelvo::print {

// The lines of `text`: each CR LF, CR or LF ends a line; with a positive `width`, a line wider
// than it is broken after the last blank that fits, and a word wider than the whole width is
// broken between characters. A blank at a break is dropped.
QStringList wrapText(const QString& text, const QFontMetricsF& metrics, double width);

}  // namespace zelvo::print
