// Bringing the indexes of a file made by an earlier version, and the planner's statistics, up to date
// as it opens.

#include "database/avaus.h"

#include "database/rakenne.h"
#include "database/suunnittelutilastot.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

namespace zelvo {

namespace {

bool SamatKentät(const jet::IndexDef& a, const jet::IndexDef& b)
{
    if (a.fields.size() != b.fields.size())
        return false;
    for (qsizetype i = 0; i < a.fields.size(); ++i)
        if (!jet::sameName(a.fields[i].name, b.fields[i].name) || a.fields[i].descending != b.fields[i].descending)
            return false;
    return true;
}

// Earlier files made the sort key the unique primary index, which refused the second of two
// accounts sharing a key (1910 and 19100). The stored keys stay; only the index is made again.
bool TilienJärjestysindeksiKorjaa(jet::Database& tietokanta)
{
    const jet::TableSchema* tilit = tietokanta.table(QStringLiteral("Tilit"));
    const jet::IndexDef oikea = TilienJärjestysindeksi();
    if (!tilit || !tilit->field(QStringLiteral("Tilinro")) || !tilit->field(QStringLiteral("Tilinrolajittelu")))
        return true;
    const int nykyinen = tilit->indexIndex(oikea.name);
    if (nykyinen < 0)
        return true;
    const jet::IndexDef& indeksi = tilit->indexes[nykyinen];
    if (!indeksi.isUnique() && SamatKentät(indeksi, oikea))
        return true;
    return tietokanta.beginTrans() && tietokanta.deleteIndex(QStringLiteral("Tilit"), oikea.name)
           && tietokanta.appendIndex(QStringLiteral("Tilit"), oikea) && tietokanta.commitTrans();
}

}  // namespace

bool TietokannanIndeksitKorjaa(jet::Database& tietokanta)
{
    if (tietokanta.isReadOnly())
        return true;
    if (!TilienJärjestysindeksiKorjaa(tietokanta)) {
        const jet::ErrorRecord virhe = jet::lastError();
        if (tietokanta.transactionLevel() > 0)
            tietokanta.rollback();
        return jet::fail(virhe.number, virhe.description);
    }
    if (!HakuindeksitLuo(tietokanta))
        return false;
    // Taken once the look-up indexes stand, so that the planner knows them too.
    SuunnittelutilastotPäivitä(tietokanta);
    return true;
}

}  // namespace zelvo
