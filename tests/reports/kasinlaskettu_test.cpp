// A small company worked out by hand on the statement chart: opening balances (one account with
// no entries all year), five vouchers with cents in January and February, and last year's
// figures as a comparison column. Its income statement and balance sheet, for the year and for
// date ranges chosen in the selection window, are checked against the figures written here; the
// result is the change in equity and the balance sheet balances.
//
// Opening balances: 1100 Koneet 5 000,00 (no entries), 1910 Pankkitili 1 000,00,
// 2250 Edellisten tilikausien voitto -6 000,00.
//   15.1. sale 1 000,50 + VAT 24 % 240,12 paid to the bank   1910 +1 240,62  3000 -1 000,50  2939 -240,12
//   20.1. purchase 80,00 + VAT 19,20 paid from the bank      4000 +80,00  1763 +19,20  1910 -99,20
//   10.2. office expense                                     6800 +45,35  1910 -45,35
//   28.2. sale on invoice 500,00 + VAT 120,00                1700 +620,00  3000 -500,00  2939 -120,00
//   28.2. interest income                                    1910 +3,33  9010 -3,33
// January: bank 1 000 + 1 240,62 - 99,20 = 2 141,42; result 1 000,50 - 80,00 = 920,50 profit;
//   assets 5 000 + 19,20 + 2 141,42 = 7 160,62 = 6 000 + 240,12 + 920,50.
// February alone: result 500,00 - 45,35 + 3,33 = 457,98.
// Year (= up to 28.2.): bank 2 141,42 - 45,35 + 3,33 = 2 099,40; result 920,50 + 457,98 = 1 378,48;
//   assets 5 000 + 620 + 19,20 + 2 099,40 = 7 738,60 = 6 000 + 360,12 + 1 378,48.
// Up to 10.2. (and so to 14.2. or 15.2.): bank 2 141,42 - 45,35 = 2 096,07; result 920,50 - 45,35
//   = 875,15; assets 5 000 + 19,20 + 2 096,07 = 7 115,27 = 6 000 + 240,12 + 875,15.
// Entries: 13 on 5 vouchers, 2 008,50 debit and credit; closing balances 7 863,95 a side.
// Last year: 1100 5 000, 1910 1 000, 2250 -5 000, sales 3 000, purchases 2 000: profit 1 000,00,
//   assets 6 000,00 = 5 000 + 1 000.

#include "Kirjatesti.h"
#include "Tilinpaatostesti.h"
#include "Tulrajausaineisto.h"

#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/rajausvalintatila.h"
#include "reports/raportit.h"
#include "reports/tulostusrajaussuoritus.h"

namespace zelvo {
namespace {

class Käsinlaskettu : public test::Tulrajausaineisto {
protected:
    void aineisto() override
    {
        SovellusToimintoAsenna();
        RaportitAsenna();
        yritys.lisääLaskelmatilikartta();
        const auto saldot = [this](const char* tilinro, const char* alku, const char* edellinen) {
            sql(QStringLiteral("update Tilit set Alkusaldo_euro=%1, Vuosisaldo_euro=%1, Edellinen_vuosi_euro=%2 where Tilinro='%3'")
                    .arg(QString::fromLatin1(alku), QString::fromLatin1(edellinen), QString::fromLatin1(tilinro)));
        };
        saldot("1100", "5000", "5000");
        saldot("1910", "1000", "1000");
        saldot("2250", "-6000", "-5000");
        saldot("3000", "0", "-3000");
        saldot("4000", "0", "2000");
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2011, 1, 15}, "Käteismyynti", {{"1910", 1240.62}, {"3000", -1000.50, 20, 24}, {"2939", -240.12}});
        yritys.lisääTosite(M, 2, {2011, 1, 20}, "Tavaraosto", {{"4000", 80.00, 30, 24}, {"1763", 19.20}, {"1910", -99.20}});
        yritys.lisääTosite(M, 3, {2011, 2, 10}, "Toimistotarvikkeet", {{"6800", 45.35}, {"1910", -45.35}});
        yritys.lisääTosite(M, 4, {2011, 2, 28}, "Myyntilasku", {{"1700", 620.00}, {"3000", -500.00, 20, 24}, {"2939", -120.00}});
        yritys.lisääTosite(M, 5, {2011, 2, 28}, "Korkotuotot", {{"1910", 3.33}, {"9010", -3.33}});
        sql("update Vienti set Viennin_tyyppi=0");
        ViimeinenTilitLue();
        parametritLue();
    }

    // The request of the selection window with the period row and last year's balances beside it.
    QString valinta(const QString& jakso)
    {
        KpTulRajausTila tila = avaa();
        tila.aikavalintaArvotAseta(0, jakso);
        tila.aikavalintaArvotAseta(1, QStringLiteral("Edellinen_vuosi_euro"));
        QString pyyntö = tila.RajausParametrit, virheellinen;
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Tulostusvalinnat"), QStringLiteral("YksiAikavalintakausi"), QStringLiteral("-1"));
        EXPECT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen)) << virheellinen.toStdString();
        return pyyntö;
    }
    static QString vuosi() { return test::LaskelmanPyyntö({"Vuosisaldo_euro", "Edellinen_vuosi_euro"}, {"2011", "2010"}); }

    // The balance sheet at the end of January, worked out by hand.
    inline static const QStringList TammikuunLopussa{
        "T|1100|Koneet|5000|5000",
        "T|1763|Alv-saamiset|19.2|0",
        "T|1910|Pankkitili|2141.42|1000",
        "-1||VASTAAVAA yhteensä|7160.62|6000",
        "T|2250|Edellisten tilikausien voitto|-6000|-5000",
        "T||Tilikauden voitto|-920.5|-1000",
        "T|2939|Alv-velka|-240.12|0",
        "-1||VASTATTAVAA YHTEENSÄ|-7160.62|-6000",
    };
    // At the end of February: every entry of the year.
    inline static const QStringList HelmikuunLopussa{
        "T|1100|Koneet|5000|5000",
        "T|1700|Myyntisaamiset|620|0",
        "T|1763|Alv-saamiset|19.2|0",
        "T|1910|Pankkitili|2099.4|1000",
        "-1||VASTAAVAA yhteensä|7738.6|6000",
        "T|2250|Edellisten tilikausien voitto|-6000|-5000",
        "T||Tilikauden voitto|-1378.48|-1000",
        "T|2939|Alv-velka|-360.12|0",
        "-1||VASTATTAVAA YHTEENSÄ|-7738.6|-6000",
    };
    // Up to and including 10.2.: the office expense of that day in, the sale of 28.2. not.
    inline static const QStringList KymmenennelläHelmikuuta{
        "T|1100|Koneet|5000|5000",
        "T|1763|Alv-saamiset|19.2|0",
        "T|1910|Pankkitili|2096.07|1000",
        "-1||VASTAAVAA yhteensä|7115.27|6000",
        "T|2250|Edellisten tilikausien voitto|-6000|-5000",
        "T||Tilikauden voitto|-875.15|-1000",
        "T|2939|Alv-velka|-240.12|0",
        "-1||VASTATTAVAA YHTEENSÄ|-7115.27|-6000",
    };

    // The account lines and the totals: what the statement says in money.
    static QStringList rahat(const QStringList& rivit)
    {
        QStringList tulos;
        for (const QString& rivi : rivit) {
            if (rivi.startsWith(QStringLiteral("T|")) || rivi.startsWith(QStringLiteral("-1|")))
                tulos << rivi;
        }
        return tulos;
    }
};

TEST_F(Käsinlaskettu, TheBalanceSheetByDatesKeepsTheOpeningBalancesOfAccountsWithoutEntries)
{
    EXPECT_EQ(rahat(test::LaskelmaLaske(1, valinta("Pvm 010111..310111"))), TammikuunLopussa);

    // Up to the end of February every entry of the year is in; the year's balances say the same.
    EXPECT_EQ(rahat(test::LaskelmaLaske(1, valinta("Pvm 010111..280211"))), HelmikuunLopussa);
    EXPECT_EQ(rahat(test::LaskelmaLaske(1, vuosi())), HelmikuunLopussa);
}

// A balance sheet shows every balance at the end of its period: the opening balance and every
// entry of the year up to that day, whatever day the period starts on.
TEST_F(Käsinlaskettu, TheBalanceSheetOfAnyPeriodShowsTheBalancesAtItsEnd)
{
    struct Tapaus {
        QString jakso;
        QStringList rahat;
        QString oma;  // the equity total: the opening -6 000,00 and the result
    };
    const QList<Tapaus> tapaukset{
        {"Pvm 010211..280211", HelmikuunLopussa, "-7378.48"},  // a month that is not the first
        {"2011 Helmikuu", HelmikuunLopussa, "-7378.48"},
        {"Pvm 010211<", HelmikuunLopussa, "-7378.48"},  // open at its end: every entry of the year
        {"Pvm 160111..310111", TammikuunLopussa, "-6920.5"},  // a range inside a month
        {"Pvm 160111<310111", TammikuunLopussa, "-6920.5"},
        {"Pvm <150211", KymmenennelläHelmikuuta, "-6875.15"},  // up to a date
        {"Pvm <=150211", KymmenennelläHelmikuuta, "-6875.15"},
        {"Pvm 110211..150211", KymmenennelläHelmikuuta, "-6875.15"},  // a period without entries
    };
    for (const Tapaus& t : tapaukset) {
        const QStringList tase = test::LaskelmaLaske(1, valinta(t.jakso));
        EXPECT_EQ(rahat(tase), t.rahat) << t.jakso.toStdString();
        // The result of the period is what the equity grew by since the opening.
        EXPECT_TRUE(tase.contains("12|||" + t.oma + "|-6000")) << t.jakso.toStdString() << "\n" << tase.join('\n').toStdString();
    }
    EXPECT_TRUE(viestit().isEmpty()) << viestit().join('\n').toStdString();
}

// The entry selection dialog writes "<" + date for an empty "from" box: the selection run reads it
// up to that day, the day taken in as "from<to" takes it, and the dialog counts the same entries.
TEST_F(Käsinlaskettu, TheEntrySelectionDialogsTextUpToADayTakesThatDayIn)
{
    Rajausvalinta valinta;
    valinta.laatikot[1] = "100211";
    valinta.rakenna();
    EXPECT_EQ(valinta.teksti, "Pvm <100211");
    // Six entries in January and the two of 10.2.
    auto lukumäärä = Tietokanta->openRecordset(valinta.laskentakysely());
    ASSERT_TRUE(lukumäärä && !lukumäärä->eof());
    EXPECT_EQ(lukumäärä->value(0)->toLongLong(), 8);

    EXPECT_EQ(rahat(test::LaskelmaLaske(1, this->valinta(valinta.teksti))), KymmenennelläHelmikuuta);
    EXPECT_EQ(rahat(test::LaskelmaLaske(1, this->valinta("Pvm 010111<100211"))), KymmenennelläHelmikuuta);
    // The income statement of the same text: sales 1 000,50, purchases 80,00 and the office
    // expense 45,35.
    const QStringList tulos = rahat(test::LaskelmaLaske(0, this->valinta(valinta.teksti)));
    EXPECT_TRUE(tulos.contains("T|6800|Toimistokulut|-45.35|0")) << tulos.join('\n').toStdString();
    EXPECT_EQ(tulos.last(), "-1||TILIKAUDEN VOITTO|875.15|1000");
    EXPECT_TRUE(viestit().isEmpty()) << viestit().join('\n').toStdString();
}

TEST_F(Käsinlaskettu, TheIncomeStatementsResultIsTheChangeInEquity)
{
    const QStringList tammikuu{
        "T|3000|Myynti|1000.5|3000",
        "-1||LIIKEVAIHTO|1000.5|3000",
        "T|4000|Ostot|-80|-2000",
        "-1||LIIKEVOITTO|920.5|1000",
        "-1||VOITTO ENNEN SATUNNAISIA ERIÄ|920.5|1000",
        "-1||VOITTO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA|920.5|1000",
        "-1||TILIKAUDEN VOITTO|920.5|1000",
    };
    EXPECT_EQ(rahat(test::LaskelmaLaske(0, valinta("Pvm 010111..310111"))), tammikuu);

    const QStringList helmikuu{
        "T|3000|Myynti|500|3000",
        "-1||LIIKEVAIHTO|500|3000",
        "T|4000|Ostot|0|-2000",
        // The gross margin's place (the margin caption 4500) takes the operating result's total.
        "-1||LIIKEVOITTO|500|1000",
        "T|6800|Toimistokulut|-45.35|0",
        "-1||VOITTO ENNEN SATUNNAISIA ERIÄ|454.65|1000",
        "-1||VOITTO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA|454.65|1000",
        "T|9010|Korkotuotot|3.33|0",
        "-1||TILIKAUDEN VOITTO|457.98|1000",
    };
    EXPECT_EQ(rahat(test::LaskelmaLaske(0, valinta("Pvm 010211..280211"))), helmikuu);

    // The year's profit 1 378,48 is what the equity grew by: the balance sheet's result line, and
    // the closing equity -7 378,48 against the opening -6 000,00.
    const QStringList vuosi = rahat(test::LaskelmaLaske(0, this->vuosi()));
    EXPECT_EQ(vuosi.last(), "-1||TILIKAUDEN VOITTO|1378.48|1000");
    const QStringList tase = test::LaskelmaLaske(1, this->vuosi());
    EXPECT_TRUE(tase.contains("T||Tilikauden voitto|-1378.48|-1000")) << tase.join('\n').toStdString();
    EXPECT_TRUE(tase.contains("12|||-7378.48|-6000")) << tase.join('\n').toStdString();
    EXPECT_TRUE(tase.filter("Tase eroittaa").isEmpty());
}

TEST_F(Käsinlaskettu, TheJournalAndTheLedgerAddUpToTheHandFigures)
{
    const QStringList päiväkirja = tulostaTekstinä(PäiväkirjaTulosta, test::Kirjatesti::kirjapyyntö());
    EXPECT_EQ(päiväkirja.mid(päiväkirja.size() - 4),
              (QStringList{"*|---------------|---------------", "*Tositelaji M Muistiotositteet yhteensä|2 008,50|-2 008,50",
                           "*|---------------|---------------", "*Yhteensä  5 tositetta, 13 vientiä|2 008,50|-2 008,50"}))
        << päiväkirja.join('\n').toStdString();

    const QStringList pääkirja = tulostaTekstinä(
        PääkirjaTulosta,
        test::Kirjatesti::kirjapyyntö({{"Toiminto/TulTaulu", "Vienti"},
                                       {"Toiminto/TulEhto0", " and Vienti.Pvm>=DateValue('01/01/2011') and Vienti.Pvm<=DateValue('31/12/2011')"},
                                       {"Tulostusvalinnat/YksiAikavalintakausi", "-1"},
                                       {"Tulostusvalinnat/AikavalintaaPienemmät0", " and Vienti.Pvm<DateValue('01/01/2011')"},
                                       {"Tulostusvalinta/MyösSaldollisetTilit", "1"}}));
    EXPECT_EQ(pääkirja.mid(pääkirja.size() - 4),
              (QStringList{"*Yhteensä  8 tiliä, 13 vientiä|||", "*Alkusaldot|6 000,00|-6 000,00|0,00", "*Viennit|2 008,50|-2 008,50|0,00",
                           "*Loppusaldot|7 863,95|-7 863,95|0,00"}))
        << pääkirja.join('\n').toStdString();
    // The closing totals are the accounts' closing balances by side: debit 5 000,00 + 620,00 +
    // 19,20 + 2 099,40 + 80,00 + 45,35 = 7 863,95, credit 6 000,00 + 360,12 + 1 500,50 + 3,33.
    EXPECT_TRUE(pääkirja.contains("|Loppusaldo|2 099,40|")) << pääkirja.join('\n').toStdString();
    EXPECT_TRUE(pääkirja.contains("|Loppusaldo||-1 500,50")) << pääkirja.join('\n').toStdString();
    // The machines' opening balance stands in the ledger though no entry touches them.
    EXPECT_TRUE(pääkirja.contains("|Saldo (ei vientejä) 5 000,00|5 000,00|")) << pääkirja.join('\n').toStdString();
}

}  // namespace
}  // namespace zelvo
