#pragma once
// The tables of a spreadsheet file read as a database would read them: each sheet of a workbook is
// a table, its first row the field names and every further row a record. ".xls" workbooks are read
// record by record from their compound document, ".xlsx" ones through the zip layer and Qt's XML
// reader. Files are only read.

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

// Limits of what the chart import shows of a spreadsheet.
inline constexpr int TaulukkotiedostonTaulujaEnintään = 30;
inline constexpr int TaulukonTietueitaEnintään = 1001;
inline constexpr int TaulukonKenttiäEnintään = 21;

struct Taulukkotiedosto {
    bool luettu = false;
    // The sheets the table list offers, in workbook order, each with the rows of cell texts that
    // the window shows (the first row the field names, then the records, each its first fields);
    // a missing cell is an empty text, numbers are written with "." as the point. What lies
    // further is not kept, so memory follows what the window can show, not the numbers a file
    // gives its rows and cells.
    QStringList taulut;
    QList<QList<QStringList>> rivit;
    // Why a file that is a workbook could not be read, as the window shows it; empty when the
    // file is no workbook at all.
    QString virhe;
};

// Reads the workbook; luettu false when the file cannot be read as a spreadsheet. Only parts
// inside an .xlsx archive are read, each once and only as far as its bound, and a sheet's rows and
// cells past its extent (1048576 rows, columns A-XFD) refuse the workbook.
Taulukkotiedosto TaulukkotiedostoLue(const QString& polku);

// The readers of the two formats.
Taulukkotiedosto XlsTiedostoLue(const QString& polku);
Taulukkotiedosto XlsxTiedostoLue(const QString& polku);

}  // namespace zelvo
