#pragma once
// Choice lists from queries on the company database: the periods that occur in a date field, the
// rows of a query; copying shared fields between recordsets; checking that a query returns rows.
// Every query is opened as a dynaset, which runs nothing but one statement that only reads.

#include <QString>
#include <cstdint>

namespace zelvo {

namespace jet {
class Recordset;
}

// The periods of the kinds ("," list of "kk", "vv", "vk", "q", "pp", any case) found in the date
// field of the table, kind after kind, each item prefix + period + suffix, joined by ",". Empty
// when the rows are none, or when the table or field is not in the database (the engine's error
// is then set).
QString KausiarvotListaksi(const QString& taulu, const QString& kenttä, const QString& lajit, const QString& ehto,
                           const QString& etuliite, const QString& jälkiliite);
// One item per row: the prefix and the listed columns' values separated by blanks, each item
// followed by ",". Empty when there are no rows or the query is refused.
QString KyselyRivitListaksi(const QString& sql, const QString& kentät, const QString& etuliite);
// Copies the values of the fields both recordsets have, except the "/"-separated exceptions
// (any case); fields that cannot be written are passed over.
void KentätKopioi(jet::Recordset& lähde, jet::Recordset& kohde, const QString& poikkeukset);
// 0 when the query returns rows, -2 when none, -1 when it cannot be opened.
int16_t SqlTulosTarkista(const QString& sql);

}  // namespace zelvo
