/*
 * Checks the SQL texts that the analysis, statement, all-years, pivot and cost-centre builders
 * return, and the refusals the menu shows. Each test makes its own Yrityskanta first, writes
 * settings or rows through it, and then calls a builder. The result is compared as text or opened
 * as a recordset on the shared Tietokanta, so the company has to exist before a query runs.
 * Settings must be written before the builder call whose result depends on them.
 */
#include "sovellustoiminto_kanta.h"

#include "app/analyysivalikot.h"
#include "session/tilihaut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Recordset.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

TEST(Analyysivalikot, JournalQueryFollowsTheSwitches)
{
    Yrityskanta kanta;
    kanta.parametri(QStringLiteral("Mk_käytössä"), QStringLiteral("0"));
    kanta.parametri(QStringLiteral("Euro_käytössä"), QStringLiteral("-1"));
    EXPECT_EQ(PäiväkirjaAnalyysiSql(),
              QStringLiteral("Select Tositenumero,Pvm,Vienti.Tilinro,Tilit.Tilin_nimi,Vienti_euro,Vientiselitys,"
                             "Vienti.Alv_koodi,Vienti.Alv_prosentti from Tilit inner join Vienti on "
                             "Tilit.Tilinro=Vienti.Tilinro order by Tositenumero,Vienti.Yksilöinti"));
    // The same company is switched over and queried again: the settings must take effect at the
    // next call, not only at the first.
    kanta.parametri(QStringLiteral("Tositelajit_käytössä"), QStringLiteral("-1"));
    kanta.parametri(QStringLiteral("Mk_käytössä"), QStringLiteral("-1"));
    const QString sql = PäiväkirjaAnalyysiSql();
    EXPECT_TRUE(sql.startsWith(QStringLiteral("Select Tositelaji,Tositenumero,")));
    EXPECT_TRUE(sql.contains(QStringLiteral("Vienti_mk,Vienti_euro")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral("order by Tositelaji,Tositenumero,Vienti.Yksilöinti")));
    // Opening the query shows that the engine accepts it, which the text checks above cannot; its
    // rows are not looked at.
    EXPECT_TRUE(Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset) != nullptr);
}

// The account numbers of the rows of a statement query, in their order.
QStringList laskelmanTilit(int laskelma)
{
    QStringList tilit;
    auto rivit = Tietokanta->openRecordset(LaskelmaRivitSql(laskelma), jet::RecordsetType::Dynaset);
    // ASSERT_TRUE cannot stand in a function that returns a value. A failed opening is therefore
    // only recorded, the loop's null test skips the reading, and the caller gets an empty list.
    EXPECT_TRUE(rivit);
    for (; rivit && !rivit->eof(); rivit->moveNext())
        tilit << rivit->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString();
    return tilit;
}

TEST(Analyysivalikot, StatementsSplitAtTheLiabilitiesAlsoOnAKeyThatSinglePrecisionRounds)
{
    // A chart of five-digit numbers: the keys 1999.0, 2999.1 and 3000.1; the last liabilities
    // account 29991 is the position 2999.1, which the single-precision key column holds as
    // 2999.1000977.
    Yrityskanta kanta;
    kanta.tili(QStringLiteral("19990"), QStringLiteral("Kassa"), -1, 1999.0, 0, 150.25);
    kanta.tili(QStringLiteral("29991"), QStringLiteral("Oma pääoma"), -1, 2999.1, 0, -150.25);
    kanta.tili(QStringLiteral("30001"), QStringLiteral("Myynti"), -1, 3000.1, 0, -80.5);
    // Only the first element names std::pair: the list's type is deduced from it, and the other
    // braces convert to it.
    for (const auto& [tilinro, avain] : {std::pair{"19990", 1999.0}, {"29991", 2999.1}, {"30001", 3000.1}})
        kanta.lajitteluavain(QString::fromLatin1(tilinro), avain);
    // The limit is a double. The stored 2999.1000977 is greater than 2999.1, so a plain comparison
    // would move 29991 from statement 1 to statement 0.
    VoitonPaikat[2] = 2999.1;
    EXPECT_EQ(laskelmanTilit(1), (QStringList{QStringLiteral("19990"), QStringLiteral("29991")}));
    EXPECT_EQ(laskelmanTilit(0), QStringList{QStringLiteral("30001")});
    EXPECT_TRUE(LaskelmaRivitSql(1).contains(QStringLiteral("Vuosisaldo_mk as Summa0")));
    // VoitonPaikat outlives this test's company, so the limit is cleared for the tests after it.
    // The checks above are EXPECTs, which let a failure still reach this line.
    VoitonPaikat.fill(0);
}

TEST(Analyysivalikot, AllYearsOneRowPerEntry)
{
    Yrityskanta kanta;
    EXPECT_TRUE(KaikkiVientiSql({}).isEmpty());
    // Table names become part of the query text, so a name of the wrong form must give no query at
    // all.
    EXPECT_TRUE(KaikkiVientiSql({QStringLiteral("Vienti_x; drop")}).isEmpty());
    const QString sql = KaikkiVientiSql({QStringLiteral("Vienti_20101231"), QStringLiteral("Vienti_20091231")});
    // Two earlier years and the current one make three selects joined by two unions; the single
    // order by sorts the combined rows.
    EXPECT_EQ(sql.count(QStringLiteral("Select ")), 3);
    EXPECT_EQ(sql.count(QStringLiteral(" union all ")), 2);
    EXPECT_EQ(sql.count(QStringLiteral(" order by ")), 1);
    // The aliases give every year's tables the same names, so the join and the columns need no
    // year in them.
    EXPECT_TRUE(sql.contains(QStringLiteral("from [Tilit_20101231] as Tilit inner join [Vienti_20101231] as Vienti")));
    EXPECT_TRUE(sql.contains(QStringLiteral("from [Tilit] as Tilit inner join [Vienti] as Vienti on Tilit.Tilinro=Vienti.Tilinro order by")));
}

TEST(Analyysivalikot, PivotSumFieldsOfTheCurrencies)
{
    Yrityskanta kanta;
    kanta.parametri(QStringLiteral("Mk_käytössä"), QStringLiteral("0"));
    kanta.parametri(QStringLiteral("Euro_käytössä"), QStringLiteral("-1"));
    const PivotMääritys m = PivotSelausMääritys();
    EXPECT_EQ(m.summat, QStringLiteral("Vienti_euro;Vienti euro /"));
    EXPECT_EQ(m.rivit, QStringLiteral("Tilinro;Tilinro /"));
    // Vienti_euro follows Työlaji directly: with marks off, no mark column comes between them.
    EXPECT_TRUE(m.sql.contains(QStringLiteral("Työlaji,Vienti_euro from Vienti")));
}

TEST(Analyysivalikot, DimensionsNeedTheirSwitch)
{
    Yrityskanta kanta;
    // Must run before the switch is written below, since the refusal is what is checked.
    AnalyysiselausValikko(4);
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Kustannuspaikat eivät ole käytössä"));
    AnalyysiselausValikko(20);
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Aikaisemman vuoden vientitietoja ei ole, käytä vientien normaaliselausta."));
    kanta.parametri(QStringLiteral("Kustannuspaikat_käytössä"), QStringLiteral("-1"));
    EXPECT_TRUE(Tietokanta->openRecordset(DimensioAnalyysiSql(4), jet::RecordsetType::Dynaset) != nullptr);
    EXPECT_TRUE(Tietokanta->openRecordset(DimensioAnalyysiSql(8), jet::RecordsetType::Dynaset) != nullptr);
}

// Cost centre K1 was deleted while its entries 40,00 and 35,50 kept it; K2 has 24,50: the analysis
// has 3 rows and 100,00, K1 under its bare code. An entry without a cost centre is not one of them.
TEST(Analyysivalikot, ACostCentreAnalysisKeepsEntriesWhoseCodeHasNoRow)
{
    Yrityskanta kanta;
    kanta.parametri(QStringLiteral("Kustannuspaikat_käytössä"), QStringLiteral("-1"));
    kanta.parametri(QStringLiteral("Euro_käytössä"), QStringLiteral("-1"));
    kanta.tili(QStringLiteral("1910"), QStringLiteral("Pankkitili"), -1, 1910);
    kanta.tili(QStringLiteral("6800"), QStringLiteral("Toimistokulut"), -1, 6800);
    kanta.sql(QStringLiteral("Insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('K2', 'Varasto')"));
    // The last row has no cost centre. If it were counted, the sum would be 40 + 35.5 + 24.5 - 100
    // = 0 instead of 100.
    for (const char* rivi : {"'6800', 40, 'K1'", "'6800', 35.5, 'K1'", "'6800', 24.5, 'K2'", "'1910', -100, ''"})
        kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Kustannuspaikka) values (%1)").arg(QString::fromLatin1(rivi)));
    auto rivit = Tietokanta->openRecordset(DimensioAnalyysiSql(4), jet::RecordsetType::Dynaset);
    ASSERT_TRUE(rivit);
    QStringList näkyvät;
    double summa = 0;
    // The current record is tested before the first read and after each move, so an empty result
    // runs no round.
    for (bool on = rivit->hasCurrentRecord(); on; on = rivit->moveNext() && rivit->hasCurrentRecord()) {
        näkyvät << rivit->value(QStringLiteral("Kustannuspaikka"))->toString() + u'/'
                       + rivit->value(QStringLiteral("Kustannuspaikan_nimi"))->toString();
        summa += KenttäArvo(rivit->value(QStringLiteral("Vienti_euro")).value_or(QVariant())).toDouble();
    }
    // A join that required a Kustannuspaikka row would leave only K2/Varasto and the sum 24.5.
    EXPECT_EQ(näkyvät, (QStringList{"K1/", "K1/", "K2/Varasto"}));
    EXPECT_DOUBLE_EQ(summa, 100.0);
}

}  // namespace
}  // namespace zelvo
