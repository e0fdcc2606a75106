#pragma once
// Form letters of a list: every record of the query prints the lines of the definition's form file
// as one letter on pages of its own. A line's parts between "<" and ">" are formulas replaced by
// their values for the record; the tables named in LUETAULUT are first put on the record's keys so
// that the formulas can read their fields.

#include <QString>

namespace zelvo {

struct ListaAjo;

namespace jet {
class Recordset;
}

// Puts the slot of each "table.field" item ("/"-separated) on the record whose key is the current
// record's value of that field, by the slot's current index. A table that no slot holds, or a
// field that the record lacks, moves nothing; a failing seek raises the run's error.
void KirjeenTaulutAsemoi(const QString& luetaulut, jet::Recordset& tietue);

// The line with every "<formula>" replaced by its value. The scan goes on after an inserted value,
// which is never evaluated again: a stored text holding "<...>" prints as it stands. The last
// formula is left in the run's request text, as the print hook receives it.
QString KirjeenRiviKorvaa(QString rivi, QString& pyyntö);

// The letters of the records from the current one to the last, each followed by a page break;
// `rivejä` is the query's row count for the progress figure. A cancel stops after the letter.
void ListanKirjeetTulosta(ListaAjo& ajo, jet::Recordset& tietueet, qint64 rivejä);

}  // namespace zelvo
