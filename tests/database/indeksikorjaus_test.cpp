// The chart of accounts' sort-key index and the entry tables' lookup indexes, in a new file and in
// a file of an earlier version as it opens.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "database/avaus.h"
#include "database/rakenne.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvo {
namespace {

using test::Yritysaineisto;

const QList<QStringList> Vientiindeksit{{QStringLiteral("Tilinro")},
                                        {QStringLiteral("Tositteen_yksilöinti")},
                                        {QStringLiteral("Saldoreskontratos_yksilöinti")},
                                        {QStringLiteral("Tositelaji"), QStringLiteral("Tositenumero")}};
const QList<QStringList> Tositeindeksit{{QStringLiteral("Pvm")}};

// The lookup indexes of a table, by its family (an earlier year's copy has its table's).
QList<QStringList> Hakuindeksit(const QString& taulu)
{
    return taulu.startsWith(QStringLiteral("Vienti")) ? Vientiindeksit : Tositeindeksit;
}

// The columns of the SQLite indexes of a table that the catalogue does not list, in name order.
QStringList MoottorinOmatIndeksit(Yritysaineisto& yritys, const QString& taulu)
{
    QStringList luetteloidut;
    for (const QString& nimi : yritys.kanta().table(taulu)->physicalIndexNames)
        luetteloidut << nimi;
    QStringList sarakkeet;
    const auto rivit = yritys.rivit(QStringLiteral("SELECT i.name, c.name FROM sqlite_master i, pragma_index_info(i.name) c "
                                                   "WHERE i.type = 'index' AND i.tbl_name = '%1' AND i.sql IS NOT NULL "
                                                   "ORDER BY c.name").arg(taulu));
    for (const QVariantList& rivi : rivit)
        if (!luetteloidut.contains(rivi[0].toString()))
            sarakkeet << rivi[1].toString();
    return sarakkeet;
}

// Every look-up of the table has exactly one of its SQLite indexes, the catalogue's or the engine's
// own, beginning with its fields: the look-ups have an index and no write keeps two of them up.
void HakukentilläYksiIndeksi(Yritysaineisto& yritys, const QString& taulu)
{
    QList<QStringList> indeksienKentät;
    const auto rivit = yritys.rivit(QStringLiteral("SELECT i.name, c.name FROM sqlite_master i, pragma_index_info(i.name) c "
                                                   "WHERE i.type = 'index' AND i.tbl_name = '%1' ORDER BY i.name, c.seqno")
                                        .arg(taulu));
    QString edellinen;
    for (const QVariantList& rivi : rivit) {
        if (indeksienKentät.isEmpty() || rivi[0].toString() != edellinen)
            indeksienKentät.append(QStringList());
        edellinen = rivi[0].toString();
        indeksienKentät.last() << rivi[1].toString();
    }
    for (const QStringList& haku : Hakuindeksit(taulu)) {
        const auto alkaa = [&](const QStringList& kentät) { return kentät.mid(0, haku.size()) == haku; };
        EXPECT_EQ(std::count_if(indeksienKentät.begin(), indeksienKentät.end(), alkaa), 1)
            << taulu.toStdString() << ' ' << haku.join(u',').toStdString();
    }
}

bool LisääTili(jet::Database& kanta, const QString& tilinro, double lajittelu)
{
    auto tilit = kanta.openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table);
    return tilit->addNew() && tilit->setValue(QStringLiteral("Tilinro"), tilinro)
           && tilit->setValue(QStringLiteral("Tyyppi"), -1) && tilit->setValue(QStringLiteral("Tilinrolajittelu"), lajittelu)
           && tilit->update();
}

TEST(Tilijarjestys, NewFileTakesTwoAccountsOfOneSortKeyAndHidesTheLookupIndexes)
{
    Yritysaineisto yritys;
    const jet::TableSchema* tilit = yritys.kanta().table(QStringLiteral("Tilit"));
    const jet::IndexDef& järjestys = tilit->indexes[tilit->indexIndex(QStringLiteral("Tilinrolajittelu"))];
    EXPECT_FALSE(järjestys.isUnique());
    EXPECT_EQ(järjestys.fieldsText(), QStringLiteral("+Tilinrolajittelu;+Tilinro"));
    EXPECT_TRUE(LisääTili(yritys.kanta(), QStringLiteral("19100"), 1910));

    for (const QString& taulu : {QStringLiteral("Vienti"), QStringLiteral("Tosite")}) {
        HakukentilläYksiIndeksi(yritys, taulu);
        for (const jet::IndexDef& indeksi : yritys.kanta().table(taulu)->indexes)
            EXPECT_FALSE(indeksi.name.startsWith(QStringLiteral("zelvohaku"))) << indeksi.name.toStdString();
    }
    const jet::IndexDef& tilinro = tilit->indexes[tilit->indexIndex(QStringLiteral("Tilinro"))];
    EXPECT_EQ(tilinro.fieldsText(), QStringLiteral("+Tilinro"));  // the catalogue's own index of Tilit stays as it was
}

TEST(Tilijarjestys, EarlierFileWithTheUniqueKeyOpensTakesBothAccountsAndKeepsEveryRow)
{
    test::ScriptedUiServices ui;
    Yritysaineisto yritys;
    yritys.lisääMyyntilasku(1, QDate(2011, 1, 5), 100);
    jet::Database& kanta = yritys.kanta();
    // As an earlier version made it: the sort key the unique primary index, no lookup indexes, and
    // an earlier year's entries.
    jet::IndexDef vanha;
    vanha.name = QStringLiteral("Tilinrolajittelu");
    vanha.fields = {jet::IndexField{QStringLiteral("Tilinrolajittelu")}};
    vanha.primary = true;
    ASSERT_TRUE(kanta.deleteIndex(QStringLiteral("Tilit"), vanha.name));
    ASSERT_TRUE(kanta.appendIndex(QStringLiteral("Tilit"), vanha));
    ASSERT_TRUE(kanta.execute(QStringLiteral("SELECT * INTO Vienti_20101231 FROM Vienti")));
    ASSERT_TRUE(kanta.execute(QStringLiteral("SELECT * INTO Tosite_20101231 FROM Tosite")));
    for (const QVariantList& rivi : yritys.rivit(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE 'zelvohaku%'")))
        yritys.rivit(QStringLiteral("DROP INDEX \"%1\"").arg(rivi[0].toString()));
    ASSERT_TRUE(MoottorinOmatIndeksit(yritys, QStringLiteral("Vienti")).isEmpty());
    ASSERT_TRUE(MoottorinOmatIndeksit(yritys, QStringLiteral("Tosite")).isEmpty());
    // A look-up index that an earlier version made, and the catalogue's index of the same field
    // that a structure step added later.
    yritys.rivit(QStringLiteral("CREATE INDEX \"zelvohaku_Vienti_Tilinro\" ON Vienti(Tilinro)"));
    jet::IndexDef tilinro;
    tilinro.name = QStringLiteral("Tilinro");
    tilinro.fields = {jet::IndexField{QStringLiteral("Tilinro")}};
    ASSERT_TRUE(kanta.appendIndex(QStringLiteral("Vienti"), tilinro));
    ASSERT_EQ(MoottorinOmatIndeksit(yritys, QStringLiteral("Vienti")), QStringList{QStringLiteral("Tilinro")});
    EXPECT_FALSE(LisääTili(kanta, QStringLiteral("19100"), 1910));
    EXPECT_EQ(jet::lastError().number, jet::DuplicateKey);
    const auto ennen = yritys.rivit(QStringLiteral("SELECT Tilinro, Tilinrolajittelu, Yksilöinti FROM Tilit ORDER BY Yksilöinti"));
    yritys.sulje();

    Tietokantatiedosto = yritys.polku();
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    const jet::TableSchema* tilit = Tietokanta->table(QStringLiteral("Tilit"));
    const jet::IndexDef& järjestys = tilit->indexes[tilit->indexIndex(QStringLiteral("Tilinrolajittelu"))];
    EXPECT_FALSE(järjestys.isUnique());
    EXPECT_EQ(järjestys.fieldsText(), QStringLiteral("+Tilinrolajittelu;+Tilinro"));
    ASSERT_TRUE(TauluLisää(TilitNro));
    KenttäTalleta(TilitNro, QStringLiteral("Tilinro"), QStringLiteral("19100"));
    KenttäTalleta(TilitNro, QStringLiteral("Tyyppi"), -1);
    KenttäTalleta(TilitNro, QStringLiteral("Tilinrolajittelu"), 1910);
    EXPECT_TRUE(TauluTalleta(TilitNro));

    // The slot walks the accounts by key, then number: 19100 right after 1910.
    QStringList järjestyksessä;
    jet::Recordset* slot = TaulupaikanTietue(TilitNro);
    for (slot->moveFirst(); !slot->eof(); slot->moveNext())
        järjestyksessä << slot->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString();
    EXPECT_EQ(järjestyksessä.indexOf(QStringLiteral("19100")), järjestyksessä.indexOf(QStringLiteral("1910")) + 1);
    TietokantaObjektiSulje();

    yritys.avaa();
    const auto jälkeen = yritys.rivit(QStringLiteral("SELECT Tilinro, Tilinrolajittelu, Yksilöinti FROM Tilit ORDER BY Yksilöinti"));
    ASSERT_EQ(jälkeen.size(), ennen.size() + 1);
    EXPECT_EQ(jälkeen.mid(0, ennen.size()), ennen);  // stored keys stay
    EXPECT_EQ(jälkeen.last()[0].toString(), QStringLiteral("19100"));
    EXPECT_EQ(yritys.rivit(QStringLiteral("SELECT count(*) FROM Vienti_20101231"))[0][0].toInt(), 3);
    for (const QString& taulu : {QStringLiteral("Vienti"), QStringLiteral("Vienti_20101231"), QStringLiteral("Tosite"),
                                 QStringLiteral("Tosite_20101231")}) {
        HakukentilläYksiIndeksi(yritys, taulu);
        for (const jet::IndexDef& indeksi : yritys.kanta().table(taulu)->indexes)
            EXPECT_FALSE(indeksi.name.startsWith(QStringLiteral("zelvohaku"))) << indeksi.name.toStdString();
    }
}

}  // namespace
}  // namespace zelvo
