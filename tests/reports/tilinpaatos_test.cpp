// The statement engine on the statement chart of the test company: the compute-only lines of the
// income statement, the balance sheet and the balance list, their options and failures, and their
// figures against the accounts, the entries and the period's result.

#include "Tilinpaatostesti.h"

#include "session/sovellustoiminto.h"
#include "app/analyysivalikot.h"
#include "session/tilihaut.h"
#include "core/luvut_perusmuoto.h"
#include "forms/kyselyform.h"
#include "reports/raporttirutiinit.h"
#include "printing/htmltaulukko.h"
#include "reports/tilinpaatoslaskelma.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QFile>

namespace zelvo {
namespace {

using test::Tilinpaatostesti;

class Tilinpaatos : public Tilinpaatostesti {};

TEST_F(Tilinpaatos, TheIncomeStatementComputedOnlyGivesItsLinesInPrintOrder)
{
    const QStringList odotetut{
        "-9|||Vuosisaldo",
        "T|3000|Myynti|4501.2",
        "10|||4501.2",
        "-1||LIIKEVAIHTO|4501.2",
        "2||Materiaalit ja palvelut",
        "T|4000|Ostot|-992",
        "10|||-992",
        "-1||LIIKEVOITTO|3509.2",
        "0||MYYNTIKATE",
        "12|||-992",
        "11|||-992",
        "10|||0",
        "2||Henkilöstökulut",
        "T|5010|Palkat|-2100",
        "12|||-2100",
        "2||Liiketoiminnan muut kulut",
        "T|6810|Puhelinkulut|-80.65",
        "T|6820|ATK-kulut|-19.35",
        "12|||-100",
        "11|||-2200",
        "-1||VOITTO ENNEN SATUNNAISIA ERIÄ|1309.2",
        "10|||-2200",
        "-1||VOITTO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA|1309.2",
        "-1||TILIKAUDEN VOITTO|1309.2",
    };
    EXPECT_EQ(laske(0, pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"})), odotetut);
}

TEST_F(Tilinpaatos, TheBalanceSheetComputedOnlyPutsTheResultBeforeTheFirstAccountAboveItsPlace)
{
    const QStringList rivit = laske(1, pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"}));
    const qsizetype tulos = rivit.indexOf("T||Tilikauden voitto|-1309.2");
    ASSERT_GE(tulos, 0) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.count("T||Tilikauden voitto|-1309.2"), 1);
    // Before the first row above the profit's place (the heading 2800, which closes the equity).
    EXPECT_EQ(rivit.mid(tulos - 1, 4),
              (QStringList{"2||OMA PÄÄOMA", "T||Tilikauden voitto|-1309.2", "12|||-1309.2", "2||VIERAS PÄÄOMA"}));
    EXPECT_TRUE(rivit.contains("-1||VASTAAVAA yhteensä|1355.8")) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.filter("VASTATTAVAA YHTEENSÄ"), QStringList{"-1||VASTATTAVAA YHTEENSÄ|-1355.8"});
    EXPECT_TRUE(rivit.filter("Tase eroittaa").isEmpty());
}

TEST_F(Tilinpaatos, TheBalanceListShowsEveryAccountWithItsBalanceAndTheGrandTotal)
{
    const QStringList rivit = laske(2, pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"}));
    EXPECT_EQ(rivit.first(), "-9|||Vuosisaldo");
    EXPECT_EQ(rivit.last(), "-1|||0");
    EXPECT_TRUE(rivit.contains("T|1910|Pankkitili|-206.2")) << rivit.join('\n').toStdString();
    EXPECT_TRUE(rivit.filter(QRegularExpression("^-1\\|\\|[A-Z]")).isEmpty()) << "the balance list has no fixed totals";
}

// The balance list per account is the ledger's closing balance (opening balance and the year's
// entries) and the account's Vuosisaldo; the statements' results agree with each other and with
// the period's result; the assets equal the liabilities and equity.
TEST_F(Tilinpaatos, TheFiguresAgreeWithTheLedgerTheResultAndEachOther)
{
    tarkastaTäsmäävyys();
}

struct Optiotapaus {
    const char* nimi;
    QList<std::pair<const char*, const char*>> avaimet;
    const char* odotettu;  // a line that must be there
    const char* puuttuva;  // a line that must not be there
};

// Options of the rows: zero accounts and groups, calculated accounts, group sums only.
TEST_F(Tilinpaatos, TheZeroRulesKeepOrDropAccountsAndHeadings)
{
    sql("UPDATE Tilit SET Laskennallinen_tili=-1 WHERE Tilinro='6820'");
    const QList<Optiotapaus> tapaukset{
        {"zero accounts dropped with their empty headings", {}, "2||Materiaalit ja palvelut", "T|4010|"},
        {"zero headings gone when nothing follows", {}, "T|3000|Myynti|4501.2", "2||Liikevaihto"},
        {"zero groups kept, zero accounts only mark them", {{"Nollaryhmät", "1"}}, "10||Liikevaihto yhteensä|4501.2", "T|4010|"},
        {"zero accounts printed", {{"Nollaryhmät", "1"}, {"Nollatilit", "1"}}, "T|4010|Ostot, veroton osuus|0", ""},
        {"zero accounts need zero groups", {{"Nollatilit", "1"}}, "T|3000|Myynti|4501.2", "T|4010|"},
        {"calculated accounts left out", {{"EiLaskennallisetTilit", "1"}}, "T|6810|Puhelinkulut|-80.65", "T|6820|"},
    };
    for (const Optiotapaus& t : tapaukset) {
        QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
        for (const auto& [avain, arvo] : t.avaimet)
            ToimintopyyntöAseta(p, "Tulostusvalinta", avain, arvo);
        const QStringList rivit = laske(0, p);
        EXPECT_TRUE(rivit.contains(t.odotettu)) << t.nimi << "\n" << rivit.join('\n').toStdString();
        if (*t.puuttuva) {
            EXPECT_TRUE(rivit.filter(t.puuttuva).isEmpty()) << t.nimi << "\n" << rivit.join('\n').toStdString();
        }
    }
}

TEST_F(Tilinpaatos, AMarginCaptionDirectlyFollowedByAnotherStaysWhenNothingFollowsIt)
{
    // Two margin captions in a row, the second with accounts after it; and one at the end alone.
    sql("INSERT INTO Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) VALUES ('4400', 'KATE A', 0, 4400)");
    sql("INSERT INTO Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) VALUES ('9500', 'LOPPU', 0, 9500)");
    const QStringList rivit = laske(0, pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"}));
    EXPECT_TRUE(rivit.contains("0||KATE A")) << rivit.join('\n').toStdString();
    EXPECT_TRUE(rivit.contains("0||MYYNTIKATE"));
    EXPECT_FALSE(rivit.contains("0||LOPPU"));
}

TEST_F(Tilinpaatos, MissingKeysGiveOneColumnInEuros)
{
    QString p;
    ToimintopyyntöAseta(p, "Tulostusmääritys", "SqlSaldovalinnat0", "Vuosisaldo_euro");
    const QStringList rivit = laske(0, p);
    EXPECT_EQ(rivit.first(), "-9|||");
    EXPECT_TRUE(rivit.contains("T|3000|Myynti|4501.2"));
    // Without an expression the entry sum of the currency chosen is the column.
    QString ilman;
    ToimintopyyntöAseta(ilman, "Tulostusvalinta", "MkVaiEuro", "");
    EXPECT_TRUE(laske(0, ilman).contains("T|3000|Myynti|4501.2"));
    EXPECT_TRUE(ViimeisinSqlKysely.contains("sum(vienti.vienti_euro)")) << ViimeisinSqlKysely.toStdString();
    QString markat;
    ToimintopyyntöAseta(markat, "Tulostusvalinta", "MkVaiEuro", "0");
    laske(0, markat);
    EXPECT_TRUE(ViimeisinSqlKysely.contains("sum(vienti.vienti_mk)")) << ViimeisinSqlKysely.toStdString();
}

TEST_F(Tilinpaatos, ABalanceSheetColumnOfEntrySumsWithoutItsCumulativeFormSaysSoInTheRequest)
{
    const QString summa = "(select sum(vienti.vienti_euro) from vienti where Viennin_tyyppi=0 and "
                          "vienti.tilinro=tilit.tilinro)";
    QString p = pyyntö({"Vuosisaldo_euro", summa, summa}, {"Tase", "Kausi", "Kumulatiivinen"});
    ToimintopyyntöAseta(p, "Tulostusvalinnat", "KumulatiivinenSaldo2", "Vuosisaldo_euro");
    tulostaLaji(1, p);
    const QString& kopio = viimeisinPyyntö;
    EXPECT_EQ(ToimintopyyntöArvo(kopio, "Tulostusvalinnat", "Aikavalintateksti1"), "Kausi (ei kum)");
    EXPECT_EQ(ToimintopyyntöArvo(kopio, "Tulostusvalinnat", "Aikavalintateksti0"), "Tase");
    EXPECT_EQ(ToimintopyyntöArvo(kopio, "Tulostusvalinnat", "Aikavalintateksti2"), "Kumulatiivinen");
    const QStringList rivit = laske(1, p);
    EXPECT_EQ(rivit.first(), "-9|||Tase|Kausi (ei kum)|Kumulatiivinen");
    // The cumulative column is the balance column; the one of the year's entries alone leaves out
    // the carried-over balance-ledger entries, whose difference the balance check shows.
    EXPECT_TRUE(rivit.contains("T|1910|Pankkitili|-206.2|-206.2|-206.2")) << rivit.join('\n').toStdString();
    EXPECT_TRUE(rivit.contains("T|1700|Myyntisaamiset|1504|1814|1504"));
    EXPECT_EQ(rivit.filter("Tase eroittaa"), QStringList{"-1||Tase eroittaa||184.6|"});
}

TEST_F(Tilinpaatos, TheResultLineSaysProfitLossWhenTheColumnsDifferInSign)
{
    const QList<std::pair<QStringList, const char*>> tapaukset{
        {{"Vuosisaldo_euro", "-Vuosisaldo_euro"}, "T||Tilikauden voitto/tappio|-1309.2|1309.2"},
        {{"Vuosisaldo_euro*0"}, "T||Tilikauden voitto/tappio|0"},
        {{"-Vuosisaldo_euro"}, "T||Tilikauden tappio|1309.2"},
    };
    for (const auto& [lausekkeet, odotettu] : tapaukset) {
        const QStringList rivit = laske(1, pyyntö(lausekkeet, {}));
        EXPECT_EQ(rivit.filter("T||Tilikauden"), QStringList{odotettu}) << rivit.join('\n').toStdString();
    }
    sql("UPDATE Parametrit SET Tilikartan_tyyppi=1");
    parametritLue();
    EXPECT_EQ(laske(1, pyyntö({"Vuosisaldo_euro*0"}, {})).filter("T||Tilikauden"),
              QStringList{"T||Tilikauden ylijäämä/alijäämä|0"});
}

TEST_F(Tilinpaatos, AChartOfTypeOneCountsTheWholeIncomeStatementAsTurnover)
{
    sql("UPDATE Parametrit SET Tilikartan_tyyppi=1");
    parametritLue();
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    ToimintopyyntöAseta(p, "Tulostusvalinta", "VertProsLvstä", "1");
    const QStringList rivit = tulostaLaji(0, p);
    // The percentages are of the whole income statement: the result is 100 %.
    EXPECT_TRUE(rivit.filter("TILIKAUDEN YLIJÄÄMÄ").value(0).contains("100,0%")) << rivit.join('\n').toStdString();
    // The margin caption's total takes the caption; the margin row prints as an empty heading.
    EXPECT_FALSE(rivit.filter("MYYNTIKATE").isEmpty());
    const QStringList laskettu = laske(0, pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"}));
    EXPECT_TRUE(laskettu.contains("-1||MYYNTIKATE|3509.2")) << laskettu.join('\n').toStdString();
    EXPECT_TRUE(laskettu.contains("0||"));
    EXPECT_TRUE(laskettu.filter("LIIKEVAIHTO|").isEmpty());
}

TEST_F(Tilinpaatos, ComputeOnlyReplacesTheWholeRequest)
{
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    ToimintopyyntöAseta(p, "Tulostus", "Otsikko", "Verolomake");
    TuloslaskelmaTaseTulosta(p, 2, 3);
    EXPECT_TRUE(p.startsWith("-9\t\t\tVuosisaldo\t\t\r\n")) << p.left(80).toStdString();
    EXPECT_FALSE(p.contains("Tulostusmääritys"));
    EXPECT_FALSE(p.contains("Verolomake"));
    EXPECT_TRUE(p.endsWith("\t\r\n"));
}

TEST_F(Tilinpaatos, TheFailuresEndTheRunWithTheirMessages)
{
    struct Tapaus {
        const char* nimi;
        int laji;
        const char* muisti;  // ViimeinenTilit
        const char* paikka;  // VoitonPaikkaTaseessa
        const char* lauseke;
        QStringList viestit;
        bool rivejä;
    };
    const QList<Tapaus> tapaukset{
        {"no account groups", 0, "1999/0/3500/6999/8990/8990", "2370", "Vuosisaldo_euro",
         {"Parametreissa ei kateryhmien tilejä ole määritelty"}, false},
        {"no turnover end", 0, "1999/2999/0/6999/8990/8990", "2370", "Vuosisaldo_euro",
         {"Parametreissa ei kateryhmien tilejä ole määritelty"}, false},
        {"no profit place goes on", 1, "1999/2999/3500/6999/8990/8990", "0", "Vuosisaldo_euro",
         {"Parametreissa ei ole määritelty, mihin taseessa tulostetaan tilikauden voitto"}, true},
        {"balance list without a profit place", 2, "1999/2999/3500/6999/8990/8990", "0", "Vuosisaldo_euro",
         {"Parametreissa ei ole määritelty kateryhmiin kuuluvia tilejä"}, false},
        {"refused expression", 0, "1999/2999/3500/6999/8990/8990", "2370", "Eikenttää_euro", {}, false},
    };
    for (const Tapaus& t : tapaukset) {
        ui.shown.clear();
        VoitonPaikat.fill(0);
        VoitonPaikat[0] = LukuAlusta(t.paikka);
        const QStringList osat = QString(t.muisti).split('/');
        for (int i = 0; i < 6; ++i)
            VoitonPaikat[size_t(i + 1)] = LukuAlusta(osat[i]);
        QString p = pyyntö({t.lauseke}, {});
        TuloslaskelmaTaseTulosta(p, int16_t(t.laji), 3);
        if (t.viestit.isEmpty()) {
            ASSERT_EQ(viestit().size(), 1) << t.nimi;
            EXPECT_TRUE(ui.shown[0].text.contains("Virhe Tuloslaskelman tulostuksessa")) << ui.shown[0].text.toStdString();
        } else {
            EXPECT_EQ(viestit(), t.viestit) << t.nimi;
        }
        EXPECT_EQ(p.startsWith("-9\t"), t.rivejä) << t.nimi;
    }
    ViimeinenTilitLue();
    ui.shown.clear();
    QString tyhjä = pyyntö({"Vuosisaldo_euro"}, {});
    sql("DELETE FROM Tilit WHERE Tilinrolajittelu>2999");
    TuloslaskelmaTaseTulosta(tyhjä, 0, 3);
    EXPECT_EQ(viestit(), QStringList{"Ei tulostettavia tilejä"});
}

TEST_F(Tilinpaatos, OwnStatementsAreNotInThisVersion)
{
    QString p = pyyntö({"Vuosisaldo_euro"}, {});
    TuloslaskelmaTaseTulosta(p, 3, 0);
    EXPECT_EQ(viestit(), QStringList{"Toiminto ei ole käytettävissä tässä ohjelmaversiossa."});
}

// The dispatcher's monthly statement: the months add up to its total column and to the yearly
// statement; the balance sheet with its change: opening and change make the closing balance.
TEST_F(Tilinpaatos, TheMonthlyStatementAndTheChangeColumnsAddUp)
{
    tarkastaKuukausiJaMuutos();
}

TEST_F(Tilinpaatos, APositionLeftUnsetIsSkippedAndTheRestFollowTheLastRow)
{
    VoitonPaikat[5] = 0;
    const QStringList rivit = laske(0, pyyntö({"Vuosisaldo_euro"}, {}));
    EXPECT_TRUE(rivit.filter("SATUNNAISIA").isEmpty()) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.mid(rivit.size() - 3),
              (QStringList{"-1||VOITTO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA|1309.2", "10|||-2200", "-1||TILIKAUDEN VOITTO|1309.2"}));
}

// The analysis menu hands its own query over the chart; its column is Summa0.
TEST_F(Tilinpaatos, TheAnalysisMenusQueryReplacesTheBuiltOne)
{
    for (int laji : {0, 1}) {
        QString p;
        ToimintopyyntöAseta(p, "Tulostusmääritys", "sql", LaskelmaRivitSql(laji));
        const QStringList rivit = laske(laji, p);
        EXPECT_EQ(ViimeisinSqlKysely, LaskelmaRivitSql(laji));
        EXPECT_TRUE(rivit.contains(laji == 0 ? "T|3000|Myynti|4501.2" : "T||Tilikauden voitto|-1309.2"))
            << rivit.join('\n').toStdString();
    }
}

// The liabilities ending at a position that single precision rounds: the accounts payable 2870
// keyed 2999.1 (held as 2999.1000977) with the last liabilities position 2999.1. It stays on the
// balance-sheet side, in the menus' query and in the engine's own, and the period's result of
// 1309.20 keeps out its balance.
TEST_F(Tilinpaatos, AnAccountKeyedAtTheLiabilitiesPositionStaysInTheBalanceSheet)
{
    lajitteluavain("2870", 2999.1);
    VoitonPaikat[2] = 2999.1;
    for (const bool valikosta : {true, false}) {
        QString tase = pyyntö({"Vuosisaldo_euro"}, {});
        QString tuloslaskelma = tase;
        if (valikosta) {
            ToimintopyyntöAseta(tase, "Tulostusmääritys", "sql", LaskelmaRivitSql(1));
            ToimintopyyntöAseta(tuloslaskelma, "Tulostusmääritys", "sql", LaskelmaRivitSql(0));
        }
        const QStringList taserivit = laske(1, tase);
        EXPECT_FALSE(taserivit.filter("T|2870|").isEmpty()) << valikosta << taserivit.join('\n').toStdString();
        EXPECT_TRUE(taserivit.contains("T||Tilikauden voitto|-1309.2")) << valikosta << taserivit.join('\n').toStdString();
        EXPECT_TRUE(laske(0, tuloslaskelma).filter("T|2870|").isEmpty()) << valikosta;
    }
    QString lauseke = "Vuosisaldo_euro", otsikko;
    Currency tulos;
    TilikaudenTulosLaske(lauseke, otsikko, &tulos);
    EXPECT_EQ(tulos.units() / 100, -130920) << "the period's result of the other reports";
}

// The profit's place at a position that single precision rounds: the earlier profits 2250 keyed
// 2370.1 (held as 2370.1000977) with the place 2370.1. The result of 1309.20 follows that account,
// not the one before it; the equity is the result alone, the two accounts being at zero.
TEST_F(Tilinpaatos, TheResultFollowsAnAccountKeyedAtTheProfitsPlace)
{
    lajitteluavain("2250", 2370.1);
    VoitonPaikat[0] = 2370.1;
    QString p = pyyntö({"Vuosisaldo_euro"}, {});
    ToimintopyyntöAseta(p, "Tulostusvalinta", "Nollaryhmät", "1");
    ToimintopyyntöAseta(p, "Tulostusvalinta", "Nollatilit", "1");
    const QStringList rivit = laske(1, p);
    const qsizetype alku = rivit.indexOf("2||OMA PÄÄOMA");
    ASSERT_GE(alku, 0) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.mid(alku, 5),
              (QStringList{"2||OMA PÄÄOMA", "T|2370|Tilikauden voitto|0", "T|2250|Edellisten tilikausien voitto|0",
                           "T||Tilikauden voitto|-1309.2", "12|||-1309.2"}))
        << rivit.join('\n').toStdString();
}

TEST_F(Tilinpaatos, TheHtmlTableHoldsTheLinesWithMoneyTexts)
{
    QFile::remove(HtmlTulostusTiedosto());
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    TuloslaskelmaTaseTulosta(p, 0, 2);
    QFile tiedosto(HtmlTulostusTiedosto());
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(tiedosto.readAll());
    EXPECT_TRUE(html.contains("TILIKAUDEN VOITTO")) << html.left(400).toStdString();
    EXPECT_TRUE(html.contains("1309,20") || html.contains("1 309,20") || html.contains("1\u00a0309,20"))
        << html.toStdString();
}

}  // namespace
}  // namespace zelvo
