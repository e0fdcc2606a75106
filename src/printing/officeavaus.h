#pragma once
// Handing documents to the desktop's spreadsheet and word processor: the copies of a grid, and a
// report printed to the word processor (device 4) or the spreadsheet (device 5). The files are
// ours, in real formats, in the per-user folder of the print output; the desktop's default
// application opens them and the program keeps no hold on them.

#include <QString>

namespace zelvo {

namespace print {
class PrintDocument;
}

// A new file of a unique name in the print output's folder ("<stem>-XXXXXX<suffix>"); empty when
// none could be made.
QString OfficeTiedostoUusi(const QString& alku, const QString& pääte);
// Opens the file with the desktop's default application. When the file was not written or
// nothing opens it, the common error box with the place text; false then.
bool OfficeTiedostoAvaa(const QString& tiedosto, bool kirjoitettu, const QString& virhekohta);

// The word-processor export of a print: nothing for an empty name, otherwise the file opened.
void AvaaWordissa(const QString& vientitiedosto);
// The spreadsheet export of a print: the print's tables and texts as a workbook written beside
// the export file (its name with ".xlsx"), opened; the error-429 text when nothing takes it.
void AvaaExcelissä(const QString& vientitiedosto, const print::PrintDocument& dokumentti);

}  // namespace zelvo
