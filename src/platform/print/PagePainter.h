#pragma once
// Drawing the pages of a PrintDocument with QPainter, onto any paint device: the preview, an
// image, a printer or a PDF writer.

#include "platform/print/PrintDocument.h"

#include <QFont>
#include <QImage>

#include <vector>

class QPainter;

namespace zelvo::print {

// The fonts of a document as its pages are drawn with them: resolved once, so that pages can be
// drawn on several threads at once, each with fonts of its own (fontsFor).
struct PaintFonts {
    std::vector<FontStyle> styles;  // by the document's font index
    std::vector<QString> families;  // resolved
    std::vector<QFont> fonts;
    std::vector<double> ascents;
};

// Must be called on the thread that owns the fonts of the program.
PaintFonts paintFonts(const PrintDocument& document);
// The same fonts made anew for another thread.
PaintFonts fontsFor(const PaintFonts& fonts);

// Draws page `page` (from 1). The painter's coordinates must be twips with (0, 0) at the top-left
// corner of the printable area.
void paintPage(QPainter& painter, const PrintDocument& document, int page);
void paintPage(QPainter& painter, const PrintDocument& document, int page, const PaintFonts& fonts);

// The page as an image on white paper, at `zoomPercent` of its size on a screen of
// `dotsPerInch`.
QImage renderPageImage(const PrintDocument& document, int page, double zoomPercent, double dotsPerInch = 96);

}  // namespace zelvo::print
