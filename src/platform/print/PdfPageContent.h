#pragma once
// The content stream of one page: its texts, lines, boxes and pictures as PDF operators, in the
// page's twips with (0, 0) at the top-left corner of its printable area.

#include <QByteArray>

namespace zelvo::print {

class PdfFonts;
class PdfImages;
struct Page;

// Appends the drawing of `page` to `out`; false at the first item the operators here cannot draw
// as the painter would (rich text, hatched brushes, characters a face lacks).
bool appendPageContent(const Page& page, PdfFonts& fonts, PdfImages& images, QByteArray& out);

}  // namespace zelvo::print
