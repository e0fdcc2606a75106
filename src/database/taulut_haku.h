#pragma once
// Seeking a table slot's record by an index key, and small keyword questions about slots, tables
// and fields.

#include "platform/jet/Recordset.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace zelvo {

// Seeks with the named index and the comparison ("=", "<", "<=", ">", ">="); the key is a number
// or a text of up to three parts separated by ";". -1 when no record was found (also for an empty
// table and after a failure), 0 when found. The index that was current before is made current
// again, with the found record kept current; when that index is not named after a field of the
// found record, or the record's value of that field is Null, the requested index stays current.
int16_t TauluHae(int16_t paikka, const QString& indeksi, const QString& vertailu, const QVariant& avain);
// Seeks "=" the key with the slot's current index and gives the field's value as text; empty when
// nothing was found. Failures leave the current error set and give an empty text.
QString TauluHaeArvo(int16_t paikka, const QVariant& avain, const QString& kenttä);
// Answers "TAULUNIMI", "KENTTÄLKM", "KENTÄNPAIKKA:field", "KENTTÄNIMI:n" (from 1), "NIMITYS",
// "ONKOAVATTU" and "TAULUNRO:table" about a slot (any case). No value for another keyword, and for
// a slot that is not open (the current error then set).
QVariant TaulunTieto(int16_t paikka, const QString& kysely);
// The first table (in lower case) of a "/"-separated list whose definition has the field; empty
// when none has.
QString KentänTauluEtsi(const QString& taulut, const QString& kenttä);
// "TYPE" of "table.field": the field's type code, -1 when the table or field is missing; 0 for any
// other query.
int16_t KentänTieto(const QString& tauluJaKenttä, const QString& kysely);
// "[name]" for a name holding "%" and no "["; otherwise the name as it is.
QString NimiHakasulkuihin(const QString& nimi);
// Puts the slot of every table that the query's fields come from on the record whose key the
// current row holds (by the slot's current index, when the row has a field of that name).
// Returns 0.
int16_t IndeksiTiedot(jet::Recordset& kysely);

}  // namespace zelvo
