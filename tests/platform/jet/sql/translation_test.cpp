// The SQLite text of the Jet forms whose translation matters as such.

#include "SqlFixture.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// Checks Jet SQL translation at two levels. Queries and data changes are run as a table of pairs:
// the Jet text goes through the fixture's translated() and the result is compared, character for
// character, with the expected SQLite text. Data definition has no SQLite text to compare here, so
// those tests call jet::sql::translate directly and inspect the fields of the returned statement.
// In both, the SqlFixture supplies the catalogue against which names are resolved, so the expected
// spellings depend on the tables and columns it knows.
struct TranslationCase {
    // Held as UTF-8, because names such as TYÖKOHDE and MÄÄRÄ must be found as Työkohde and Määrä.
    // That needs case folding beyond ASCII, which SQLite does not do by itself, so the translator
    // has to write out the stored spelling.
    const char* jet;
    // Parentheses, quotes and spacing all count in the comparison. A refused statement is expected
    // here too, as "error number: text". In the joined UPDATE, the alias Tilit__j lets the
    // subquery read the target table a second time and tie it to the outer row by rowid. Its LIMIT
    // 1 picks one value when several Vienti rows match, and the outer rowid IN keeps accounts
    // without a match from being set to Null by an empty subquery.
    const char* sqlite;
};

class Translation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, GivesTheSqliteText)
{
    // A new fixture for each case, so no case can depend on what an earlier one left behind.
    SqlFixture db;
    // Both sides are decoded from UTF-8, so a mismatch in a Finnish letter shows up as a
    // difference in the text.
    EXPECT_EQ(db.translated(QString::fromUtf8(GetParam().jet)), QString::fromUtf8(GetParam().sqlite));
}

// Dates become day numbers. #2/1/2011# is read month first, as 1 February, giving 40575; noon on 1
// January gives 40544.5. The mask '201103' becomes 40603 up to but not including 40634, which
// keeps times late on 31 March inside the month. With TOP 2 ordered descending, keys 30, 20, 20,
// 10 rank 1, 2, 2, 4, so "jet_rank" <= 2 returns three rows, where LIMIT 2 would return two.
// Unnamed expressions are numbered from Expr1000 in select-list order.
INSTANTIATE_TEST_SUITE_P(
    JetForms, Translation,
    ::testing::Values(
        // Names in any case and in brackets come out in their stored spelling.
        TranslationCase{"select tilit.tilinro, [tilin_NIMI] from TILIT",
                        "SELECT \"Tilit\".\"Tilinro\", \"Tilit\".\"Tilin_nimi\" FROM \"Tilit\""},
        TranslationCase{"select TYÖKOHDE from vienti where MÄÄRÄ>1",
                        "SELECT \"Vienti\".\"Työkohde\" FROM \"Vienti\" WHERE (\"Vienti\".\"Määrä\" > 1)"},
        TranslationCase{"select Tilinro as [Tili nro] from Tilit",
                        "SELECT \"Tilit\".\"Tilinro\" AS \"Tili nro\" FROM \"Tilit\""},
        // Aliases without AS, and a qualifier that is another table's name.
        TranslationCase{"select vienti2.tilinro from vienti vienti2, Tilit_20101231 as Tilit where Tilit.tilinro=vienti2.tilinro",
                        "SELECT \"vienti2\".\"Tilinro\" FROM \"Vienti\" AS \"vienti2\", \"Tilit_20101231\" AS \"Tilit\" "
                        "WHERE (\"Tilit\".\"Tilinro\" = \"vienti2\".\"Tilinro\")"},
        // Literals.
        TranslationCase{"select Tilinro from Tilit where Tyyppi=True or Tyyppi=No",
                        "SELECT \"Tilit\".\"Tilinro\" FROM \"Tilit\" WHERE ((\"Tilit\".\"Tyyppi\" = -1) OR (\"Tilit\".\"Tyyppi\" = 0))"},
        TranslationCase{"select Pvm from Tosite where Pvm<#2/1/2011# and Pvm>=#2011-01-01 12:00#",
                        "SELECT \"Tosite\".\"Pvm\" FROM \"Tosite\" WHERE ((\"Tosite\".\"Pvm\" < 40575) AND (\"Tosite\".\"Pvm\" >= 40544.5))"},
        // A month picked by its formatted date is the range of its day numbers; a mask on a
        // computed date stays a call.
        TranslationCase{"select Pvm from Tosite where (Format(Tosite.pvm,'yyyymm')='201103') and Format(Pvm+1,'yyyy')='2011'",
                        "SELECT \"Tosite\".\"Pvm\" FROM \"Tosite\" WHERE (((\"Tosite\".\"Pvm\" >= 40603 AND \"Tosite\".\"Pvm\" < 40634)) "
                        "AND (jet_format((\"Tosite\".\"Pvm\" + 1), 'yyyy') COLLATE FI = '2011'))"},
        TranslationCase{"select Tilinro from Tilit where Tilin_nimi LIKE \"*pankki*\" and Tilinro<>'O''Brien'",
                        "SELECT \"Tilit\".\"Tilinro\" FROM \"Tilit\" WHERE (jet_like(\"Tilit\".\"Tilin_nimi\", '*pankki*') "
                        "AND (\"Tilit\".\"Tilinro\" <> 'O''Brien'))"},
        // Operators.
        TranslationCase{"select Tilinro & ' ' & Tilin_nimi as Tili from Tilit",
                        "SELECT ((ifnull(\"Tilit\".\"Tilinro\", '') || ' ') || ifnull(\"Tilit\".\"Tilin_nimi\", '')) AS \"Tili\" FROM \"Tilit\""},
        TranslationCase{"select Tilinro from Tilit where ','+Tilit.Verolomakekoodi+',' like '*,301,*'",
                        "SELECT \"Tilit\".\"Tilinro\" FROM \"Tilit\" WHERE jet_like(((',' || \"Tilit\".\"Verolomakekoodi\") || ','), '*,301,*')"},
        TranslationCase{"select Aika_sek/Tositelkm, Aika_sek\\2, Aika_sek mod 7 from Aikaseuranta",
                        "SELECT jet_div(\"Aikaseuranta\".\"Aika_sek\", \"Aikaseuranta\".\"Tositelkm\") AS \"Expr1000\", "
                        "jet_idiv(\"Aikaseuranta\".\"Aika_sek\", 2) AS \"Expr1001\", jet_mod(\"Aikaseuranta\".\"Aika_sek\", 7) AS \"Expr1002\" "
                        "FROM \"Aikaseuranta\""},
        // Null tests written as comparisons.
        TranslationCase{"Select min(Pvm) as MinPvm From Tiliöinnit where Tyyppi=1 and Siirretty_kirjanpitoon=null",
                        "SELECT min(\"Tiliöinnit\".\"Pvm\") AS \"MinPvm\" FROM \"Tiliöinnit\" WHERE ((\"Tiliöinnit\".\"Tyyppi\" = 1) "
                        "AND (\"Tiliöinnit\".\"Siirretty_kirjanpitoon\" IS NULL))"},
        // An alias of the same select list stands for its expression; money minus money stays exact.
        TranslationCase{"Select Vuosisaldo_euro as summa0, Edellinen_vuosi_euro as summa1, iif(Summa0<>null,Summa0,0) - iif(Summa1<>null,Summa1,0) as summa2 from tilit",
                        "SELECT \"Tilit\".\"Vuosisaldo_euro\" AS \"summa0\", \"Tilit\".\"Edellinen_vuosi_euro\" AS \"summa1\", "
                        "round((iif(((\"Tilit\".\"Vuosisaldo_euro\") IS NOT NULL), (\"Tilit\".\"Vuosisaldo_euro\"), 0) - "
                        "iif(((\"Tilit\".\"Edellinen_vuosi_euro\") IS NOT NULL), (\"Tilit\".\"Edellinen_vuosi_euro\"), 0)), 4) AS \"summa2\" FROM \"Tilit\""},
        // Jet's sorted DISTINCT and GROUP BY; DISTINCTROW and TOP.
        TranslationCase{"Select distinct year(pvm) as [vuosi],month(pvm) as [kuukausi] from VIENTI where Viennin_tyyppi=0",
                        "SELECT DISTINCT jet_year(\"Vienti\".\"Pvm\") AS \"vuosi\", jet_month(\"Vienti\".\"Pvm\") AS \"kuukausi\" "
                        "FROM \"Vienti\" WHERE (\"Vienti\".\"Viennin_tyyppi\" = 0) ORDER BY 1, 2"},
        TranslationCase{"Select Tilinro,Sum(Vienti_euro) as [Summa] From Vienti group by Tilinro having Sum(Vienti_euro)>=500",
                        "SELECT \"Vienti\".\"Tilinro\", jet_sum(\"Vienti\".\"Vienti_euro\") AS \"Summa\" FROM \"Vienti\" "
                        "GROUP BY \"Vienti\".\"Tilinro\" HAVING (jet_sum(\"Vienti\".\"Vienti_euro\") >= 500) ORDER BY \"Vienti\".\"Tilinro\""},
        // TOP n with an order brings the rows tied with the n-th; DISTINCTROW of one table is a plain select.
        TranslationCase{"select distinctrow top 2 Tilinro from Tilit order by Tilinro desc",
                        "SELECT \"c1\" AS \"Tilinro\" FROM (SELECT \"Tilit\".\"Tilinro\" AS \"c1\", rank() OVER (ORDER BY "
                        "\"Tilit\".\"Tilinro\" DESC) AS \"jet_rank\" FROM \"Tilit\") WHERE \"jet_rank\" <= 2 ORDER BY \"jet_rank\""},
        TranslationCase{"select top 2 Tilinro from Tilit", "SELECT \"Tilit\".\"Tilinro\" FROM \"Tilit\" LIMIT 2"},
        TranslationCase{"select Tilit.Tilinro, Vienti.Tilinro, Tilin_nimi from Tilit inner join Vienti on Tilit.Tilinro = Vienti.Tilinro",
                        "SELECT \"Tilit\".\"Tilinro\" AS \"Tilit.Tilinro\", \"Vienti\".\"Tilinro\" AS \"Vienti.Tilinro\", "
                        "\"Tilit\".\"Tilin_nimi\" FROM \"Tilit\" INNER JOIN \"Vienti\" ON (\"Tilit\".\"Tilinro\" = \"Vienti\".\"Tilinro\")"},
        // "?" placeholders stay for the engine to bind; Jet names a field two tables give "Table.Field".
        TranslationCase{"select sum(Vienti_euro) as VientiEuro from Vienti where Tilinro=? and Viennin_tyyppi=0",
                        "SELECT jet_sum(\"Vienti\".\"Vienti_euro\") AS \"VientiEuro\" FROM \"Vienti\" WHERE "
                        "((\"Vienti\".\"Tilinro\" = ?) AND (\"Vienti\".\"Viennin_tyyppi\" = 0))"},
        TranslationCase{"select * from Kustannuspaikka, Saldoreskontra",
                        "SELECT \"Kustannuspaikka\".\"Kustannuspaikka\", \"Kustannuspaikka\".\"Kustannuspaikan_nimi\", "
                        "\"Kustannuspaikka\".\"Yksilöinti\" AS \"Kustannuspaikka.Yksilöinti\", \"Saldoreskontra\".\"Asnro\", "
                        "\"Saldoreskontra\".\"Yritys\", \"Saldoreskontra\".\"Yksilöinti\" AS \"Saldoreskontra.Yksilöinti\" "
                        "FROM \"Kustannuspaikka\", \"Saldoreskontra\""},
        // Actions.
        TranslationCase{"Delete * from Aikaseuranta", "DELETE FROM \"Aikaseuranta\""},
        TranslationCase{"delete * from Aikaseuranta where Alkuaika<#1/1/2011#",
                        "DELETE FROM \"Aikaseuranta\" WHERE (\"Aikaseuranta\".\"Alkuaika\" < 40544)"},
        TranslationCase{"UPDATE Vienti set Vanha_tilinro=Tilinro, Tilinro='1911' where Tilinro='1910'",
                        "UPDATE \"Vienti\" SET \"Vanha_tilinro\" = \"Vienti\".\"Tilinro\", \"Tilinro\" = '1911' "
                        "WHERE (\"Vienti\".\"Tilinro\" = '1910')"},
        TranslationCase{"update Tilit inner join Vienti on Tilit.Tilinro=Vienti.Tilinro set Tilit.Apu_hakukoodi='x' where Vienti.Vienti_euro>0",
                        "UPDATE \"Tilit\" SET \"Apu_hakukoodi\" = (SELECT 'x' FROM \"Tilit\" AS \"Tilit__j\" INNER JOIN \"Vienti\" ON "
                        "(\"Tilit__j\".\"Tilinro\" = \"Vienti\".\"Tilinro\") WHERE \"Tilit__j\".rowid = \"Tilit\".rowid AND "
                        "((\"Vienti\".\"Vienti_euro\" > 0)) LIMIT 1) WHERE rowid IN (SELECT \"Tilit__j\".rowid FROM \"Tilit\" AS "
                        "\"Tilit__j\" INNER JOIN \"Vienti\" ON (\"Tilit__j\".\"Tilinro\" = \"Vienti\".\"Tilinro\") WHERE "
                        "(\"Vienti\".\"Vienti_euro\" > 0))"},
        TranslationCase{"execute insert into Vertailusummat (Vertailukausi, Tilinro) values ('B3','1910')",
                        "error 3129: Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
        TranslationCase{"insert into Vertailusummat (vertailukausi, tilinro) values ('B3','1910')",
                        "INSERT INTO \"Vertailusummat\" (\"Vertailukausi\", \"Tilinro\") VALUES ('B3', '1910')"}));

// Data definition comes out as a description for the engine.
TEST(DataDefinition, CreateIndexWithPrimary)
{
    SqlFixture db;
    // The doubled space after Create and the trailing one are deliberate: spacing must not affect
    // parsing. The table and the second column are written in another case than the catalogue's,
    // to show that the description carries stored names.
    const jet::sql::Translation t = jet::sql::translate(QStringLiteral("Create  index Tilinro on tilit (tilinro,TILIN_NIMI desc) with primary "), db);
    // Stops the test on a refusal, with the translator's own message, before the statement's
    // fields are read.
    ASSERT_TRUE(t.ok()) << t.error.text.toStdString();
    EXPECT_EQ(t.statement.kind, jet::sql::StatementKind::CreateIndex);
    EXPECT_EQ(t.statement.table, QStringLiteral("Tilit"));
    EXPECT_EQ(t.statement.index, QStringLiteral("Tilinro"));
    EXPECT_TRUE(t.statement.primary);
    // The Jet text never says UNIQUE; a primary index must be reported as unique all the same.
    EXPECT_TRUE(t.statement.unique);
    // An ASSERT, since the lines below index the second entry and would read past the end of a
    // shorter list.
    ASSERT_EQ(t.statement.indexFields.size(), 2);
    EXPECT_EQ(t.statement.indexFields[1].name, QStringLiteral("Tilin_nimi"));
    // The desc belongs to the one column it follows, so it has to be kept per field and not for
    // the index as a whole.
    EXPECT_TRUE(t.statement.indexFields[1].descending);
}

TEST(DataDefinition, AlterTableWithTextSize)
{
    SqlFixture db;
    // The space inside "text( 60)" must not keep the size from being read.
    const jet::sql::Translation add = jet::sql::translate(QStringLiteral("alter table tilit add column TMP text( 60)"), db);
    ASSERT_TRUE(add.ok());
    EXPECT_EQ(add.statement.kind, jet::sql::StatementKind::AddColumn);
    ASSERT_EQ(add.statement.fields.size(), 1);
    // A new column has no stored spelling to take over, so its name stays as written.
    EXPECT_EQ(add.statement.fields[0].name, QStringLiteral("TMP"));
    EXPECT_EQ(add.statement.fields[0].type, 10);
    EXPECT_EQ(add.statement.fields[0].size, 60);

    // Translating only describes the change, so the same catalogue can serve this second
    // statement. Here the column must already exist, and apu_HAKUKOODI comes back in its stored
    // spelling.
    const jet::sql::Translation drop = jet::sql::translate(QStringLiteral("alter table Tilit drop column apu_HAKUKOODI"), db);
    ASSERT_TRUE(drop.ok());
    EXPECT_EQ(drop.statement.kind, jet::sql::StatementKind::DropColumn);
    EXPECT_EQ(drop.statement.column, QStringLiteral("Apu_hakukoodi"));

    // Tilit already has Tilinro, and the check for an existing name ignores case, so adding
    // "tilinro" is refused while translating, before an engine sees the statement.
    EXPECT_EQ(jet::sql::translate(QStringLiteral("alter table Tilit add column tilinro text(6)"), db).error.number, 3191);
}

TEST(DataDefinition, CreateTableFieldTypes)
{
    SqlFixture db;
    const jet::sql::Translation t = jet::sql::translate(
        QStringLiteral("create table Uusi (Nro counter, Nimi text, Summa currency, Pvm datetime, Ok yesno, Muistio memo)"), db);
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.statement.fields.size(), 6);
    // A counter is described in two parts: the type 4 expected below, and this flag, which sets it
    // apart as self-numbering.
    EXPECT_TRUE(t.statement.fields[0].autoIncrement);
    // Nimi is declared as text without a size, which must come out as 255 and not as zero or
    // unset.
    EXPECT_EQ(t.statement.fields[1].size, 255);
    // In the order of the columns above: counter 4, text 10, currency 5, datetime 8, yesno 1, memo
    // 12.
    const QList<int> types = {4, 10, 5, 8, 1, 12};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.statement.fields[i].type, types[i]) << i;
}

}  // namespace

}  // namespace zelvo::test
