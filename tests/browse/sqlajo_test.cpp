// The SQL window's run: classing statements, the count line, the preset query's lines, which
// loaded queries run by themselves, and the diagnosis of refused queries on the shared company.

#include "Yritysaineisto.h"
#include "browse/sqlajo.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

TEST(SqlAjo, StatementsAreClassedByTheirFirstWord)
{
    // One statement, the class expected for it, and the text that should be left to run.
    struct Tapaus {
        const char* teksti;
        SqlLauseLaji laji;
        const char* ajettava;
    };
    // Blanks at both ends are dropped, and a leading "execute" is removed and makes the rest an
    // action. An insert without that word is classed as a query, and so is an update followed by a
    // line break instead of a blank, so the match is on the word with its blank. Empty text is a
    // query too.
    const QList<Tapaus> tapaukset{
        {"  select * from Tilit ", SqlLauseLaji::Kysely, "select * from Tilit"},
        {"UPDATE Tilit set Tilin_nimi='x'", SqlLauseLaji::Toiminto, "UPDATE Tilit set Tilin_nimi='x'"},
        {"Delete from Vienti", SqlLauseLaji::Toiminto, "Delete from Vienti"},
        {"execute insert into Tilit (Tilinro) values ('9')", SqlLauseLaji::Toiminto,
         "insert into Tilit (Tilinro) values ('9')"},
        {"insert into Tilit (Tilinro) values ('9')", SqlLauseLaji::Kysely, "insert into Tilit (Tilinro) values ('9')"},
        {"update\r\nTilit set Tilin_nimi='x'", SqlLauseLaji::Kysely, "update\r\nTilit set Tilin_nimi='x'"},
        {"", SqlLauseLaji::Kysely, ""},
    };
    for (const Tapaus& t : tapaukset) {
        const SqlLause lause = SqlLauseLuokittele(QString::fromUtf8(t.teksti));
        EXPECT_EQ(lause.laji, t.laji) << t.teksti;
        EXPECT_EQ(lause.teksti, QString::fromUtf8(t.ajettava)) << t.teksti;
    }
}

TEST(SqlAjo, CountLineAndErrorText)
{
    // One field takes the singular "tietokenttä" and three take "tietokenttää"; the row count is
    // written without thousands separators.
    EXPECT_EQ(SqlTulosrivi(0, 1), QStringLiteral("Kyselyn tuloksessa 0 kpl tietorivejä, rivillä 1 tietokenttä"));
    EXPECT_EQ(SqlTulosrivi(12345, 3), QStringLiteral("Kyselyn tuloksessa 12345 kpl tietorivejä, rivillä 3 tietokenttää"));
    EXPECT_EQ(SqlVirheteksti(QStringLiteral("x")), QStringLiteral("Virheellinen sql-kysely: (x)"));
}

TEST(SqlAjo, PresetQueryIsBrokenIntoLines)
{
    // The words that begin a new line are also put in lower case, whatever case they had, while
    // field and table names keep theirs.
    EXPECT_EQ(SqlKyselyRiveiksi(QStringLiteral("select Tilinro FROM Tilit Where Tilinro>'1' ORDER by Tilinro")),
              QStringLiteral("select Tilinro\r\nfrom Tilit\r\nwhere Tilinro>'1'\r\norder by Tilinro"));
    EXPECT_EQ(SqlKyselyRiveiksi(QStringLiteral("select Tyyppi, count(*) from Tilit group by Tyyppi")),
              QStringLiteral("select Tyyppi, count(*)\r\nfrom Tilit\r\ngroup by Tyyppi"));
    // A text that already has a line break is returned as it is, even where a "where" stands in
    // the middle of a line. The writer's own layout is kept.
    const QString rivitetty = QStringLiteral("select *\r\nfrom Tilit where Tilinro>'1'");
    EXPECT_EQ(SqlKyselyRiveiksi(rivitetty), rivitetty);
}

TEST(SqlAjo, OnlyASingleSelectRunsWhenLoaded)
{
    // A semicolon at the very end does not count as a second statement, unlike one with more text
    // after it.
    EXPECT_TRUE(SqlKyselyAjetaanLuettaessa(QStringLiteral("select * from Tilit;")));
    EXPECT_TRUE(SqlKyselyAjetaanLuettaessa(QStringLiteral("  Select *\r\nfrom Tilit")));
    // The word "update" inside a field name is enough to hold the query back. The cost of this
    // caution is that such a select waits to be run by hand.
    EXPECT_FALSE(SqlKyselyAjetaanLuettaessa(QStringLiteral("select Paivitys_updated from Tilit")));
    EXPECT_FALSE(SqlKyselyAjetaanLuettaessa(QStringLiteral("DELETE from Vienti")));
    EXPECT_FALSE(SqlKyselyAjetaanLuettaessa(QStringLiteral("select * from Tilit; drop table Tilit")));
    EXPECT_FALSE(SqlKyselyAjetaanLuettaessa(QStringLiteral("execute insert into Tilit (Tilinro) values ('9')")));
    EXPECT_FALSE(SqlKyselyAjetaanLuettaessa(QString()));
}

class SqlAjoKanta : public ::testing::Test {
protected:
    // A member of the fixture, so it is constructed anew for each test.
    Yritysaineisto yritys;
};

TEST_F(SqlAjoKanta, RowsOfAResultAreCounted)
{
    auto tulos = yritys.kanta().openRecordset(QStringLiteral("select Tilinro, Tilin_nimi from Tilit"), jet::RecordsetType::Dynaset);
    ASSERT_TRUE(tulos);
    EXPECT_EQ(SqlRivimäärä(*tulos), Yritysaineisto::Tilit().size());
    // Counting must leave the result on a record, since the window goes on to show the same
    // result.
    EXPECT_TRUE(tulos->hasCurrentRecord());
    tulos = yritys.kanta().openRecordset(QStringLiteral("select Tilinro from Tilit where Tilinro='none'"), jet::RecordsetType::Dynaset);
    ASSERT_TRUE(tulos);
    EXPECT_EQ(SqlRivimäärä(*tulos), 0);
}

TEST_F(SqlAjoKanta, ActionStatementsRunOnlyWhatTheEngineAllows)
{
    // An empty text means success; otherwise the text is the reason for the refusal.
    EXPECT_TRUE(SqlToimintoSuorita(yritys.kanta(), QStringLiteral("update Tilit set Tilin_nimi='Uusi' where Tilinro='1910'"))
                    .isEmpty());
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Tilin_nimi from Tilit where Tilinro='1910'")).value(0).value(0),
              QStringLiteral("Uusi"));
    // Statements that drop or create a table get one fixed message, so it can be compared exactly.
    // For the two refusals further down it is enough that some reason is given.
    EXPECT_EQ(SqlToimintoSuorita(yritys.kanta(), QStringLiteral("drop table Tilit")), SqlVainRivimuutokset);
    EXPECT_EQ(SqlToimintoSuorita(yritys.kanta(), QStringLiteral("select * into Kopio from Tilit")), SqlVainRivimuutokset);
    EXPECT_TRUE(SqlToimintoSuorita(yritys.kanta(), QStringLiteral("insert into Tilit (Tilinro, Tilin_nimi) values ('9990', 'Lisätty')"))
                    .isEmpty());
    EXPECT_FALSE(SqlToimintoSuorita(yritys.kanta(), QStringLiteral("pragma writable_schema=1")).isEmpty());
    EXPECT_FALSE(SqlToimintoSuorita(yritys.kanta(), QStringLiteral("update Puuttuva set x=1")).isEmpty());
    // The insert is the one statement here that changes the number of accounts. The count also
    // shows that the refused drop left the table in place.
    EXPECT_EQ(yritys.rivit(QStringLiteral("select count(*) from Tilit")).value(0).value(0).toLongLong(),
              Yritysaineisto::Tilit().size() + 1);
}

TEST_F(SqlAjoKanta, DiagnosisNamesTheFault)
{
    struct Tapaus {
        const char* kysely;
        const char* viesti;
    };
    // The checks go from the outside in: the word select, then from, the tables, and last the
    // fields one by one, with the first fault named. Names come back in lower case because the
    // query is lowered before it is taken apart. The last case has no fault in its tables or
    // fields and gives an empty text.
    const QList<Tapaus> tapaukset{
        {"", "VIRHE: 'select' puuttuu (esim. 'select *'"},
        {"select Tilinro", "VIRHE: 'from' puuttuu (esim. 'from Tilit')"},
        {"select Tilinro from", "VIRHE: tauluja ei ole määritelty"},
        {"select * where x=1 from Tilit", "VIRHE: tauluja ei ole määritelty"},
        {"select * from Tilit, Puuttuva", "VIRHE: virheellinen taulu 'puuttuva'"},
        {"(select * from Tilit", "VIRHE: kyselyn täytyy alkaa 'select' sanalla"},
        {"select Tilinro,,Tilin_nimi from Tilit", "VIRHE: tyhjä kentän nimi"},
        {"select Tilinro,distinct from Tilit", "VIRHE: varattu käsky 'distinct' pitää olla heti Select-käskyn jälkeen"},
        {"select Tilinro, Tilinro+Puuttuva as X from Tilit", "VIRHE:  tilinro+puuttuva as x , KENTTÄ: puuttuva"},
        {"select sum(Eiole) from Tilit", "VIRHE: sum(eiole) , KENTTÄ: eiole"},
        {"select *\r\nfrom Tilit where Tilinro ===", ""},
    };
    for (const Tapaus& t : tapaukset) {
        const QString kysely = QString::fromUtf8(t.kysely);
        // The diagnosis is meant for queries the engine has refused, so each case is first shown
        // to be one.
        EXPECT_FALSE(yritys.kanta().openRecordset(kysely, jet::RecordsetType::Dynaset)) << t.kysely;
        EXPECT_EQ(SqlKyselyDiagnoosi(yritys.kanta(), kysely, QStringLiteral("Tilit")), QString::fromUtf8(t.viesti))
            << t.kysely;
    }
}

}  // namespace
}  // namespace zelvo::test
