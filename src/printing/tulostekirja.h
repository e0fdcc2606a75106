#pragma once
// A print as a spreadsheet workbook: its tables row by row (cells that read as amounts as numbers
// whatever their style, codes and digit strings longer than a double holds as text, bold cells
// bold), its texts in column A, an empty row for a page break.

#include <QString>

namespace zelvo {

namespace print {
class PrintDocument;
}

// Writes the workbook into the path; false when it could not be written.
bool TulosteTyökirjaksi(const print::PrintDocument& dokumentti, const QString& polku);

}  // namespace zelvo
