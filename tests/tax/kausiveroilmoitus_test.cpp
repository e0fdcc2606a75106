// The periodic tax return printed on the VAT company: the form pages read back from the page model
// (figures, marks and rows at their places), the filing records, the closing page, the bank
// transfer page and its checks, the reprint and a return written to PDF.

#include "Pdfteksti.h"
#include "Kausiveroilmoitustesti.h"

#include "tax/kausiveroilmoitus.h"
#include "tax/tyviaineisto.h"

#include "core/optiolista.h"
#include "core/tiedostot.h"
#include "database/kaava.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace zelvo::test {
namespace {

TEST_F(Kausiveroilmoitustesti, TheVatPartOfAMonthPrintsItsFiguresInTheVatColumnAndOneRecord)
{
    aja(alvPyyntö());
    ASSERT_TRUE(tulos.valmis);
    const int lomake = sivuJollaOn(QStringLiteral("X"));
    ASSERT_GT(lomake, 0);
    EXPECT_EQ(kuvia(lomake), 1);
    EXPECT_TRUE(onTeksti(lomake, QStringLiteral("X"), 18, 66));
    EXPECT_TRUE(onTeksti(lomake, QStringLiteral("3"), 72, 64));
    EXPECT_TRUE(onTeksti(lomake, QStringLiteral("2011"), 90, 64));
    EXPECT_TRUE(onTeksti(lomake, QStringLiteral("Testiyritys Oy"), 23, 42));
    EXPECT_TRUE(onTeksti(lomake, QStringLiteral("1234567-1"), 150, 42));
    EXPECT_TRUE(onTeksti(lomake, QStringLiteral("Maija Meikäläinen"), 70, 256));
    const std::map<int, int> paikat{{301, 76}, {302, 84}, {303, 93}, {305, 101}, {306, 110}, {318, 121}, {307, 129}, {317, 138},
                                    {308, 150}, {309, 159}, {311, 167}, {312, 175}, {313, 184}, {314, 192}, {319, 201}, {320, 212}};
    for (const auto& [koodi, y] : paikat) {
        const auto löytyi = tulos.alvKentät.find(koodi);
        const double arvo = löytyi == tulos.alvKentät.end() ? 0 : löytyi->second.toDouble();
        EXPECT_TRUE(onTeksti(lomake, lomakesumma(arvo), 99, y, true)) << koodi << " " << lomakesumma(arvo).toStdString();
    }
    // Each sales line is labelled with the rate of the set in force in the period.
    for (const auto& [kanta, y] : {std::pair{"23 %", 76}, std::pair{"13 %", 84}, std::pair{"9 %", 93}})
        EXPECT_TRUE(onTeksti(lomake, QString::fromLatin1(kanta), 55, y, true)) << kanta;
    // No relief: its figures are neither printed nor filed.
    EXPECT_TRUE(rivillä(lomake, 217).isEmpty());
    EXPECT_TRUE(tulos.tyviaineisto.startsWith(QStringLiteral("000:VSRALVKV\r\n")));
    EXPECT_TRUE(tulos.tyviaineisto.endsWith(QStringLiteral("999:1\r\n")));
    EXPECT_FALSE(tulos.tyviaineisto.contains(QStringLiteral("VSRTASKV")));
    EXPECT_EQ(FileLueBinäärinä(ohjelma.filePath(QStringLiteral("tyvi.txt"))), tulos.tyviaineisto + QStringLiteral("\r\n"));
    EXPECT_TRUE(taulukkorivit().contains(QStringLiteral("|Käsitelty alv-kausi: 2011 Maaliskuu")));
    EXPECT_EQ(tulos.maksettava, tulos.alvKentät.at(308));
}

TEST_F(Kausiveroilmoitustesti, TheReliefLowersTheFormAndFilingButNotTheControlSection)
{
    aja(alvPyyntö());
    const Currency maksettava = tulos.alvKentät.at(308);
    QString pyyntö = alvPyyntö();
    aseta(pyyntö, "Kausiveroilmoitus", "315", QStringLiteral("9000"));
    aseta(pyyntö, "Kausiveroilmoitus", "316", QStringLiteral("400"));
    aseta(pyyntö, "Kausiveroilmoitus", "317", QStringLiteral("300"));
    aja(pyyntö);
    const Currency huojennettu = maksettava - *Currency::fromDouble(300);
    EXPECT_EQ(tulos.alvKentät.at(308), huojennettu);
    const int lomake = sivuJollaOn(QStringLiteral("X"));
    EXPECT_TRUE(onTeksti(lomake, lomakesumma(huojennettu.toDouble()), 99, 150, true));
    EXPECT_TRUE(onTeksti(lomake, lomakesumma(300), 99, 138, true));
    EXPECT_TRUE(onTeksti(lomake, lomakesumma(9000), 189, 217, true));
    EXPECT_TRUE(onTeksti(lomake, lomakesumma(400), 189, 226, true));
    EXPECT_TRUE(onTeksti(lomake, lomakesumma(300), 189, 234, true));
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("308:") + TyviEuroina(huojennettu) + QStringLiteral("\r\n")));
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("317:300,00\r\n")));
    // The control section shows the payable before the relief, in 308 or, as a refund, below it.
    bool valvonnassa = false;
    for (const QString& rivi : taulukkorivit())
        valvonnassa = valvonnassa
                      || ((rivi.contains(QStringLiteral("308.")) || rivi.contains(QStringLiteral("Palautukseen oikeuttava vero")))
                          && rivi.contains(RahaTekstiksi(maksettava.toDouble())));
    EXPECT_TRUE(valvonnassa);
}

TEST_F(Kausiveroilmoitustesti, TheEmployerPartAloneStartsTheJobAndTakesItsFieldsFromTheRules)
{
    ilmoitus(QStringLiteral("EnnakonpidätyksenAlaisetPalkat"), QStringLiteral("S:2500,75"));
    ilmoitus(QStringLiteral("ToimitettuEnnakonpidätys"), QStringLiteral("s:500"));
    ilmoitus(QStringLiteral("LähdeveroPalkoistaYms"), QStringLiteral("T:3000[saldo]"));
    ilmoitus(QStringLiteral("MaksettavaTyönanatajanSosiaaliturvamaksu"), QStringLiteral("S:100*"));
    aja(työnantajaPyyntö());
    ASSERT_TRUE(tulos.valmis);
    EXPECT_TRUE(onTeksti(1, QStringLiteral("X"), 107, 66));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("3"), 159, 64));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("Testiyritys Oy"), 23, 42));
    EXPECT_EQ(sivuJollaOn(QStringLiteral("X")), 1);
    EXPECT_TRUE(rivillä(1, 76).size() == 1 && onTeksti(1, lomakesumma(2500.75), 189, 76, true));
    EXPECT_TRUE(onTeksti(1, lomakesumma(500), 189, 84, true));
    EXPECT_TRUE(rivillä(1, 92).isEmpty());
    EXPECT_TRUE(onTeksti(1, lomakesumma(0), 189, 100, true));
    EXPECT_TRUE(onTeksti(1, lomakesumma(-100), 189, 117, true));
    EXPECT_TRUE(tulos.tyviaineisto.startsWith(QStringLiteral("000:VSRTASKV\r\n")));
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("601:2500,75\r\n602:500,00\r\n610:-100,00\r\n999:1\r\n")));
    EXPECT_EQ(tulos.maksettava, *Currency::fromDouble(400));
    EXPECT_TRUE(taulukkorivit().contains(QStringLiteral("|: . Virheellinen summamääritys: t:3000[saldo]\r\n")));
    EXPECT_TRUE(taulukkorivit().contains(QStringLiteral("|Käsitelty työnantajasuoritusten kausi: 2011 Maaliskuu")));
}

TEST_F(Kausiveroilmoitustesti, OtherTaxRowsKeepTheirPlacesOnPageTwoAndCountInTheirRecord)
{
    aja(muutPyyntö());
    ASSERT_TRUE(tulos.valmis);
    EXPECT_EQ(kuvia(1), 1);
    EXPECT_TRUE(onTeksti(1, QStringLiteral("Testiyritys Oy"), 25, 41));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("16"), 30, 138));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("X"), 49, 140));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("2"), 110, 138));
    EXPECT_TRUE(onTeksti(1, lomakesumma(100), 186, 138, true));
    EXPECT_TRUE(rivillä(1, 146).isEmpty());
    EXPECT_TRUE(onTeksti(1, QStringLiteral("84"), 30, 154));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("X"), 76, 156));
    EXPECT_TRUE(onTeksti(1, QStringLiteral("2 345   50"), 186, 154, true));
    EXPECT_TRUE(tulos.tyviaineisto.contains(QStringLiteral("001:2\r\n060:16\r\n050:K\r\n052:2\r\n053:2011\r\n061:100,00\r\n009:1\r\n"
                                                           "060:84\r\n050:Q\r\n052:2\r\n053:2011\r\n061:2345,50\r\n009:2\r\n999:1\r\n")));
    EXPECT_EQ(tulos.maksettava, *Currency::fromDouble(2445.5));
}

TEST_F(Kausiveroilmoitustesti, AllThreePartsFileTheirRecordsInFormOrder)
{
    ilmoitus(QStringLiteral("ToimitettuEnnakonpidätys"), QStringLiteral("S:10"));
    aja(muutPyyntö(työnantajaPyyntö(alvPyyntö())));
    const QString& t = tulos.tyviaineisto;
    const qsizetype alv = t.indexOf(QStringLiteral("000:VSRALVKV")), ts = t.indexOf(QStringLiteral("000:VSRTASKV")),
                    muut = t.indexOf(QStringLiteral("000:VSRMUUKV"));
    EXPECT_TRUE(alv == 0 && alv < ts && ts < muut);
    EXPECT_TRUE(t.contains(QStringLiteral("999:1\r\n000:VSRTASKV")) && t.contains(QStringLiteral("999:2\r\n000:VSRMUUKV"))
                && t.endsWith(QStringLiteral("999:3\r\n")));
    EXPECT_EQ(tulos.maksettava, tulos.alvKentät.at(308) + *Currency::fromDouble(2455.5));
}

TEST_F(Kausiveroilmoitustesti, TheBankTransferPagePaysTheTotalOverItsBackgroundForm)
{
    ilmoitus(QStringLiteral("TulostaPankkisiirto"), QStringLiteral("1"));
    ilmoitus(QStringLiteral("PankkisiirronMaksunSaajanPankkitili"), QStringLiteral("FI2112345600000785"));
    ilmoitus(QStringLiteral("PankkisiirronMaksunSaajanNimi"), QStringLiteral("Verohallinto"));
    ilmoitus(QStringLiteral("PankkisiirronViitenro"), QStringLiteral("13"));
    ilmoitus(QStringLiteral("MaksuPankkitili"), QStringLiteral("123456-785"));
    QString pyyntö = muutPyyntö();
    ToimintopyyntöAseta(pyyntö, QStringLiteral("MuutOmaAloitteisetVerot"), QStringLiteral("MaksettavaVero 2"), QStringLiteral("1420,4"));
    aja(pyyntö);
    EXPECT_EQ(tulos.maksettava, *Currency::fromDouble(1520.4));
    const int pankki = sivuJollaOn(QStringLiteral("Verohallinto"));
    ASSERT_EQ(pankki, 2);
    EXPECT_TRUE(onTeksti(2, QStringLiteral("FI21 1234 5600 0007 85"), 25, 7));
    EXPECT_TRUE(onTeksti(2, QStringLiteral("Verohallinto"), 25, 21));
    EXPECT_TRUE(onTeksti(2, QStringLiteral("Testiyritys Oy"), 25, 32));
    EXPECT_TRUE(onTeksti(2, QStringLiteral("Katu 1"), 25, 36));
    EXPECT_TRUE(onTeksti(2, QStringLiteral("00100 HELSINKI"), 25, 40));
    EXPECT_TRUE(onTeksti(2, QStringLiteral("13"), 125, 57));
    EXPECT_TRUE(onTeksti(2, QStringLiteral("123456-785"), 25, 67));
    // The amount ends in the euro box, clear of the printable area's right edge.
    EXPECT_TRUE(onTeksti(2, RahaTekstiksi(1520.4), 200, 67, true));
    // The background form's frame starts at (10, 197) of the definition.
    bool kehys = false;
    for (const print::PageItem& item : dokumentti->pages().at(1).items)
        if (const auto* viiva = std::get_if<print::LineItem>(&item))
            kehys = kehys || (std::lround((viiva->from.x() - TulostusVaakasiirto) / TwipsMillissä) == 5
                              && std::lround((viiva->from.y() - TulostusPystysiirto) / TwipsMillissä) == 0);
    EXPECT_TRUE(kehys);
    // Its texts half a millimetre in from their places.
    bool otsikko = false;
    for (const Sivuteksti& t : tekstit)
        otsikko = otsikko || (t.sivu == 2 && t.teksti == QStringLiteral("Saajan tilinumero") && std::abs(t.vasen - 6.5) < 0.01
                              && std::abs(t.ylä - 1.5) < 0.01);
    EXPECT_TRUE(otsikko);
}

TEST_F(Kausiveroilmoitustesti, NoBankTransferPageWithoutTheSettingAValidReferenceOrOnAReprint)
{
    ilmoitus(QStringLiteral("PankkisiirronMaksunSaajanPankkitili"), QStringLiteral("FI2112345600000785"));
    ilmoitus(QStringLiteral("PankkisiirronViitenro"), QStringLiteral("12"));
    ilmoitus(QStringLiteral("PankkisiirronMaksunSaajanNimi"), QStringLiteral("Verohallinto"));
    aja(muutPyyntö());
    EXPECT_EQ(sivuJollaOn(QStringLiteral("Verohallinto")), 0);

    ilmoitus(QStringLiteral("TulostaPankkisiirto"), QStringLiteral("1"));
    ui.shown.clear();
    aja(muutPyyntö());
    EXPECT_EQ(sivuJollaOn(QStringLiteral("Verohallinto")), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Pankkisiirtolomaketta ei tulostettu: viitenumero '12' on virheellinen"));

    ilmoitus(QStringLiteral("PankkisiirronViitenro"), QStringLiteral("13"));
    ilmoitus(QStringLiteral("PankkisiirronMaksunSaajanPankkitili"), QStringLiteral("FI2112345600000786"));
    aja(muutPyyntö());
    EXPECT_EQ(sivuJollaOn(QStringLiteral("Verohallinto")), 0);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("maksun saajan pankkitili 'FI2112345600000786' on virheellinen")));

    ilmoitus(QStringLiteral("PankkisiirronMaksunSaajanPankkitili"), QStringLiteral("FI2112345600000785"));
    QFile::remove(ohjelma.filePath(QStringLiteral("tyvi.txt")));
    QString uusinta = muutPyyntö();
    aseta(uusinta, "Tulostusvalinnat", "Uusintatulostus", QStringLiteral("1"));
    aja(uusinta);
    EXPECT_EQ(sivuJollaOn(QStringLiteral("Verohallinto")), 0);
    EXPECT_FALSE(QFile::exists(ohjelma.filePath(QStringLiteral("tyvi.txt"))));
}

TEST_F(Kausiveroilmoitustesti, AMissingPageImageEndsTheRunWithTheErrorBox)
{
    QFile::remove(ohjelma.filePath(QStringLiteral("Kausiveroilmoitus2011_s2.bmp")));
    aja(muutPyyntö());
    EXPECT_FALSE(tulos.valmis);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe arvonlisäverolaskelman tulostuksessa"))) << ui.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(ohjelma.filePath(QStringLiteral("tyvi.txt"))));
}

TEST_F(Kausiveroilmoitustesti, AReturnWrittenToPdfReadsBack)
{
    aja(muutPyyntö(alvPyyntö()));
    const QString pdf = ohjelma.filePath(QStringLiteral("Kausiveroilmoitus.pdf"));
    ASSERT_TRUE(print::writePdf(*dokumentti, pdf));
    const std::optional<QString> luettu = PdfTeksti(pdf);
    if (!luettu)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString& teksti = *luettu;
    EXPECT_TRUE(teksti.contains(QStringLiteral("Testiyritys Oy"))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QStringLiteral("2 345"))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Käsitelty alv-kausi: 2011 Maaliskuu"))) << teksti.toStdString();
}

}  // namespace
}  // namespace zelvo::test
