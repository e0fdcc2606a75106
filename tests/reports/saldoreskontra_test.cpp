// The balance-ledger print by period and the list by invoice on the year of the test company.

#include "Raporttitesti.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "maintenance/vuodenvaihde_muutokset.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/raportit.h"

namespace zelvo {
namespace {

const QString Kentät = "Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.Pvm";
const QString Järjestys = " order by Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.pvm,Vienti.Saldoreskontratos_yksilöinti";

QString kausi(const QString& alku, const QString& loppu)
{
    return " where Vienti.Pvm>=DateValue('" + alku + "') and Vienti.Pvm<=DateValue('" + loppu + "')";
}

// The rows from the heading of the account and party to the party's total row.
QStringList ryhmä(const QStringList& rivit, const QString& tili, const QString& asiakas)
{
    const qsizetype alku = rivit.indexOf("*" + tili);
    const qsizetype osapuoli = alku < 0 ? -1 : rivit.indexOf("*" + asiakas, alku);
    if (osapuoli < 0)
        return {};
    QStringList tulos;
    for (qsizetype i = osapuoli + 1; i < rivit.size(); ++i) {
        tulos << rivit[i];
        if (rivit[i].startsWith("*|") || rivit[i].startsWith("*Yht|"))
            break;
    }
    return tulos;
}

class Saldoreskontra : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääLaskelmatilikartta();
        yritys.lisääRaporttivuosi();
    }
    void TearDown() override
    {
        OdotusKeskeytetty = 0;
        Raporttitesti::TearDown();
    }
    // A sum of entries straight from the file, written as the print writes money.
    QString summa(const QString& ehto)
    {
        const QList<QVariantList> rivi = yritys.rivit("SELECT coalesce(sum(Vienti_euro), 0) FROM Vienti WHERE " + ehto);
        return RahaTekstiksi(rivi.value(0).value(0).toDouble());
    }
};

TEST_F(Saldoreskontra, TheOpeningBalanceStandsOncePerPartyAndTheTotalsCloseEachGroup)
{
    const QStringList rivit = tulostaTekstinä(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/04/2011", "30/09/2011"), Järjestys));
    ASSERT_FALSE(rivit.isEmpty());
    EXPECT_EQ(rivit[0], "*Pvm|TL|Tosite|Alkusaldo euro|Uudet laskut euro|Suoritukset euro|Kausi yht euro|Loppusaldo euro|Selitys");
    // Entries before the period: the opening row with their latest date; then the period's rows.
    EXPECT_EQ(ryhmä(rivit, "1700 Myyntisaamiset", "A1 Asiakas Oy"),
              (QStringList{"30.03.2011|||210,00|||||Alkusaldo", "05.04.2011|M|6||2 480,00||||Myyntilasku 6, Lasku 6",
                           "02.05.2011|M|7|||-1 000,00|||Osamaksu", "*||||2 480,00|-1 000,00|1 480,00|1 690,00|"}));
    // Only entries before the period: the closing balance is the opening one.
    EXPECT_EQ(ryhmä(rivit, "1700 Myyntisaamiset", "A2 Konserniasiakas Oy"),
              (QStringList{"03.03.2011|||99,20|||||Alkusaldo", "*||||0,00|0,00|0,00|99,20|"}));
    // The same party under a second account is a group of its own.
    EXPECT_EQ(ryhmä(rivit, "1701 Myyntisaamiset, konserni", "A2 Konserniasiakas Oy"),
              (QStringList{"15.02.2011|||496,00|||||Alkusaldo", "20.05.2011|M|8|||-500,00|||Liikaa maksettu",
                           "30.09.2011|M|9||62,00||||Myyntilasku 9, Lasku 9", "*||||62,00|-500,00|-438,00|58,00|"}));
    // No opening row: the first row shows an opening balance of 0.
    EXPECT_EQ(ryhmä(rivit, "2871 Ostovelat, konserni", "T2 Konsernitoimittaja Oy"),
              (QStringList{"15.06.2011|O|3|0,00|-372,00||||Ostolasku 3", "01.07.2011|O|4|||200,00|||Suoritus, ",
                           "*||||-372,00|200,00|-172,00|-172,00|"}));
    // The grand total equals the sums of the file.
    const QString ledger = "Saldoreskontratyyppi in (1,2,3,4)";
    const QString ennen = ledger + " AND Pvm < julianday('2011-04-01') - 2415018.5";
    const QString aikana = " AND Pvm >= julianday('2011-04-01') - 2415018.5 AND Pvm <= julianday('2011-09-30') - 2415018.5";
    EXPECT_EQ(rivit.last(), "*Yhteensä|||" + summa(ennen) + "|" + summa("Saldoreskontratyyppi in (1,2)" + aikana) + "|"
                                + summa("Saldoreskontratyyppi in (3,4)" + aikana) + "|" + summa(ledger + aikana) + "|"
                                + summa("(" + ennen + ") OR (" + ledger + aikana + ")") + "|");
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Saldoreskontra, PartiesNettingToZeroBeforeThePeriodStillShowTheirOpeningRow)
{
    const QStringList rivit = tulostaTekstinä(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/07/2011", "31/12/2011"), Järjestys));
    EXPECT_EQ(ryhmä(rivit, "2870 Ostovelat", "T1 Toimittaja Oy"),
              (QStringList{"01.06.2011|||0,00|||||Alkusaldo", "*||||0,00|0,00|0,00|0,00|"}));
}

TEST_F(Saldoreskontra, WithoutAPeriodStartEveryEntryIsAPeriodRowAndCarriedOverOnesHaveNoVoucher)
{
    // A condition on the party limits the rows; no date, so no opening rows.
    const QStringList rivit = tulostaTekstinä(
        SaldoreskontraTulosta, pyyntö(Kentät, " where Vienti.Saldoreskontra_asnro='A1'", Järjestys));
    const QStringList a1 = ryhmä(rivit, "1700 Myyntisaamiset", "A1 Asiakas Oy");
    ASSERT_FALSE(a1.isEmpty());
    EXPECT_EQ(a1.first(), "20.12.2010|M|-3|0,00|310,00||||Lasku 2010/3");
    for (const QString& rivi : rivit)
        EXPECT_FALSE(rivi.endsWith("|Alkusaldo")) << rivi.toStdString();
    const QStringList summa = a1.last().split('|');
    EXPECT_EQ(summa.value(6), summa.value(7)) << "the closing balance is the period total";
    EXPECT_EQ(ViimeisinSqlKysely.count("UNION"), 0);
    EXPECT_TRUE(ViimeisinSqlKysely.endsWith(Järjestys + ",vienti.yksilöinti"));
}

TEST_F(Saldoreskontra, WithoutVoucherKindsTheKindColumnGoesAndTextsPrintAsTheyAre)
{
    sql("update Parametrit set Tositelajit_käytössä=0");
    sql("update Vienti set Vientiselitys='Rahti; kulut | alv' where Tositenumero=7 and Tositelaji='M'");
    parametritLue();
    const QStringList rivit = tulostaTekstinä(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/04/2011", "30/04/2011"), Järjestys));
    ASSERT_FALSE(rivit.isEmpty());
    EXPECT_EQ(rivit[0], "*Pvm|Tosite|Alkusaldo euro|Uudet laskut euro|Suoritukset euro|Kausi yht euro|Loppusaldo euro|Selitys");
    EXPECT_TRUE(rivit.contains("05.04.2011|6||2 480,00||||Myyntilasku 6, Lasku 6")) << rivit.join('\n').toStdString();
    const QList<Tulosrivi> solut = tulosta(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/05/2011", "02/05/2011"), Järjestys));
    EXPECT_TRUE(std::any_of(solut.begin(), solut.end(), [](const Tulosrivi& r) {
        return r.solut.endsWith("|Osamaksu, Rahti; kulut | alv");
    }));
}

TEST_F(Saldoreskontra, ACancelPrintsTheTotalsOfTheRowsHandledAndAMissingVoucherNone)
{
    OdotusKeskeytetty = -1;
    QStringList rivit = tulostaTekstinä(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/04/2011", "30/09/2011"), Järjestys));
    OdotusKeskeytetty = 0;
    // The heading, the first group's headings, its first row and total, and the grand total.
    EXPECT_EQ(rivit.size(), 1 + 4 + 2 + 3) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.value(rivit.size() - 4), "*||||0,00|0,00|0,00|210,00|");
    EXPECT_EQ(rivit.last(), "*Yhteensä|||210,00|0,00|0,00|0,00|210,00|");

    sql("delete from Tosite where Tositelaji='M' and Tositenumero=7");
    rivit = tulostaTekstinä(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/04/2011", "30/09/2011"), Järjestys));
    EXPECT_TRUE(viestit().contains("Tositetta ei löydy saldoreskontran tulostuksessa"));
    EXPECT_EQ(rivit.last(), "05.04.2011|M|6||2 480,00||||Myyntilasku 6, Lasku 6");
    EXPECT_FALSE(rivit.join('\n').contains("Yhteensä"));
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Saldoreskontra, AnEmptySelectionPrintsOnlyItsMessage)
{
    // A condition ahead of the dates limits the opening rows too.
    const QString ehto = " where Vienti.Tilinro='1' and" + kausi("01/01/2012", "31/01/2012").mid(6);
    EXPECT_TRUE(tulosta(SaldoreskontraTulosta, pyyntö(Kentät, ehto, Järjestys)).isEmpty());
    EXPECT_TRUE(tulosta(SaldoreskontraLaskuittainTulosta, pyyntö(Kentät, " where Vienti.Tilinro='1'", "")).isEmpty());
    EXPECT_EQ(viestit(), (QStringList{"Ei tulostettavia saldoreskontratietoja", "Ei tulostettavia saldoreskontratietoja"}));
}

TEST_F(Saldoreskontra, InvoicesShowTheKeptPaidSumAndThePaymentsOfTheSelection)
{
    const QStringList rivit = tulostaTekstinä(SaldoreskontraLaskuittainTulosta, pyyntö(Kentät, kausi("01/02/2011", "31/05/2011"), ""));
    ASSERT_FALSE(rivit.isEmpty());
    EXPECT_EQ(rivit[0], "*Pvm|Tosite|Lasku euro|Suoritukset euro|Avoinna euro|Selitys");
    // A payment in the selection stands under its invoice, by itself and not bold.
    EXPECT_EQ(ryhmä(rivit, "1700 Myyntisaamiset", "A1 Asiakas Oy"),
              (QStringList{"*05.04.2011|6|2 480,00|-1 000,00|1 480,00|Myyntilasku 6, Lasku 6", "02.05.2011|7||-1 000,00||Osamaksu",
                           "*Yht||2 480,00|-1 000,00|1 480,00|"}));
    // Invoice 4 was paid in October, outside the selection: the kept sum counts, the payment is
    // not listed.
    EXPECT_EQ(ryhmä(rivit, "1700 Myyntisaamiset", "A2 Konserniasiakas Oy"),
              (QStringList{"*03.03.2011|4|99,20|-99,20|0,00|Myyntilasku 4, Lasku 4", "*Yht||99,20|-99,20|0,00|"}));
    // An overpaid invoice shows the excess with the opposite sign; a partly paid one what is left.
    EXPECT_EQ(ryhmä(rivit, "1701 Myyntisaamiset, konserni", "A2 Konserniasiakas Oy"),
              (QStringList{"*15.02.2011|3|496,00|-500,00|-4,00|Myyntilasku 3, Lasku 3", "20.05.2011|8||-500,00||Liikaa maksettu",
                           "*Yht||496,00|-500,00|-4,00|"}));
    EXPECT_EQ(ryhmä(rivit, "2870 Ostovelat", "T1 Toimittaja Oy"),
              (QStringList{"*20.03.2011|1|-620,00|620,00|0,00|Ostolasku 1", "*Yht||-620,00|620,00|0,00|"}));
    EXPECT_EQ(rivit.last(), "*Yhteensä||2 455,20|-979,20|1 476,00|");
}

TEST_F(Saldoreskontra, TheOpenOnlyAnswerLeavesOutPaidInvoicesWithTheirGroups)
{
    struct Tapaus {
        QString vastaus;
        bool avoimet;
    };
    for (const Tapaus& t : {Tapaus{"K\t\r\n", true}, Tapaus{"k\t\r\n", true}, Tapaus{"'K'\t\r\n", true},
                            Tapaus{"KK\t\r\n", false}, Tapaus{"E\t\r\n", false}, Tapaus{"", false}}) {
        const QStringList rivit = tulostaTekstinä(SaldoreskontraLaskuittainTulosta, pyyntö(Kentät, "", "", t.vastaus));
        const QString teksti = rivit.join('\n');
        // Invoice 1 of A1 is paid in full; T1 has only paid invoices.
        EXPECT_EQ(teksti.contains("Myyntilasku 1, Lasku 1"), !t.avoimet) << t.vastaus.toStdString();
        EXPECT_EQ(teksti.contains("T1 Toimittaja Oy"), !t.avoimet) << t.vastaus.toStdString();
        EXPECT_TRUE(teksti.contains("Myyntilasku 6, Lasku 6")) << t.vastaus.toStdString();
    }
    // The payments of an invoice follow it by date.
    const QStringList rivit = tulostaTekstinä(SaldoreskontraLaskuittainTulosta, pyyntö(Kentät, "", "", "K"));
    const qsizetype lasku = rivit.indexOf("*20.12.2010|-3|310,00|-100,00|210,00|Lasku 2010/3");
    ASSERT_GE(lasku, 0) << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.value(lasku + 1), "30.03.2011|5||-100,00||");
}

// A party across a year-end, worked out by hand: invoice 1 240,00 of 15.11.2011, 500,00 paid on
// 20.12.2011; the year-end keeps the open invoice (paid -500,00 kept on it) and removes the
// payment. In 2012 a credit note -124,00 on 20.1., an invoice 310,00 on 10.2. and a payment
// 700,00 of the old invoice on 15.3. (its paid sum then -1 200,00).
// On 1.2.2012 account 1700 stands at 1 240,00 - 500,00 - 124,00 = 616,00; on 31.3.2012 at
// 616,00 + 310,00 - 700,00 = 226,00.
class SaldoreskontraVuodenvaihteenYli : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääLaskelmatilikartta();
        const QString M = "M";
        const auto lasku = [&](double numero, const QDate& pvm, double summa) {
            const long tosite = yritys.lisääTosite(M, numero, pvm, "Myyntilasku " + QString::number(numero),
                                                   {{"1700", summa, 0, 0, "Lasku " + QString::number(numero)},
                                                    {"3000", -summa, 20, 24, "Myynti"}});
            return yritys.reskontraMerkitse(tosite, "1700", 1, "A1");
        };
        const long vanha = lasku(1, {2011, 11, 15}, 1240.00);
        yritys.lisääSuoritus(vanha, M, 2, {2011, 12, 20}, 500.00, "Osamaksu");
        // Payments are stored as closed items, as the voucher saving stores them.
        sql("update Vienti set Saldoreskontratila=0 where Saldoreskontratyyppi in (3,4)");
        parametritLue();

        VuodenvaihteenTiedot tiedot;
        tiedot.alkupvm = {2011, 1, 1};
        tiedot.loppupvm = {2011, 12, 31};
        tiedot.pääte = "20111231";
        tiedot.voittovaratTili = "2250";
        tiedot.tulos = Currency::fromInteger(-1240);
        tiedot.euroina = true;
        tiedot.muistio = KenttäLue(ParametritNro, "ParametriMemo").toString();
        VuodenvaihteenTulos tulos;
        jet::ErrorRecord virhe;
        Kirjaustapahtuma tapahtuma;
        ASSERT_TRUE(tapahtuma.tarkista(VuodenvaihdeMuutokset(tiedot, tulos, virhe))) << virhe.description.toStdString();
        ASSERT_TRUE(tapahtuma.vahvista());
        parametritLue();

        lasku(1, {2012, 1, 20}, -124.00);
        lasku(2, {2012, 2, 10}, 310.00);
        yritys.lisääSuoritus(vanha, M, 3, {2012, 3, 15}, 700.00, "Suoritus");
        sql("update Vienti set Saldoreskontratila=0 where Saldoreskontratyyppi in (3,4)");
    }
};

TEST_F(SaldoreskontraVuodenvaihteenYli, TheOpeningBalanceNetsTheClosedYearsPaymentsOfACarriedInvoice)
{
    const QStringList rivit =
        tulostaTekstinä(SaldoreskontraTulosta, pyyntö(Kentät, kausi("01/02/2012", "31/03/2012"), Järjestys));
    EXPECT_EQ(ryhmä(rivit, "1700 Myyntisaamiset", "A1 Asiakas Oy"),
              // The period's rows by invoice: the old invoice's payment comes first.
              (QStringList{"20.01.2012|||616,00|||||Alkusaldo", "15.03.2012|M|3|||-700,00|||Suoritus",
                           "10.02.2012|M|2||310,00||||Myyntilasku 2, Lasku 2", "*||||310,00|-700,00|-390,00|226,00|"}))
        << rivit.join('\n').toStdString();
    EXPECT_EQ(rivit.last(), "*Yhteensä|||616,00|310,00|-700,00|-390,00|226,00|");
}

}  // namespace
}  // namespace zelvo
