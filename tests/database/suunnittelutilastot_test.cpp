// The planner's statistics that the opening takes of a large company: the journal's month is then
// read from the month's vouchers by date, and a file whose statistics still hold opens unchanged.

#include "company_generator.h"

#include "database/avaus.h"
#include "database/suunnittelutilastot.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "yritystietokanta_testikanta.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

// The journal browser's query of March 2011 (days 40603…40633), as the engine hands it to SQLite.
const char* const MaaliskuunPäiväkirja =
    "SELECT \"Tosite\".\"Tositenumero\", \"Tosite\".\"Pvm\", \"Vienti\".\"Tilinro\", \"Vienti\".\"Yksilöinti\" "
    "FROM \"Tosite\", \"Vienti\", \"Tilit\" WHERE \"Tilit\".\"Tilinro\" = \"Vienti\".\"Tilinro\" "
    "AND \"Tosite\".\"Yksilöinti\" = \"Vienti\".\"Tositteen_yksilöinti\" "
    "AND \"Tosite\".\"Pvm\" >= 40603 AND \"Tosite\".\"Pvm\" <= 40633 "
    "ORDER BY \"Vienti\".\"Tositelaji\", \"Vienti\".\"Tositenumero\", \"Vienti\".\"Yksilöinti\"";

// The same without the month: every entry, in voucher order.
const char* const KokoPäiväkirja =
    "SELECT \"Tosite\".\"Tositenumero\", \"Tosite\".\"Pvm\", \"Vienti\".\"Tilinro\", \"Vienti\".\"Yksilöinti\" "
    "FROM \"Tosite\", \"Vienti\", \"Tilit\" WHERE \"Tilit\".\"Tilinro\" = \"Vienti\".\"Tilinro\" "
    "AND \"Tosite\".\"Yksilöinti\" = \"Vienti\".\"Tositteen_yksilöinti\" "
    "ORDER BY \"Vienti\".\"Tositelaji\", \"Vienti\".\"Tositenumero\", \"Vienti\".\"Yksilöinti\"";

QStringList Rivit(const char* sql)
{
    QStringList rivit;
    sqlite3_stmt* lause = nullptr;
    if (sqlite3_prepare_v2(Tietokanta->handle(), sql, -1, &lause, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(Tietokanta->handle());
        return rivit;
    }
    while (sqlite3_step(lause) == SQLITE_ROW) {
        QStringList sarakkeet;
        for (int s = 0; s < sqlite3_column_count(lause); ++s)
            sarakkeet << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lause, s)));
        rivit << sarakkeet.join(u'|');
    }
    sqlite3_finalize(lause);
    return rivit;
}

// The plan's steps, one text each.
QStringList Suunnitelma(const char* sql)
{
    QStringList vaiheet;
    for (const QString& rivi : Rivit((QByteArray("EXPLAIN QUERY PLAN ") + sql).constData()))
        vaiheet << rivi.section(u'|', 3);
    return vaiheet;
}

QByteArray Tiiviste(const QString& polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(tiedosto.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
}

class Suunnittelutilastot : public ::testing::Test {
protected:
    // A generated company of `vientejä` entries, opened as the program opens it.
    void avaa(int vientejä)
    {
        yritys = bench::generateCompany(vientejä);
        ASSERT_TRUE(yritys->db);
        polku = yritys->db->name();
        ASSERT_TRUE(bench::openAsProgram(*yritys));
    }

    void avaaUudelleen()
    {
        TietokantaObjektiSulje();
        Tietokantatiedosto = polku;
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
    }

    void TearDown() override { TietokantaObjektiSulje(); }

    test::Yritystietokanta kanta;
    std::unique_ptr<bench::GeneratedCompany> yritys;
    QString polku;
};

TEST_F(Suunnittelutilastot, SuurenYrityksenKuukausiLuetaanKuukaudenTositteista)
{
    avaa(12000);
    const QStringList vaiheet = Suunnitelma(MaaliskuunPäiväkirja);
    ASSERT_FALSE(vaiheet.isEmpty());
    EXPECT_TRUE(vaiheet.first().startsWith(QStringLiteral("SEARCH Tosite USING INDEX zelvohaku_Tosite_Pvm")))
        << qPrintable(vaiheet.join(u'\n'));
    // The whole journal is still read in voucher order, not sorted afterwards.
    const QStringList kaikki = Suunnitelma(KokoPäiväkirja);
    ASSERT_FALSE(kaikki.isEmpty());
    EXPECT_TRUE(kaikki.first().startsWith(QStringLiteral("SCAN Vienti USING INDEX zelvohaku_Vienti_Tositelaji_Tositenumero")))
        << qPrintable(kaikki.join(u'\n'));
    EXPECT_FALSE(kaikki.join(u'\n').contains(QStringLiteral("TEMP B-TREE"))) << qPrintable(kaikki.join(u'\n'));
    // Every index of both tables is known to the planner; the partial one of the entries a VAT
    // run stamped, empty here, needs no statistics.
    EXPECT_EQ(Rivit("SELECT name FROM sqlite_schema WHERE type='index' AND tbl_name IN ('Vienti','Tosite') "
                    "AND name NOT IN (SELECT idx FROM sqlite_stat1 WHERE idx IS NOT NULL) "
                    "AND name NOT IN (SELECT name FROM pragma_index_list('Vienti') WHERE partial)"),
              QStringList());
}

TEST_F(Suunnittelutilastot, KuukaudenRivitOvatSamatTilastoinJaIlman)
{
    // The plan changes, the rows do not: the first and the last day of March are in, the days
    // around it out, in voucher order.
    avaa(12000);
    const QStringList tilastoin = Rivit(MaaliskuunPäiväkirja);
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TABLE IF EXISTS sqlite_stat1; ANALYZE sqlite_schema", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(Rivit(MaaliskuunPäiväkirja), tilastoin);
    ASSERT_FALSE(tilastoin.isEmpty());
    EXPECT_EQ(tilastoin.first().section(u'|', 1, 1).toDouble(), 40603);
    bool viimeinenPäivä = false;
    for (const QString& rivi : tilastoin) {
        const double päivä = rivi.section(u'|', 1, 1).toDouble();
        EXPECT_TRUE(päivä >= 40603 && päivä <= 40633) << qPrintable(rivi);
        viimeinenPäivä = viimeinenPäivä || päivä == 40633;
    }
    EXPECT_TRUE(viimeinenPäivä);
    EXPECT_EQ(tilastoin.size(), Rivit("SELECT count(*) FROM Vienti JOIN Tosite ON Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti "
                                      "WHERE Tosite.Pvm BETWEEN 40603 AND 40633")
                                    .value(0)
                                    .toInt());
}

TEST_F(Suunnittelutilastot, PieniYritysJaVoimassaOlevatTilastotEivätMuutaTiedostoa)
{
    avaa(400);
    EXPECT_EQ(Rivit("SELECT count(*) FROM sqlite_schema WHERE name='sqlite_stat1'"), QStringList{QStringLiteral("0")});
    QByteArray ennen = Tiiviste(polku);
    avaaUudelleen();
    EXPECT_EQ(Tiiviste(polku), ennen);

    TietokantaObjektiSulje();
    avaa(SuunnittelutilastojenRajaRivit);
    ennen = Tiiviste(polku);
    avaaUudelleen();
    EXPECT_EQ(Tiiviste(polku), ennen);
}

TEST_F(Suunnittelutilastot, KaksinkertaistunutTauluTilastoidaanUudelleen)
{
    avaa(SuunnittelutilastojenRajaRivit);
    const char* tilastoidut = "SELECT max(CAST(stat AS INTEGER)) FROM sqlite_stat1 WHERE tbl='Vienti'";
    const double ennen = Rivit(tilastoidut).value(0).toDouble();
    EXPECT_GT(ennen, 0);
    // Half as many rows again keeps the statistics; three times the rows takes them again.
    const auto kopioi = [](const char* ehto) {
        const QByteArray sql = QByteArray("INSERT INTO Vienti(Tositteen_yksilöinti, Tilinro, Pvm) "
                                          "SELECT Tositteen_yksilöinti, Tilinro, Pvm FROM Vienti WHERE ")
                               + ehto;
        return sqlite3_exec(Tietokanta->handle(), sql.constData(), nullptr, nullptr, nullptr);
    };
    ASSERT_EQ(kopioi("rowid % 2 = 0"), SQLITE_OK);
    avaaUudelleen();
    EXPECT_EQ(Rivit(tilastoidut).value(0).toDouble(), ennen);
    ASSERT_EQ(kopioi("1"), SQLITE_OK);
    avaaUudelleen();
    EXPECT_GT(Rivit(tilastoidut).value(0).toDouble(), 2 * ennen);
}

}  // namespace
}  // namespace zelvo
