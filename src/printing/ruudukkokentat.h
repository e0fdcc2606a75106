#pragma once
// The fields of a grid's recordset as the grid prints and copies read them: which are left out,
// their kinds and source names, the texts of their values, and the records counted.

#include <QString>
#include <QVariant>

#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}

// The key and link fields (a name holding "yksilöinti") and, while only euros are in use, the
// mark amounts (a name holding "mk") are left out of prints and copies.
bool KenttäPiilossa(const QString& nimi);
// The field's type code: 1 Boolean, 2 Byte, 3 Integer, 4 Long, 5 Currency, 6 Single, 7 Double,
// 8 Date, 10 Text, 12 Memo.
int16_t KentänTyyppikoodi(const jet::Recordset& tietue, int kenttä);
// Integer to Date (3 to 8): the kinds that stand right-aligned.
bool KenttäOikealle(int16_t tyyppikoodi);
// The field's name in its own table; a computed column's own name.
QString Lähdekentännimi(const jet::Recordset& tietue, int kenttä);
// The number of records: the recordset is read to its last record and put on its first.
qint64 TietueetLaske(jet::Recordset& tietue);
// The text of the field as KenttäArvo gives it (numbers with "." as the point), a date as the
// default conversion writes it.
QString KenttäArvoTekstinä(jet::Recordset& tietue, int kenttä);
// That text read as a number (its leading number; 0 for an empty text or a word).
double KenttäArvoLukuna(jet::Recordset& tietue, int kenttä);
// A stored value as the default text conversion writes it: Null empty, texts as they are, numbers
// with a decimal comma and no digit grouping, dates as d.m.yyyy (with the time when it has one),
// truth values True or False.
QString ArvoOletustekstinä(const QVariant& arvo);

}  // namespace zelvo
