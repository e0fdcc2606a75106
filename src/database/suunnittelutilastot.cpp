// The query planner's statistics of the entry and voucher tables, taken once they are large enough
// to matter and again once they have doubled.

#include "database/suunnittelutilastot.h"

#include "platform/jet/Database.h"

#include <QByteArray>
#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace zelvo {

namespace {

// The tables whose plans the statistics decide: the journal joins them and selects by date.
constexpr const char* TilastoitavatTaulut[] = {"Vienti", "Tosite"};

// Rows of each index read for the statistics: a twentieth of the entries, at least a thousand. The
// sample is the start of each index, so the rows of one value are counted at most as many as the
// sample holds: a sample of a few hundred rows made every account look as if it had a few hundred
// entries, and the journal's unfiltered list was then sorted account by account (a million rows
// through a temporary b-tree) instead of read in voucher order.
long long NäyterivejäIndeksiltä(long long rivejäEnintään)
{
    return std::max<long long>(1000, rivejäEnintään / 20);
}

// The number in the first column of the first row of a query, with the text bound to ?1 when
// given; nothing when the query fails or gives no number.
std::optional<long long> Luku(sqlite3* yhteys, const QByteArray& sql, const char* sidottava = nullptr)
{
    sqlite3_stmt* lause = nullptr;
    std::optional<long long> tulos;
    if (sqlite3_prepare_v2(yhteys, sql.constData(), -1, &lause, nullptr) == SQLITE_OK) {
        if (sidottava)
            sqlite3_bind_text(lause, 1, sidottava, -1, SQLITE_STATIC);
        if (sqlite3_step(lause) == SQLITE_ROW && sqlite3_column_type(lause, 0) != SQLITE_NULL)
            tulos = sqlite3_column_int64(lause, 0);
    }
    sqlite3_finalize(lause);
    return tulos;
}

std::optional<long long> TaulustaLuku(sqlite3* yhteys, const char* lauseke, const char* taulu)
{
    return Luku(yhteys, QByteArray("SELECT ") + lauseke + " FROM \"" + taulu + '"');
}

bool TilastotOvat(sqlite3* yhteys)
{
    return Luku(yhteys, "SELECT count(*) FROM sqlite_schema WHERE type='table' AND name=?1", "sqlite_stat1").value_or(0) > 0;
}

// The largest autonumber bounds the rows from above at the cost of one step down the table.
long long RivejäEnintään(sqlite3* yhteys, const char* taulu)
{
    return TaulustaLuku(yhteys, "max(rowid)", taulu).value_or(0);
}

// Whether the table is large enough and its statistics are missing or were taken on fewer than half
// of its rows.
bool TarvitseeTilastot(sqlite3* yhteys, const char* taulu, bool tilastojaOn)
{
    const long long yläraja = RivejäEnintään(yhteys, taulu);
    if (yläraja < SuunnittelutilastojenRajaRivit)
        return false;
    long long tilastoidut = 0;
    bool indeksiIlman = true;
    if (tilastojaOn) {
        tilastoidut = Luku(yhteys, "SELECT max(CAST(stat AS INTEGER)) FROM sqlite_stat1 WHERE tbl=?1", taulu).value_or(0);
        // A partial index (the entries a VAT run stamped) gets no statistics while it is empty,
        // and needs none: only a query holding its condition can use it.
        indeksiIlman = Luku(yhteys,
                            "SELECT count(*) FROM sqlite_schema WHERE type='index' AND tbl_name=?1 "
                            "AND name NOT IN (SELECT idx FROM sqlite_stat1 WHERE tbl=?1 AND idx IS NOT NULL) "
                            "AND name NOT IN (SELECT name FROM pragma_index_list(?1) WHERE partial)",
                            taulu)
                           .value_or(1)
                       > 0;
    }
    if (!indeksiIlman && yläraja <= 2 * tilastoidut)
        return false;
    const long long rivit = TaulustaLuku(yhteys, "count(*)", taulu).value_or(0);
    return rivit >= SuunnittelutilastojenRajaRivit && (indeksiIlman || rivit > 2 * tilastoidut);
}

}  // namespace

void SuunnittelutilastotPäivitä(jet::Database& tietokanta)
{
    sqlite3* yhteys = tietokanta.handle();
    if (!yhteys || tietokanta.isReadOnly() || tietokanta.transactionLevel() > 0)
        return;
    const bool tilastojaOn = TilastotOvat(yhteys);
    bool päivitettävä = false;
    long long rivejäEnintään = 0;
    for (const char* taulu : TilastoitavatTaulut) {
        päivitettävä = päivitettävä || TarvitseeTilastot(yhteys, taulu, tilastojaOn);
        rivejäEnintään = std::max(rivejäEnintään, RivejäEnintään(yhteys, taulu));
    }
    if (!päivitettävä)
        return;
    const QByteArray rajoitus = "PRAGMA analysis_limit=" + QByteArray::number(NäyterivejäIndeksiltä(rivejäEnintään));
    sqlite3_exec(yhteys, rajoitus.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(yhteys, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_exec(yhteys, "PRAGMA analysis_limit=0", nullptr, nullptr, nullptr);
}

}  // namespace zelvo
