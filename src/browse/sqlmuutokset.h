#pragma once
// The writes into the rows of a query result: one value into a column of every row or of one row,
// a record added or records deleted, and the euro amounts filled from the mark amounts where the
// euro twin is empty. Each runs in one transaction: a row that cannot be saved undoes the whole
// command. The bookkeeping money fields and the account numbers of the entries and of the chart
// are never written this way, as a direct change would break the year balances.

#include <QList>
#include <QString>

#include <functional>

namespace zelvo::jet {
class Database;
class Recordset;
struct RecordsetField;
}  // namespace zelvo::jet

namespace zelvo {

// Whether a result column is a bookkeeping money field: an entry's amount (Vienti_mk,
// Vienti_euro) or a balance of an account (the currency fields of Tilit).
bool SqlRahakenttäSuojattu(const jet::RecordsetField& kenttä);
// Whether a result column is the account number of an entry or of an account (Tilinro of Vienti
// or Tilit): a new number would move the money to another account without its year balance.
bool SqlTilinumeroSuojattu(const jet::RecordsetField& kenttä);

// Why the column of the result cannot take a value; empty when it can. A column of a result that
// is not one table's rows takes a value when the result also holds the fields of a unique index
// of the column's table, by which its record is found.
QString SqlSarakeEiMuutettavissa(jet::Database& kanta, const jet::Recordset& tulos, int kenttä);

// The texts written below are read as the grids show values: numbers with a decimal comma and
// blanks between thousands, dates as d.m.yyyy, an empty number or date as no value; a text that
// is no value of the field's type is refused by the engine.
struct SqlMuutos {
    qint64 tietueita = 0;
    QString virhe;  // empty when every row was saved
};

// Told the number of records written so far, after each record.
using SqlEdistyminen = std::function<void(qint64 tehty)>;

// Writes the text into the field of every row of the result; the rows are left as they were when
// one of them cannot be saved.
SqlMuutos SqlArvoSarakkeeseen(jet::Database& kanta, jet::Recordset& tulos, int kenttä, const QString& arvo,
                              const SqlEdistyminen& edistyminen = {});

// Writes the value into the field of the record of the bookmark, in one transaction.
SqlMuutos SqlArvoRiville(jet::Database& kanta, jet::Recordset& tulos, qint64 kirjanmerkki, int kenttä, const QString& arvo);

// Adds a record to the result's table with the text in the field, in one transaction.
SqlMuutos SqlRiviLisää(jet::Database& kanta, jet::Recordset& tulos, int kenttä, const QString& arvo);

// The table whose records the result's rows are: the source of its fields that are stored
// fields of the table; empty when the result is not one table's records.
QString SqlTuloksenTaulu(const jet::Recordset& tulos);

// Why the records of the result cannot be deleted: a result that is not one table's rows, or
// the entries and accounts, whose removal would break the year balances. Empty when they can.
QString SqlRivitEiPoistettavissa(const jet::Recordset& tulos);

// Deletes the records of the bookmarks in one transaction: all of them or none.
SqlMuutos SqlRivitPoista(jet::Database& kanta, jet::Recordset& tulos, const QList<qint64>& kirjanmerkit);

struct SqlEurotäyttö {
    int parit = 0;
    int summat = 0;
    QString parilista;  // "mark field => euro field" CR LF per filled pair
    QString virhe;      // empty when the fill was saved
};

// Fills every empty (Null) euro twin of a mark amount in the result's rows with the amount
// divided by the euro rate, rounded to cents; in one transaction.
SqlEurotäyttö SqlMkSummatEuroiksi(jet::Database& kanta, jet::Recordset& tulos);
QString SqlEurotäytönViesti(const SqlEurotäyttö& täyttö);

// Why the result cannot take the euro fill; empty when it can.
QString SqlEurotäyttöEiMahdollinen(const jet::Recordset& tulos);

}  // namespace zelvo
