#pragma once
// Pages of a PrintDocument written straight into PDF objects: texts in embedded TrueType subsets
// placed by the layout's own measures, lines, boxes and pictures.

#include <QIODevice>
#include <QString>

namespace zelvo::print {

class PrintDocument;
struct PdfInfo;

enum class PdfWriteResult {
    Written,
    Failed,       // the device refused a write
    Unsupported,  // a page holds what only the painter draws; nothing useful was written
};

PdfWriteResult writePdfDocument(const PrintDocument& document, QIODevice& device, const PdfInfo& info, int firstPage,
                                int lastPage);

}  // namespace zelvo::print
