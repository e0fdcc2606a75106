#pragma once
// The grid command "Siirrä tiedot Exceliin": the records of the recordset copied into a new
// spreadsheet workbook, which the desktop's spreadsheet opens.

#include <QString>

namespace zelvo {

namespace jet {
class Recordset;
}

// The sheet: row 1 empty; row 2 the source field names in bold; a row per record from row 3. The
// field positions 0 to 100, hidden fields left out, each column 1.2 times the field's size held to
// 5 to 30; currency "########0.00", dates as "dd.mm.yyyy" texts, other values typed, Null empty.
// Returns the workbook written (empty when nothing was written).
QString ExcelTiedostoKirjoita(jet::Recordset& tietue, qint64 tietueita);

// An empty recordset gives "Ei siirrettäviä tietoja" and no file. A cancel in the progress window
// keeps the rows copied so far. The parameter text is not read.
void SiirräExceliin(jet::Recordset& tietue, const QString& parametrit);

}  // namespace zelvo
