#pragma once
// One report column from the text of a period row: the ";"-separated parts of the row (dates,
// months, balance fields, earlier years, comparison periods, dimensions, debit or credit words,
// column formulas) become the column's condition and its value expression, a sub-query
// correlated with the account row of Tilit, written into the report's request text.

#include <QString>

namespace zelvo {

// What every column of one run shares.
struct TulRajausSarakeperusta {
    QString valuutta;       // "euro" or "mk": completes the amount field names
    QString tiliehto;       // " and " + the account condition, or empty
    QString vienninTyypit;  // the entry-kind condition used inside the sums
    bool kumulatiivinen = false;  // YksiAikavalintakausi is -1
};

// Writes the keys of column i from the row text. A part that cannot be used (an earlier year
// naming no such table or field, a number that is no number, a dimension the entries do not
// have) gives false and the part in virheellinen; the request then holds a partial column.
bool TulRajausSarakeKirjoita(QString& pyyntö, int i, const QString& rivi, const TulRajausSarakeperusta& perusta,
                             QString& virheellinen);

// The exact name of an earlier year's table "Tilit_" or "Vienti_" + yyyymmdd of the company, as
// the database spells it; empty when the text names no such table.
QString AikaisemmanVuodenTaulu(const QString& nimi, const QString& etuliite);

}  // namespace zelvo
