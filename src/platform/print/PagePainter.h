#pragma once
// Drawing the pages of a PrintDocument with QPainter, onto any paint device: the preview, an
// image, a printer or a PDF writer.

#include "platform/print/PrintDocument.h"

#include <QImage>

class QPainter;

namespace zelvo::print {

// Draws page `page` (from 1). The painter's coordinates must be twips with (0, 0) at the top-left
// corner of the printable area.
void paintPage(QPainter& painter, const PrintDocument& document, int page);

// The page as an image on white paper, at `zoomPercent` of its size on a screen of
// `dotsPerInch`.
QImage renderPageImage(const PrintDocument& document, int page, double zoomPercent, double dotsPerInch = 96);

}  // namespace zelvo::print
