#pragma once
// A PrintDocument written as a PDF file; needs no printer. The pages are written straight into PDF
// objects (PdfDocumentWriter.h); a document with what only the painter draws (rich text, hatched boxes, characters from a
// fallback font) goes through Qt's PDF engine instead.

#include "platform/print/PrintDocument.h"

#include <QString>

namespace zelvo::print {

struct PdfInfo {
    QString title;
    QString creator;
};

// Writes pages `firstPage` to `lastPage` (from 1; -1 = the last page) into `path`, replacing the
// file only once the whole PDF is written. False when the file could not be written or the range
// holds no page.
bool writePdf(const PrintDocument& document, const QString& path, const PdfInfo& info = {}, int firstPage = 1,
              int lastPage = -1);

}  // namespace zelvo::print
