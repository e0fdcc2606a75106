// The income statements, the balance sheets and the balance list of the test company's year from
// the print menu: into PDF files read back with pdftotext, and into the preview and saved from it;
// a small company's income statement under a typed title and in thousands; and the accounts that
// stand at the statements' boundaries.

#include "Tilinpaatostesti.h"
#include "Valikkotulostus.h"

#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "forms/popupvalikko.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"
#include "printing/TulRuutu.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace zelvo {
namespace {

// The computed line's amounts as the print shows them; the balance sheet's equity and liabilities,
// credits in the books, print with their sign turned (merkki -1).
QStringList rahana(const QStringList& rivit, const QString& alku, double merkki = 1)
{
    for (const QString& rivi : rivit) {
        if (rivi.startsWith(alku)) {
            QStringList summat;
            for (const QString& summa : rivi.split(u'|').mid(3))
                summat << RahaTekstiksi(merkki * LukuAlusta(summa));
            return summat;
        }
    }
    return {};
}

class Tilinpaatostulosteet : public test::Valikkotulostus {};

TEST_F(Tilinpaatostulosteet, TheIncomeStatementsOfTheYearAndByMonth)
{
    const std::optional<QString> vuosi = tulostaPdf("Tuloslaskelmatulostukset", 0, "Vuosisaldo_euro");
    if (!vuosi)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList laskettu = test::LaskelmaLaske(0, test::LaskelmanPyyntö({"Vuosisaldo_euro"}, {}));
    EXPECT_TRUE(vuosi->contains("Tuloslaskelma")) << vuosi->toStdString();
    for (const QString& tili : {QStringLiteral("3000"), QStringLiteral("5010"), QStringLiteral("6820")})
        EXPECT_EQ(summat(*vuosi, tili), rahana(laskettu, "T|" + tili + "|")) << vuosi->toStdString();
    EXPECT_EQ(summat(*vuosi, "TILIKAUDEN VOITTO"), rahana(laskettu, "-1||TILIKAUDEN VOITTO"));

    const std::optional<QString> kuukaudet = tulostaPdf("Tuloslaskelmatulostukset", 1);
    ASSERT_TRUE(kuukaudet);
    EXPECT_TRUE(kuukaudet->contains("Tuloslaskelma kuukausittain")) << kuukaudet->toStdString();
    const QStringList kk = test::LaskelmaLaske(0, test::LaskelmanDispatcherinPyyntö("tuloslaskelma_kk"));
    for (const QString& tili : {QStringLiteral("3000"), QStringLiteral("4000"), QStringLiteral("6810")}) {
        const QStringList odotetut = rahana(kk, "T|" + tili + "|");
        ASSERT_GT(odotetut.size(), 2) << tili.toStdString();
        EXPECT_EQ(summat(*kuukaudet, tili), odotetut) << kuukaudet->toStdString();
        EXPECT_EQ(odotetut.last(), rahana(laskettu, "T|" + tili + "|").value(0)) << "the total column is the year's";
    }
    EXPECT_EQ(summat(*kuukaudet, "LIIKEVAIHTO"), rahana(kk, "-1||LIIKEVAIHTO"));
}

TEST_F(Tilinpaatostulosteet, TheBalanceSheetsAndTheBalanceList)
{
    const std::optional<QString> tase = tulostaPdf("Tuloslaskelmatulostukset", 21, "Vuosisaldo_euro");
    if (!tase)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList laskettu = test::LaskelmaLaske(1, test::LaskelmanPyyntö({"Vuosisaldo_euro"}, {}));
    EXPECT_TRUE(tase->contains("Tase")) << tase->toStdString();
    EXPECT_EQ(summat(*tase, "VASTAAVAA yhteensä"), rahana(laskettu, "-1||VASTAAVAA yhteensä")) << tase->toStdString();
    EXPECT_EQ(summat(*tase, "VASTATTAVAA YHTEENSÄ"), rahana(laskettu, "-1||VASTATTAVAA YHTEENSÄ", -1));
    EXPECT_EQ(summat(*tase, "Tilikauden voitto"), rahana(laskettu, "T||Tilikauden voitto", -1));
    EXPECT_EQ(summat(*tase, "1910"), rahana(laskettu, "T|1910|"));
    EXPECT_FALSE(tase->contains("Tase eroittaa"));

    const std::optional<QString> muutos = tulostaPdf("Tuloslaskelmatulostukset", 22);
    ASSERT_TRUE(muutos);
    EXPECT_TRUE(muutos->contains("Tase ja muutos tilikaudella")) << muutos->toStdString();
    const QStringList muutoksin = test::LaskelmaLaske(1, test::LaskelmanDispatcherinPyyntö("tase_muutos"));
    ASSERT_EQ(rahana(muutoksin, "T|1910|").size(), 3);
    EXPECT_EQ(summat(*muutos, "1910"), rahana(muutoksin, "T|1910|")) << muutos->toStdString();
    EXPECT_EQ(summat(*muutos, "VASTAAVAA yhteensä"), rahana(muutoksin, "-1||VASTAAVAA yhteensä"));

    const std::optional<QString> luettelo = tulostaPdf("Tulostukset3", 0, "Vuosisaldo_euro");
    ASSERT_TRUE(luettelo);
    EXPECT_TRUE(luettelo->contains("Saldoluettelo")) << luettelo->toStdString();
    const QStringList saldot = test::LaskelmaLaske(2, test::LaskelmanPyyntö({"Vuosisaldo_euro"}, {}));
    int tilejä = 0;
    for (const QString& r : saldot) {
        const QStringList kentät = r.split(u'|');
        if (kentät[0] != u"T")
            continue;
        EXPECT_EQ(rivi(*luettelo, kentät[1]), QStringList({kentät[1] + u' ' + kentät[2], RahaTekstiksi(LukuAlusta(kentät[3]))}))
            << luettelo->toStdString();
        ++tilejä;
    }
    EXPECT_GT(tilejä, 5);
}

// As a user new to the program: each statement from the menu, OK in the selection window as it
// stands (to the screen), the preview, and the whole print saved there as a PDF file under a
// typed name.
TEST_F(Tilinpaatostulosteet, BothStatementsArePreviewedAndSavedFromThePreview)
{
    struct Laskelma {
        int kohta;
        QString tiedosto;
        QString viimeinen;
    };
    for (const Laskelma& l : {Laskelma{0, "tuloslaskelma", "TILIKAUDEN VOITTO"}, Laskelma{21, "tase", "VASTATTAVAA YHTEENSÄ"}}) {
        valikostaTulosta("Tuloslaskelmatulostukset", l.kohta, 0);
        TulRuutu& esikatselu = Esikatseluruutu();
        ASSERT_TRUE(esikatselu.isLoaded()) << viestit().join(" / ").toStdString();
        ASSERT_TRUE(esikatselu.VSPrinter().document());

        const QString nimi = QDir(yritys.kansio()).filePath(l.tiedosto);
        ui.fileAnswers.push_back(ui::FileDialogResult{nimi, 1});
        PopupKomento = "Tallenna koko tulostus PDF-muodossa";
        esikatselu.PopupToimintoSuorita();
        ASSERT_TRUE(QFile::exists(nimi + ".pdf")) << viestit().join(" / ").toStdString();
        const std::optional<QString> teksti = test::PdfTeksti(nimi + ".pdf");
        if (!teksti)
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_FALSE(rivi(*teksti, l.viimeinen).isEmpty()) << teksti->toStdString();
        esikatselu.Unload();
    }
}

// The income statement of a small company with the choices a user makes in the selection window:
// a typed title that holds braces and a backslash, and the amounts in thousands.
//
// The year by hand: 15.1. a sale of 2 400,00 paid to the bank; 10.2. an office expense of 80,65
// from the bank; 28.2. interest income of 80,65 to the bank. The statement prints income as plus
// and expenses as minus: sales 2 400,00, the office expense -80,65, the interest 80,65, the profit
// 2 400,00. In thousands: 2, 0 (a rounded zero has no sign), 0 and 2.
class Laskelmanvalinnat : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2011, 1, 15}, "Käteismyynti", {{"1910", 2400.00}, {"3000", -2400.00}});
        yritys.lisääTosite(M, 2, {2011, 2, 10}, "Toimistotarvikkeet", {{"6800", 80.65}, {"1910", -80.65}});
        yritys.lisääTosite(M, 3, {2011, 2, 28}, "Korkotuotot", {{"1910", 80.65}, {"9010", -80.65}});
        sql(QStringLiteral("update Vienti set Viennin_tyyppi=0"));
    }
};

TEST_F(Laskelmanvalinnat, ATypedTitlePrintsAsTyped)
{
    valinnat = [](ui::Form& rajaus) {
        rajaus.control(QStringLiteral("TulostusOtsikko"))->setText(QStringLiteral("{arvio} tuloslaskelma C:\\Kp"));
    };
    const std::optional<QString> pdf = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Vuosisaldo_euro"));
    if (!pdf)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(pdf->contains(QStringLiteral("{arvio} tuloslaskelma C:\\Kp"))) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("3000")), QStringList{QStringLiteral("2 400,00")}) << pdf->toStdString();
}

TEST_F(Laskelmanvalinnat, InThousandsARoundedZeroHasNoSign)
{
    valinnat = [](ui::Form& rajaus) {
        ui::Control& tarkkuus = *rajaus.control(QStringLiteral("TulostustarkkuusCombo"));
        ASSERT_TRUE(tarkkuus.Visible());
        ASSERT_EQ(tarkkuus.List(2), QStringLiteral("tuhat-tarkkuus"));
        tarkkuus.setListIndex(2);
    };
    const std::optional<QString> pdf = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Vuosisaldo_euro"));
    if (!pdf)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(pdf->contains(QStringLiteral("luvut tuhansia"))) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("3000")), QStringList{QStringLiteral("2")}) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("6800")), QStringList{QStringLiteral("0")}) << pdf->toStdString();
    EXPECT_EQ(summat(*pdf, QStringLiteral("9010")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(summat(*pdf, QStringLiteral("TILIKAUDEN VOITTO")), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(pdf->contains(QStringLiteral("-0"))) << pdf->toStdString();
}

// The positions name 2999 as the balance sheet's last account and 3500 as the turnover's last;
// here both are posting accounts instead of the chart's total lines.
class LaskelmienRajatilit : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        sql(QStringLiteral("UPDATE Tilit SET Tyyppi=-1, Tilin_nimi='Muut lyhytaikaiset velat', "
                           "Tilin_nimi_rtf='Muut lyhytaikaiset velat' WHERE Tilinro='2999'"));
        sql(QStringLiteral("UPDATE Tilit SET Tyyppi=-1, Tilin_nimi='Muut myyntituotot', Tilin_nimi_rtf='Muut myyntituotot' "
                           "WHERE Tilinro='3500'"));
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, QDate(2011, 3, 1), QStringLiteral("Laina"),
                           {{QStringLiteral("1910"), 1000.00}, {QStringLiteral("2999"), -1000.00}});
        yritys.lisääTosite(M, 2, QDate(2011, 3, 15), QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 600.00}, {QStringLiteral("3000"), -500.00}, {QStringLiteral("3500"), -100.00}});
        yritys.lisääTosite(M, 3, QDate(2011, 3, 20), QStringLiteral("Puhelin"),
                           {{QStringLiteral("6810"), 150.00}, {QStringLiteral("1910"), -150.00}});
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
    }
};

// Turnover 500,00 + 100,00 = 600,00; the phone 150,00 leaves 450,00. As shares of the turnover:
// 3000 83,3 %, 3500 16,7 %, 6810 -25,0 %, the result 75,0 % (without 3500 the turnover would be
// 500,00 and 3000 100,0 %).
TEST_F(LaskelmienRajatilit, TheTurnoversLastAccountCountsInTheTurnover)
{
    valinnat = rasti(QStringLiteral("VertProsLvstä"));
    const std::optional<QString> teksti = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Vuosisaldo_euro"));
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(summat(*teksti, QStringLiteral("3000")), (QStringList{QStringLiteral("500,00"), QStringLiteral("83,3%")}))
        << teksti->toStdString();
    EXPECT_EQ(summat(*teksti, QStringLiteral("3500")), (QStringList{QStringLiteral("100,00"), QStringLiteral("16,7%")}));
    EXPECT_EQ(summat(*teksti, QStringLiteral("LIIKEVAIHTO")), (QStringList{QStringLiteral("600,00"), QStringLiteral("100,0%")}));
    EXPECT_EQ(summat(*teksti, QStringLiteral("6810")), (QStringList{QStringLiteral("-150,00"), QStringLiteral("-25,0%")}));
    EXPECT_EQ(summat(*teksti, QStringLiteral("TILIKAUDEN VOITTO")), (QStringList{QStringLiteral("450,00"), QStringLiteral("75,0%")}));
}

// The bank 1 000,00 + 600,00 - 150,00 = 1 450,00 is all the assets; the loan on 2999, 1 000,00,
// and the result 450,00 make the same on the other side, printed positive as that side is.
TEST_F(LaskelmienRajatilit, TheBalanceSheetsLastAccountIsOnTheBalanceSheetAndItBalances)
{
    const std::optional<QString> teksti = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 21, QStringLiteral("Vuosisaldo_euro"));
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(summat(*teksti, QStringLiteral("1910")), QStringList{QStringLiteral("1 450,00")}) << teksti->toStdString();
    EXPECT_EQ(summat(*teksti, QStringLiteral("VASTAAVAA yhteensä")), QStringList{QStringLiteral("1 450,00")});
    EXPECT_EQ(summat(*teksti, QStringLiteral("2999")), QStringList{QStringLiteral("1 000,00")});
    EXPECT_EQ(summat(*teksti, QStringLiteral("Tilikauden voitto")), QStringList{QStringLiteral("450,00")});
    EXPECT_EQ(summat(*teksti, QStringLiteral("VASTATTAVAA YHTEENSÄ")), QStringList{QStringLiteral("1 450,00")});
    EXPECT_FALSE(teksti->contains(QStringLiteral("Tase eroittaa")));
}

}  // namespace
}  // namespace zelvo
