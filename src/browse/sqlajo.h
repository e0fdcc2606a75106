#pragma once
// Running the SQL window's statement: telling an action statement from a query, the count line of
// a query's result, the error text, and the diagnosis that tries to name the faulty part of a
// query the engine refused. A query opens as a read-only dynaset; an action statement runs only
// through the engine's execute, which refuses what the engine refuses.

#include <QString>

namespace zelvo::jet {
class Database;
class Recordset;
}  // namespace zelvo::jet

namespace zelvo {

enum class SqlLauseLaji { Kysely, Toiminto };

struct SqlLause {
    SqlLauseLaji laji = SqlLauseLaji::Kysely;
    QString teksti;  // what runs: an "execute" word is taken off
};

// The trimmed text classed by its first word (up to the first blank only): "update" and "delete"
// are action statements, "execute" runs the rest of the text as one; anything else is a query.
SqlLause SqlLauseLuokittele(const QString& kyselyteksti);

// "Kyselyn tuloksessa R kpl tietorivejä, rivillä 1 tietokenttä" (or "F tietokenttää").
QString SqlTulosrivi(qint64 rivit, int kentät);
QString SqlVirheteksti(const QString& moottorinTeksti);

// A one-line preset query broken before " from ", " where ", " order " and " group " (case
// ignored); a text that already holds a CR LF comes back unchanged.
QString SqlKyselyRiveiksi(const QString& kysely);

// Whether a query read from a file may run by itself: a single select statement that does not
// even mention update or delete.
bool SqlKyselyAjetaanLuettaessa(const QString& kysely);

// The number of rows of a query's result, counted without reading them; the result stands on its
// first row afterwards.
qint64 SqlRivimäärä(jet::Recordset& tulos);

inline const QString SqlVainRivimuutokset =
    QStringLiteral("Sql-kyselyllä voi vain lisätä, muuttaa ja poistaa tietoja (insert, update, delete)");

// Runs an action statement through the engine; an error undoes the whole statement. Only insert,
// update and delete run (else SqlVainRivimuutokset). Empty on success, else the error's text.
QString SqlToimintoSuorita(jet::Database& kanta, const QString& lause);

// The diagnosis of a query the engine refused: the message that names the fault, or empty when it
// finds nothing (the error text then stands). `tilitaulu` is the accounts table offered in the
// example of a missing "from".
QString SqlKyselyDiagnoosi(jet::Database& kanta, const QString& kysely, const QString& tilitaulu);

}  // namespace zelvo
