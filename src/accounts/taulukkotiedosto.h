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
// A cell's text is kept as far as a text field holds it.
inline constexpr int TaulukonSolunPituusEnintään = 255;
// Which sheets' rows a read takes, besides the names of every sheet: all of them, none, or the
// one of the given place (from 0) in the table list.
inline constexpr int KaikkiTaulut = -1;
inline constexpr int EiTauluja = -2;

struct Taulukkotiedosto {
    bool luettu = false;
    // The sheets the table list offers, in workbook order, each with the rows of cell texts that
    // the window shows (the first row the field names, then the records, each its first fields,
    // each cut to TaulukonSolunPituusEnintään characters); a missing cell is an empty text,
    // numbers are written with "." as the point. What lies further is not kept, so memory follows
    // what the window can show, not the numbers a file gives its rows and cells. A sheet whose
    // rows were not asked for has none here.
    QStringList taulut;
    QList<QList<QStringList>> rivit;
    // Why a file that is a workbook could not be read, as the window shows it; empty when the
    // file is no workbook at all.
    QString virhe;
};

// Reads the workbook: the names of its sheets, and the rows of those that `luettavat` asks for
// (KaikkiTaulut, EiTauluja or a sheet's place); luettu false when the file cannot be read as a
// spreadsheet. Only parts inside an .xlsx archive are read, each as it unpacks, once and only as
// far as its bound; its shared strings are kept only as the cells read need them; and a sheet's
// rows and cells past its extent (1048576 rows, columns A-XFD) refuse the workbook.
Taulukkotiedosto TaulukkotiedostoLue(const QString& polku, int luettavat = KaikkiTaulut);

// A number cell's text as both readers show it: the number itself, whatever form the file wrote
// it in (1910.0 and 1.91E3 are 1910), up to 15 significant digits; empty for one not finite.
QString TaulukonLukuTekstinä(double arvo);

// The readers of the two formats. An .xls workbook is read whole, its sheets' rows kept as asked.
Taulukkotiedosto XlsTiedostoLue(const QString& polku, int luettavat = KaikkiTaulut);
Taulukkotiedosto XlsxTiedostoLue(const QString& polku, int luettavat = KaikkiTaulut);

}  // namespace zelvo
