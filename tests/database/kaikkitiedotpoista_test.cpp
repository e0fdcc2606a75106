// Emptying the books before a chart import: the bookkeeping tables emptied, the earlier-year
// tables dropped, the parameters and comparison periods kept.

#include "database/kaikkitiedotpoista.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

class KaikkiTiedotPoistaTest : public ::testing::Test {
protected:
    // The invoice puts rows in the books, so that emptying them can be seen. The data set then
    // closes its file before the program opens the same one through Tietokantatiedosto.
    void SetUp() override
    {
        yritys.lisääMyyntilasku(1, QDate(2011, 2, 1), 100);
        yritys.sulje();
        QDir::setCurrent(yritys.kansio());
        Tietokantatiedosto = yritys.polku();
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
        ASSERT_TRUE(UusiRakenneVersioaskelin(QString()));
    }
    // Runs also when an assertion in SetUp failed, and before the member yritys is destroyed, so
    // the program lets go of the file first.
    void TearDown() override { TietokantaObjektiSulje(); }

    // A failed statement fails the test but leaves only this helper; the test itself continues.
    void sql(const QString& lause) { ASSERT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }
    qlonglong lukumäärä(const QString& taulu)
    {
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Select Count(*) from [%1]").arg(taulu),
                                              jet::RecordsetType::Dynaset);
        // -1 for a table that cannot be read, so a check for 0 rows also proves that the table
        // still exists.
        return rivi && rivi->hasCurrentRecord() ? rivi->value(0).value_or(QVariant()).toLongLong() : -1;
    }
    // Copies of a closed year as the year-end makes them, opened into table slots.
    void edellinenVuosi(const QString& loppupvm)
    {
        // With "20091231" this makes Tilit_20091231, Tosite_20091231 and Vienti_20091231, rows
        // included.
        for (const QString& taulu : {QStringLiteral("Tilit"), QStringLiteral("Tosite"), QStringLiteral("Vienti")})
            sql(QStringLiteral("Select * into [%1_%2] from [%1]").arg(taulu, loppupvm));
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

TEST_F(KaikkiTiedotPoistaTest, EmptiesTheBooksAndDropsEveryEarlierYear)
{
    edellinenVuosi(QStringLiteral("20091231"));
    edellinenVuosi(QStringLiteral("20101231"));
    // A copy whose suffix is no date; it has to go as well.
    sql(QStringLiteral("Select * into [Tilit_vanha] from [Tilit]"));
    sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41"));
    sql(QStringLiteral("Insert into Vertailukausi (Vertailukausi, Nimitys) values ('B1', 'Budjetti')"));
    // Gives the new copies their slots, without which the look-up below would find none.
    ASSERT_TRUE(TaulutKerää());
    ASSERT_GT(lukumäärä(QStringLiteral("Vienti")), 0);
    // Noted before the emptying, because the name cannot be looked up once the table is gone.
    const int16_t vanhanPaikka = TaulunroNimelläKaikista(QStringLiteral("Vienti_20101231"));
    ASSERT_GE(vanhanPaikka, 0);

    ASSERT_TRUE(KaikkiTiedotPoista());

    for (const QString& taulu :
         {QStringLiteral("Tilit"), QStringLiteral("Vienti"), QStringLiteral("Tosite"), QStringLiteral("Tositelaji"),
          QStringLiteral("Kustannuspaikka"), QStringLiteral("Laskentakohde"), QStringLiteral("Projekti"),
          QStringLiteral("Työkohde"), QStringLiteral("Työlaji"), QStringLiteral("Saldoreskontra"),
          QStringLiteral("Aikaseuranta")})
        EXPECT_EQ(lukumäärä(taulu), 0) << taulu.toStdString();
    // An underscore marks a copy here, whatever follows it; names beginning with MS are left out
    // of the check.
    for (const QString& taulu : Tietokanta->tableNames())
        EXPECT_FALSE(taulu.contains(u'_') && !taulu.startsWith(QStringLiteral("MS"))) << taulu.toStdString();
    // The slot must not keep a recordset of a dropped table.
    EXPECT_FALSE(Taulupaikat[size_t(vanhanPaikka)].auki());
    // The one row inserted above has survived.
    EXPECT_EQ(lukumäärä(QStringLiteral("Vertailukausi")), 1);
    auto parametrit = Tietokanta->openRecordset(QStringLiteral("Select Viimeinen_tositenro from Parametrit"),
                                                jet::RecordsetType::Dynaset);
    EXPECT_EQ(parametrit->value(0).value_or(QVariant()).toInt(), 41);
}

TEST_F(KaikkiTiedotPoistaTest, AMissingTableEndsItWithTheFailure)
{
    sql(QStringLiteral("Drop table [Aikaseuranta]"));
    EXPECT_FALSE(KaikkiTiedotPoista());
    // Nothing is rolled back: Tilit is already empty when the missing table stops the run.
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit")), 0);
}

}  // namespace
}  // namespace zelvo
