// The VAT calculation on the VAT company's March: the sections as printed, the settlement rows and
// sales tax by rate they gather, the checks of the settings and the selection, and the ways a run
// stops.

#include "Alvlaskelmatesti.h"

#include "core/luvut.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>

namespace zelvo {
namespace {

using namespace test;

TEST_F(Alvlaskelmatesti, MarchPrintsEachSectionWithItsGroupsAndTotals)
{
    const QString d(15, u'-');
    const auto r = [](double euro) { return raha(euro); };
    // Account cell, entries, rate, base, tax, gross; the gross sections name the cost centre.
    const auto ryhmä = [&](const QString& tili, double summa, const QString& kanta, double peruste, double vero, double brutto) {
        return tili + u'|' + r(summa) + u'|' + kanta + u'|' + r(peruste) + u'|' + r(vero) + u'|' + r(brutto);
    };
    const QStringList odotettu{
        "*Veroton myynti",
        "3100 Veroton myynti|" + r(-300),
        "|" + d,
        "|" + r(-300),
        "",
        " ",
        "",
        "*Tili|Viennit yht euro|Alv %|Veron peruste|Vero euro|Brutto euro",
        "* ",
        "*Nettokirjatut myynnit",
        ryhmä("3210 Myynti, netto", -1000, " 24", -1000, -240, -1240),
        ryhmä("3210 Myynti, netto", -1000, " 25.5", -1000, -255, -1255),
        "|" + d + "||" + d + "|" + d + "|" + d,
        "|" + r(-2000) + "||" + r(-2000) + "|" + r(-495) + "|" + r(-2495),
        " ",
        "*Nettokirjatut myyntien alv-velat",
        ryhmä("2950 Alv-velka, nettomyynnit", -240, " 24", -1000, -240, -1240),
        ryhmä("2950 Alv-velka, nettomyynnit", -255, " 25.5", -1000, -255, -1255),
        "|" + d,
        "|" + r(-495),
        " ",
        " ",
        "*Bruttokirjatut myynnit",
        ryhmä("3200 Myynti, brutto, kp: K1", -1220, " 22", -1000, -220, -1220),
        ryhmä("3200 Myynti, brutto, kp: ", -1230, " 23", -1000, -230, -1230),
        ryhmä("3200 Myynti, brutto, kp: K1", -620, " 24", -500, -120, -620),
        ryhmä("3200 Myynti, brutto, kp: K2", -1240, " 24", -1000, -240, -1240),
        ryhmä("3200 Myynti, brutto, kp: K1", -1255, " 25.5", -1000, -255, -1255),
        "|" + d + "||" + d + "|" + d + "|" + d,
        "|" + r(-5565) + "||" + r(-4500) + "|" + r(-1065) + "|" + r(-5565),
        " ",
        "*Nettokirjatut vähennyskelpoiset hankinnat",
        ryhmä("4210 Ostot, netto", 200, " 23", 200, 46, 246),
        ryhmä("4210 Ostot, netto", 500, " 24", 500, 120, 620),
        "|" + d + "||" + d + "|" + d + "|" + d,
        "|" + r(700) + "||" + r(700) + "|" + r(166) + "|" + r(866),
        " ",
        "*Nettokirjatut ostojen alv-saatavat",
        ryhmä("1760 Alv-saaminen, netto-ostot", 46, " 23", 200, 46, 246),
        ryhmä("1760 Alv-saaminen, netto-ostot", 120, " 24", 500, 120, 620),
        "|" + d,
        "|" + r(166),
        " ",
        " ",
        "*Bruttokirjatut vähennyskelpoiset ostot",
        ryhmä("4200 Ostot, brutto, kp: ", 100, " 22", 81.97, 18.03, 100),
        ryhmä("4200 Ostot, brutto, kp: K1", 124, " 24", 100, 24, 124),
        ryhmä("4200 Ostot, brutto, kp: K2", 125.5, " 25.5", 100, 25.5, 125.5),
        "|" + d + "||" + d + "|" + d + "|" + d,
        "|" + r(349.5) + "||" + r(281.97) + "|" + r(67.53) + "|" + r(349.5),
        " ",
    };
    // The EU sections, the settlement listing and the control section follow (their own tests).
    EXPECT_EQ(aja().mid(0, odotettu.size()), odotettu);
    EXPECT_TRUE(viimeisin.valmis);
    EXPECT_FALSE(viimeisin.eiKirjausta);
    EXPECT_EQ(viestit(), QStringList{"Tehdäänkö alv-automaattikirjaus?"});
}

TEST_F(Alvlaskelmatesti, MarchGathersTheSettlementRowsAndTheTaxByRate)
{
    aja();
    EXPECT_EQ(tilitysrivit(), (QStringList{
                                  "2939  -120 Maksettava alv 85 24",
                                  "2950  240 Nettomyynnin alv-velan nollaus 81 24",
                                  "2939  -255 Maksettava alv 85 25.5",
                                  "2950  255 Nettomyynnin alv-velan nollaus 81 25.5",
                                  "2931 K1 -220 Alv bruttomyynneistä 83 22",
                                  "3200 K1 220 Alv bruttomyynnistä 82 22",
                                  "2932  -230 Alv bruttomyynneistä 83 23",
                                  "3200  230 Alv bruttomyynnistä 82 23",
                                  "2933 K1 -120 Alv bruttomyynneistä 83 24",
                                  "3200 K1 120 Alv bruttomyynnistä 82 24",
                                  "2933 K2 -240 Alv bruttomyynneistä 83 24",
                                  "3200 K2 240 Alv bruttomyynnistä 82 24",
                                  "2934 K1 -255 Alv bruttomyynneistä 83 25.5",
                                  "3200 K1 255 Alv bruttomyynnistä 82 25.5",
                                  "2939  46 Maksettava alv 85 23",
                                  "1760  -46 Netto-ostojen alv-saamisen nollaus 84 23",
                                  "1760  -120 Netto-ostojen alv-saamisen nollaus 84 24",
                                  "1761  18.03 Alv brutto-ostoista 83 22",
                                  "4200  -18.03 Alv brutto-ostosta 82 22",
                                  "1761 K1 24 Alv brutto-ostoista 83 24",
                                  "4200 K1 -24 Alv brutto-ostosta 82 24",
                                  "1761 K2 25.5 Alv brutto-ostoista 83 25.5",
                                  "4200 K2 -25.5 Alv brutto-ostosta 82 25.5",
                              }));
    QStringList kannat;
    for (const AlvVerokanta& k : viimeisin.kertymät.verokannat.kannat())
        kannat << LukuTekstinä(k.prosentti) + u'=' + LukuTekstinä(k.vero);
    // 23 % (the general rate of March 2011) has gone to its row of the control section; the rates
    // without a row are left.
    EXPECT_EQ(kannat, (QStringList{"24=-600", "25.5=-510", "22=-220"}));
    EXPECT_EQ(LukuTekstinä(viimeisin.valvonta.kenttä(201)), "230");
    EXPECT_EQ(LukuTekstinä(viimeisin.kertymät.vähennettäväAlv), "233.53");
    EXPECT_EQ(LukuTekstinä(viimeisin.kertymät.koodisumma(10)), "-300");
}

// VAT booked at rate 0 has no base; it is still VAT payable, settled at rate 0 and kept in the
// sales tax by rate beside the other rates.
TEST_F(Alvlaskelmatesti, VatBookedAtRateZeroKeepsItsOwnRate)
{
    sql("insert into Vienti (Tilinro, Pvm, Vienti_euro, Vienti_mk, Alv_koodi, Alv_prosentti, Viennin_tyyppi) "
        "values ('2950', #3/20/2011#, -10, 0, 50, 0, 0)");
    EXPECT_TRUE(aja().contains("2950 Alv-velka, nettomyynnit|" + raha(-10) + "| 0|" + raha(0) + "|" + raha(-10) + "|" + raha(-10)));
    EXPECT_EQ(tilitysrivit().mid(0, 2), (QStringList{"2939  -10 Maksettava alv 85 0", "2950  10 Nettomyynnin alv-velan nollaus 81 0"}));
    const std::vector<AlvVerokanta>& kannat = viimeisin.kertymät.verokannat.kannat();
    ASSERT_EQ(kannat.size(), 4u) << "22 % has a row of its own";
    EXPECT_EQ(kannat[0].prosentti, 0);
    EXPECT_EQ(LukuTekstinä(kannat[0].vero), "-10");
    EXPECT_EQ(LukuTekstinä(kannat[1].vero), "-600") << "the next rate does not take the slot of rate 0";
}

// Without cost centres the gross groups of an account and rate are one, and so are their
// settlement rows; with them, rows of different cost centres stay apart (above).
TEST_F(Alvlaskelmatesti, WithoutCostCentresTheGrossGroupsAndTheirRowsMerge)
{
    sql("update Parametrit set Kustannuspaikat_käytössä=0");
    parametritLue();
    const QStringList rivit = aja();
    EXPECT_TRUE(rivit.contains("3200 Myynti, brutto|" + raha(-1860) + "| 24|" + raha(-1500) + "|" + raha(-360) + "|" + raha(-1860)));
    EXPECT_TRUE(rivit.filter(", kp:").isEmpty());
    EXPECT_TRUE(tilitysrivit().contains("2933  -360 Alv bruttomyynneistä 83 24"));
    EXPECT_TRUE(tilitysrivit().contains("3200  360 Alv bruttomyynnistä 82 24"));
    EXPECT_EQ(tilitysrivit().filter(" 83 ").size(), 7);
}

// The counter account by the rate's place in the rate list (a rate not in it counts the whole
// list, so the last place), the first one when that place has no account, and the warnings when there is none or it does not exist: the rows are kept, the posting is
// not offered.
TEST_F(Alvlaskelmatesti, CounterAccountsByRateAndTheirWarnings)
{
    sql("update Tilit set Alv_prosentit='25.5, 22', Alv_autom_vastatilit='2934, 2931' where Tilinro='3200'");
    aja();
    EXPECT_TRUE(tilitysrivit().contains("2934 K1 -255 Alv bruttomyynneistä 83 25.5"));
    EXPECT_TRUE(tilitysrivit().contains("2931 K1 -220 Alv bruttomyynneistä 83 22"));
    EXPECT_TRUE(tilitysrivit().contains("2931  -230 Alv bruttomyynneistä 83 23"));
    sql("update Tilit set Alv_prosentit='22,24,25.5', Alv_autom_vastatilit='2931' where Tilinro='3200'");
    aja();
    EXPECT_TRUE(tilitysrivit().contains("2931 K2 -240 Alv bruttomyynneistä 83 24")) << "no second account: the first";
    EXPECT_FALSE(viimeisin.eiKirjausta);

    struct Tapaus {
        const char* vastatilit;
        QStringList viestit;
    };
    const Tapaus tapaukset[] = {
        {"", {"Tilille 3200 ei ole määritelty alv-vastatiliä"}},
        {"9999", {"Tiliä 9999 ei ole", "Tilille 3200 määriteltyä alv-vastatiliä 9999 ei ole"}},
    };
    for (const Tapaus& t : tapaukset) {
        sql(QStringLiteral("update Tilit set Alv_autom_vastatilit='%1' where Tilinro='3200'").arg(t.vastatilit));
        ui.shown.clear();
        aja();
        // One warning for each new counter-account row of the five groups, then the listing's for
        // each of those rows.
        QStringList odotetut;
        for (int i = 0; i < 5; ++i)
            odotetut << t.viestit;
        for (int i = 0; i < 5; ++i)
            odotetut << (*t.vastatilit ? QStringLiteral("Tiliä %1 ei ole").arg(t.vastatilit) : QStringLiteral("Tilinumero puuttuu"))
                     << QStringLiteral("Tiliä %1 ei löydy arvonlisäverolaskelman tiliöinnin tulostuksessa").arg(t.vastatilit);
        EXPECT_EQ(viestit(), odotetut) << t.vastatilit;
        EXPECT_TRUE(viimeisin.valmis);
        EXPECT_TRUE(viimeisin.eiKirjausta);
        EXPECT_TRUE(tilitysrivit().contains(QStringLiteral("%1 K1 -220 Alv bruttomyynneistä 83 22").arg(t.vastatilit)));
    }
}

TEST_F(Alvlaskelmatesti, TheEntrySelection)
{
    const QStringList maaliskuu = aja();
    EXPECT_EQ(aja(pyyntö(Maaliskuu, "0")), maaliskuu) << "0 reads the fiscal year's entries as 1";
    // Next year's entries: there are none, so only the column heading prints before the listing.
    EXPECT_EQ(aja(pyyntö(Maaliskuu, "2")).mid(0, 3), (QStringList{"*Tili|Viennit yht euro|Alv %|Veron peruste|Vero euro|Brutto euro", "* ",
                                                                 "*TILIÖINTI (ohjelman laatima tosite suoritetusta alv-automaattikirjauksesta)"}));
    // No period condition: April's sale joins the 24 % group without a cost centre.
    EXPECT_TRUE(aja(pyyntö(QString())).contains("3200 Myynti, brutto, kp: |" + raha(-124) + "| 24|" + raha(-100) + "|" + raha(-24) + "|"
                                                + raha(-124)));
    // Not one month: no posting.
    aja(pyyntö(Maaliskuu, "1", QString()));
    EXPECT_TRUE(viimeisin.valmis);
    EXPECT_TRUE(viimeisin.eiKirjausta);

    ui.shown.clear();
    EXPECT_TRUE(aja(pyyntö(Maaliskuu, "3")).isEmpty());
    EXPECT_EQ(viestit(), QStringList{"Arvonlisäverolaskelmaan voidaan valita vain tilikauden tai seuraavan tilikauden vientejä, ei voi "
                                     "valita molempien kausien vientejä samaan laskelmaan"});
    EXPECT_FALSE(viimeisin.valmis);
}

// Entries of the period already settled: a warning (unless the request asks for none), the whole
// print, and no posting; so also a reprint of a settled run by its run number.
TEST_F(Alvlaskelmatesti, EntriesAlreadySettledWarnAndBlockThePosting)
{
    // The sections and the listing; the control section's row 207 reads no accounts for a run
    // that posts nothing.
    const auto osat = [](const QStringList& rivit) { return rivit.mid(0, rivit.indexOf("*2. VALVONTAILMOITUS")); };
    const QStringList maaliskuu = aja();
    ui.shown.clear();
    sql("update Vienti set Alv_käsitelty=3 where Tilinro='4210'");
    const QString varoitus = QStringLiteral("Osasta/kaikista nyt käsiteltävistä vienneistä on jo alv-automaattikirjaus tehty, joten tässä "
                                            "ajossa ei alv-automaattikirjausta voi tehdä");
    EXPECT_EQ(osat(aja()), osat(maaliskuu));
    EXPECT_EQ(viestit(), QStringList{varoitus});
    EXPECT_TRUE(viimeisin.valmis);
    EXPECT_TRUE(viimeisin.eiKirjausta);

    ui.shown.clear();
    QString uusinta = pyyntö(QStringLiteral(" and Alv_käsitelty=3"));
    ToimintopyyntöAseta(uusinta, QStringLiteral("Lisämääritys"), QStringLiteral("EiHuomautustekstiäRuutuun"), QStringLiteral("-1"));
    const QStringList rivit = aja(uusinta);
    EXPECT_TRUE(viestit().isEmpty());
    EXPECT_TRUE(viimeisin.eiKirjausta);
    EXPECT_TRUE(rivit.contains("*Nettokirjatut vähennyskelpoiset hankinnat"));
    EXPECT_FALSE(rivit.contains("*Nettokirjatut myynnit"));
}

// The VAT settings are checked before anything prints; a wrong business ID only drops the filing
// file.
TEST_F(Alvlaskelmatesti, TheVatSettingsAreCheckedFirst)
{
    struct Tapaus {
        const char* avain;
        const char* arvo;
        QStringList viestit;
    };
    const Tapaus tapaukset[] = {
        {"Alv_Siirtovelkatili", "", {"Parametreissa täytyy määritellä alv-velkatili"}},
        {"Alv_Siirtovelkatili", "9999", {"Tiliä 9999 ei ole", "Parametreissa määriteltyä alv-velkatiliä 9999 ei ole."}},
        {"Alv_saaminen_käsitellään_automaattisesti_tilillä", "9998",
         {"Tiliä 9998 ei ole",
          "Parametreissa määriteltyä alv-saamisten automaattisesti olevaa tiliä 9998 ei ole. Poista määritys tai anna oikea tili."}},
    };
    for (const Tapaus& t : tapaukset) {
        asetus(QString::fromUtf8(t.avain), QString::fromUtf8(t.arvo));
        ui.shown.clear();
        EXPECT_TRUE(aja().isEmpty()) << t.avain;
        EXPECT_EQ(viestit(), t.viestit) << t.avain;
        EXPECT_FALSE(viimeisin.valmis);
        asetus(QString::fromUtf8(t.avain), QString::fromUtf8(t.avain[4] == 'S' ? "2939" : ""));
    }

    asetus(QStringLiteral("TyviAineistonTiedosto"), QStringLiteral("alv.txt"));
    sql("update Parametrit set Ly_tunnus='1234567-8'");
    parametritLue();
    ui.shown.clear();
    EXPECT_FALSE(aja().isEmpty());
    EXPECT_EQ(viestit(), (QStringList{"Yrityksen Y-tunnus on virheellinen, joten alv-aineistosta ei tehdä Tyvi-tiedostoa",
                                      "Tehdäänkö alv-automaattikirjaus?"}));
    EXPECT_TRUE(viimeisin.tyviTiedosto.isEmpty());
    EXPECT_TRUE(viimeisin.valmis);
}

// An account of a group deleted from the chart stops the run at its section: the sections before
// it stay printed, and the run offers no posting.
TEST_F(Alvlaskelmatesti, ADeletedAccountEndsThePrintAtItsSection)
{
    sql("delete from Tilit where Tilinro='2950'");
    const QStringList rivit = aja();
    EXPECT_EQ(viestit(), (QStringList{"Tiliä 2950 ei ole", "Tiliä 2950 ei löydy arvonlisäverolaskelman tulostuksessa"}));
    EXPECT_TRUE(rivit.contains("*Nettokirjatut myynnit"));
    EXPECT_FALSE(rivit.contains("*Nettokirjatut myyntien alv-velat"));
    EXPECT_FALSE(rivit.contains("*Bruttokirjatut myynnit"));
    EXPECT_FALSE(viimeisin.valmis);
}

// A voucher holds a thousand rows: the thousand and first ends the run with the error box.
TEST_F(Alvlaskelmatesti, TheThousandAndFirstSettlementRowIsAnError)
{
    // 500 cost centres of one gross account make 1000 rows; March's own make more.
    for (int i = 0; i < 500; ++i)
        sql(QStringLiteral("insert into Vienti (Tilinro, Pvm, Vienti_euro, Vienti_mk, Alv_koodi, Alv_prosentti, Kustannuspaikka, "
                           "Viennin_tyyppi) values ('4200', #3/15/2011#, 124, 0, 30, 24, 'P%1', 0)")
                .arg(i));
    const QStringList rivit = aja();
    ASSERT_FALSE(viestit().isEmpty());
    EXPECT_TRUE(viestit().last().contains("Taulukko ylittyi")) << viestit().last().toStdString();
    EXPECT_TRUE(viestit().last().contains("Virhe arvonlisäverolaskelman tulostuksessa"));
    EXPECT_FALSE(rivit.contains("*Bruttokirjatut vähennyskelpoiset ostot"));
    EXPECT_FALSE(viimeisin.valmis);
    EXPECT_EQ(viimeisin.kertymät.tilitys.rivit().size(), AlvTilitysrivit::RivejäEnintään);
}

// Marks: the queries sum the mark column and the column heading says "mk".
TEST_F(Alvlaskelmatesti, MarksAreSummedAndHeadedInMarks)
{
    sql("update Vienti set Vienti_mk=Vienti_euro*5.94573 where Tilinro='3100'");
    sql("update Parametrit set Käsittelyvaluutta=0");
    parametritLue();
    const QStringList rivit = aja();
    EXPECT_TRUE(rivit.contains("*Tili|Viennit yht mk|Alv %|Veron peruste|Vero mk|Brutto mk"));
    EXPECT_TRUE(rivit.contains("3100 Veroton myynti|" + raha(-1783.72)));
}

}  // namespace
}  // namespace zelvo
