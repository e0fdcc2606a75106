// The books after a company's accounts and entries were read in through "Välitiedoston luku", as a
// company moving in from another program reads them: the journal and the statements printed from
// the menu show what the bookkeeper worked out by hand.
//
// The year 2011 before the read:
//   15.1. cash sale 250,00 + VAT 60,00   1910 +310,00  3000 -250,00  2939 -60,00
//   10.2. office expense                 6800 +45,35   1910 -45,35
// Read in: the account 1920 Säästötili (UTF-8 file; its 1910 row is the chart's own and is left
// out); the entries file is refused. Then booked:
//   20.2. to the savings account         1920 +100,00  1910 -100,00
// Year: bank 1910 164,65, savings 1920 100,00, assets 264,65; VAT debt -60,00; profit 204,65.

#include "Valikkotulostus.h"

#include "core/palautus.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "transfers/TietojenLukuValitiedostosta.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace zelvo {
namespace {

class VälitiedostostaLuettu : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2011, 1, 15}, "Käteismyynti", {{"1910", 310}, {"3000", -250, 20, 24}, {"2939", -60}});
        yritys.lisääTosite(M, 2, {2011, 2, 10}, "Toimistotarvikkeet", {{"6800", 45.35}, {"1910", -45.35}});
        sql("update Vienti set Viennin_tyyppi=0");
    }

    // The file written in UTF-8 and read as the user reads it: "Välitiedoston luku" from the menu,
    // F6 in its name field answered by the file choice, then Ok. The texts of the boxes shown.
    QStringList lue(const QString& nimi, const QString& sisältö)
    {
        const QString polku = QDir(yritys.kansio()).filePath(nimi);
        QFile tiedosto(polku);
        EXPECT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(sisältö.toUtf8());
        tiedosto.close();
        ui.shown.clear();
        FileValitse = [polku](const QString&, const QString&, const QString&, const QString&) { return polku; };
        ikkuna->menu(QStringLiteral("Apuohjelmat"), 2)->trigger();
        auto& luku = ui::forms().instance<TietojenLukuVälitiedostosta>();
        EXPECT_TRUE(luku.Visible());
        QWidget* kenttä = luku.control(QStringLiteral("KysyTiedosto"))->widget();
        kenttä->setFocus();
        QTest::keyClick(kenttä, Qt::Key_F6);
        luku.control(QStringLiteral("Ok"))->Click();
        FileValitse = nullptr;
        return viestit();
    }
};

TEST_F(VälitiedostostaLuettu, TheJournalAndStatementsShowTheReadAccountAndNoEntryWithoutItsVoucher)
{
    EXPECT_EQ(lue(QStringLiteral("tilit.txt"), QStringLiteral("TAULU=Tilit\r\nTilinro;Tilin_nimi;Tyyppi\r\n"
                                                             "1910;Pankkitili;-1\r\n1920;Säästötili;-1\r\n"))
                  .value(-1 + int(viestit().size())),
              QStringLiteral("Luettiin 1 kpl tietorivejä välitiedostosta tietokantaan\r\nTallentamatta jäi 1 "
                             "kpl tietorivejä, joiden avain oli jo tietokannassa"));
    const QStringList viennit = lue(QStringLiteral("viennit.txt"),
                                    QStringLiteral("TAULU=Vienti\r\nTositelaji;Tositenumero;Pvm;Tilinro;Vienti_euro\r\n"
                                                   "M;9;150211;1920;500\r\nM;9;150211;1910;-500\r\n"));
    ASSERT_EQ(viennit.size(), 1);
    EXPECT_TRUE(viennit[0].contains(QStringLiteral("Lue kirjanpidon välitiedosto (siirtotiedosto)"))) << viennit[0].toStdString();
    yritys.lisääTosite(QStringLiteral("M"), 3, {2011, 2, 20}, "Säästöön", {{"1920", 100}, {"1910", -100}});
    sql("update Vienti set Viennin_tyyppi=0");

    const std::optional<QString> tase = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 21, QStringLiteral("Vuosisaldo_euro"));
    if (!tase)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(summat(*tase, "1910"), QStringList{"164,65"}) << tase->toStdString();
    EXPECT_EQ(summat(*tase, "1920"), QStringList{"100,00"});
    EXPECT_EQ(rivi(*tase, "1920").value(0), QStringLiteral("1920 Säästötili"));
    EXPECT_EQ(summat(*tase, "VASTAAVAA yhteensä"), QStringList{"264,65"});
    EXPECT_EQ(summat(*tase, "Tilikauden voitto"), QStringList{"204,65"});
    EXPECT_EQ(summat(*tase, "2939"), QStringList{"60,00"});
    EXPECT_FALSE(tase->contains("Tase eroittaa"));

    const std::optional<QString> tulos = tulostaPdf(QStringLiteral("Tuloslaskelmatulostukset"), 0, QStringLiteral("Vuosisaldo_euro"));
    ASSERT_TRUE(tulos);
    EXPECT_EQ(summat(*tulos, "3000"), QStringList{"250,00"}) << tulos->toStdString();
    EXPECT_EQ(summat(*tulos, "6800"), QStringList{"-45,35"});
    EXPECT_EQ(summat(*tulos, "TILIKAUDEN VOITTO"), QStringList{"204,65"});

    const std::optional<QString> päiväkirja = tulostaPdf(QStringLiteral("Tulostukset1"), 0, QStringLiteral("2011 Helmikuu"));
    ASSERT_TRUE(päiväkirja);
    EXPECT_EQ(summat(*päiväkirja, "1920 Säästötili"), QStringList{"100,00"}) << päiväkirja->toStdString();
    EXPECT_EQ(summat(*päiväkirja, "Yhteensä"), (QStringList{"145,35", "-145,35"}));
    EXPECT_EQ(rivi(*päiväkirja, "Yhteensä").value(0), QStringLiteral("Yhteensä 2 tositetta, 4 vientiä"));
    EXPECT_FALSE(päiväkirja->contains(QStringLiteral("500,00")));
}

}  // namespace
}  // namespace zelvo
