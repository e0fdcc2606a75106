// A small residents' association, not registered for VAT, worked out by hand on the statement
// chart (chart type 1: surplus and deficit): its ledger, journal, balance sheet and financial
// statements book printed from the menu into PDF files read back with pdftotext, the period and
// the options chosen in the selection window as a user does.
//
// Opening balances 1.1.2011 (typed, the first year in the books): 1100 Koneet 1 200,00,
// 1910 Pankkitili 3 650,40, 2250 Edellisten tilikausien voitto -4 350,40, 2870 Ostovelat -500,00:
// 4 850,40 a side.
//   15.1.  member fees                      1910 +3 000,00   3000 -3 000,00
//   10.2.  last year's invoice paid         2870 +500,00     1910 -500,00
//   20.3.  festival tickets (JUHL)          1910 +1 250,50   3000 -1 250,50
//   25.3.  festival costs (JUHL)            6800 +420,35     1910 -420,35
//   30.4.  telephone                        6810 +89,90      1910 -89,90
//   31.12. interest                         1910 +2,15       9010 -2,15
// Revenue 3000: 4 250,50. Surplus 4 250,50 - 420,35 - 89,90 + 2,15 = 3 742,40.
// Bank 3 650,40 + 3 000,00 - 500,00 + 1 250,50 - 420,35 - 89,90 + 2,15 = 6 892,80.
// Assets 1 200,00 + 6 892,80 = 8 092,80 = 4 350,40 + 3 742,40 (Ostovelat 0).
// Entries 5 262,90 a side. Closing balances: debit 1 200,00 + 6 892,80 + 420,35 + 89,90 = 8 603,05,
// credit 4 350,40 + 4 250,50 + 2,15 = 8 603,05.
//
// The year-end into 2012 keeps the year's copies (Tilit_, Tosite_, Vienti_20111231), moves the
// balances into the previous-year fields, carries the balance sheet over and books the surplus on
// 2250: -4 350,40 - 3 742,40 = -8 092,80.

#include "Valikkotulostus.h"

#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/taulut.h"
#include "database/tietojensiirto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "printing/grafiikkatulostus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace zelvo {
namespace {

const QString Kertomus = QStringLiteral("Hallituksen kertomus.rtf");
// The festival's cost centre written in small letters, as a word of its own.
const QRegularExpression PienilläKirjaimilla(QStringLiteral("\\bjuhl\\b"));

class Yhdistys : public test::Valikkotulostus {
protected:
    void kirjaukset() override
    {
        sql("update Parametrit set Tilikartan_tyyppi=1");
        sql("insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('JUHL', 'Kesäjuhla')");
        const auto saldo = [this](const char* tilinro, const char* euro) {
            sql(QStringLiteral("update Tilit set Alkusaldo_euro=%1, Vuosisaldo_euro=%1 where Tilinro='%2'")
                    .arg(QLatin1String(euro), QLatin1String(tilinro)));
        };
        saldo("1100", "1200");
        saldo("1910", "3650.40");
        saldo("2250", "-4350.40");
        saldo("2870", "-500");
        const QString M = QStringLiteral("M");
        yritys.lisääTosite(M, 1, {2011, 1, 15}, "Jäsenmaksut", {{"1910", 3000}, {"3000", -3000}});
        yritys.lisääTosite(M, 2, {2011, 2, 10}, "Lasku viime vuodelta", {{"2870", 500}, {"1910", -500}});
        yritys.lisääTosite(M, 3, {2011, 3, 20}, "Kesäjuhlan liput",
                           {{"1910", 1250.50, 0, 0, "", "JUHL"}, {"3000", -1250.50, 0, 0, "", "JUHL"}});
        yritys.lisääTosite(M, 4, {2011, 3, 25}, "Kesäjuhlan kulut",
                           {{"6800", 420.35, 0, 0, "", "JUHL"}, {"1910", -420.35, 0, 0, "", "JUHL"}});
        yritys.lisääTosite(M, 5, {2011, 4, 30}, "Puhelin", {{"6810", 89.90}, {"1910", -89.90}});
        yritys.lisääTosite(M, 6, {2011, 12, 31}, "Korko", {{"1910", 2.15}, {"9010", -2.15}});
        sql("update Vienti set Viennin_tyyppi=0");
        kirjanAsetukset();
    }

    // The book's parts and the memo's keys: the delivered board report and the association's own statements.
    void kirjanAsetukset()
    {
        const QDir kansio(yritys.kansio());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_TASEKIRJA_KANSIO) + u'/' + Kertomus, kansio.filePath(Kertomus)));
        const auto määritys = [&kansio](const char* nimi, const QStringList& rivit) {
            ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(rivit.join(QStringLiteral("\r\n")), kansio.filePath(QString::fromUtf8(nimi))), 0);
        };
        määritys("Tulos.mää", {"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|Tuotot|3000..3999", "1|Kulut|4000..8999",
                               "1|Rahoitustuotot|9000..9999", "10|TILIKAUDEN YLIJÄÄMÄ"});
        määritys("Vastaavaa.mää", {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|VASTAAVAA|", "2|Koneet ja kalusto|1100..1199",
                                   "2|Rahat ja pankkisaamiset|1900..1999", "10|VASTAAVAA YHTEENSÄ"});
        määritys("Vastattavaa.mää", {"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|VASTATTAVAA|",
                                     "2|Edellisten tilikausien ylijäämä|2250..2369", "2|Tilikauden ylijäämä|TILIKAUDENVOITTO",
                                     "2|Ostovelat|2800..2899", "10|VASTATTAVAA YHTEENSÄ"});
        auto parametrit = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        ASSERT_TRUE(parametrit);
        QString muistio = parametrit->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
        for (auto [avain, arvo] : {std::pair{"Hallituksen_toimintakertomus", Kertomus},
                                   std::pair{"Tuloslaskelman_määritystiedosto", QStringLiteral("Tulos.mää")},
                                   std::pair{"Taseen_vastaavan_määritystiedosto", QStringLiteral("Vastaavaa.mää")},
                                   std::pair{"Taseen_vastattavan_määritystiedosto", QStringLiteral("Vastattavaa.mää")}})
            ParametriKäsittele(QStringLiteral("Tasekirja"), QString::fromUtf8(avain), arvo, muistio, QStringLiteral("{Aseta}"));
        ASSERT_TRUE(parametrit->edit());
        ASSERT_TRUE(parametrit->setValue(QStringLiteral("ParametriMemo"), muistio));
        ASSERT_TRUE(parametrit->update());
    }

    // The book's pages as pdftotext writes them; none when the tool is missing.
    std::optional<QStringList> kirja(const QString& kausi)
    {
        const std::optional<QString> teksti = tulostaPdf("Tulostukset3", 9, kausi);
        if (!teksti)
            return std::nullopt;
        return teksti->split(u'\f');
    }
    static QString sivu(const QStringList& sivut, const QString& sisältää)
    {
        for (const QString& s : sivut)
            if (s.contains(sisältää))
                return s;
        return QString();
    }
};

// The year-end as it leaves the books, nothing carried over into the new year.
class YhdistyksenVuodenvaihde : public Yhdistys {
protected:
    void kirjaukset() override
    {
        Yhdistys::kirjaukset();
        for (const char* taulu : {"Vienti", "Tosite", "Tilit"}) {
            sql(QStringLiteral("Select * into %1_20111231 from %1").arg(QLatin1String(taulu)));
            ASSERT_TRUE(IndeksitKopioi(QLatin1String(taulu), QLatin1String(taulu) + QStringLiteral("_20111231")));
        }
        sql("update Tilit set Edellinen_vuosi_alkusaldo_euro=Alkusaldo_euro, Edellinen_vuosi_euro=Vuosisaldo_euro "
            "where Tyyppi=-1");
        sql("update Tilit set Alkusaldo_euro=Vuosisaldo_euro where Tyyppi=-1 and Tilinrolajittelu<=2999");
        sql("update Tilit set Alkusaldo_euro=0, Vuosisaldo_euro=0 where Tyyppi=-1 and Tilinrolajittelu>2999");
        sql("update Tilit set Alkusaldo_euro=-8092.80, Vuosisaldo_euro=-8092.80 where Tilinro='2250'");
        sql("delete * from Vienti");
        sql("delete * from Tosite");
        sql("update Parametrit set Tilikauden_alkupvm=#2012-01-01#, Tilikauden_loppupvm=#2012-12-31#, "
            "Ed_Vuoden_Tietojen_taulu='20111231'");
        auto parametrit = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        ASSERT_TRUE(parametrit);
        QString muistio = parametrit->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
        for (auto [avain, arvo] : {std::pair{"EdellisenTilikaudenAlkupvm", "010111"}, std::pair{"EdellisenTilikaudenLoppupvm", "311211"}}) {
            QString päivä = QString::fromLatin1(arvo);
            ParametriKäsittele(QStringLiteral("EdellinenVuosi"), QString::fromLatin1(avain), päivä, muistio, QStringLiteral("{Aseta}"));
        }
        ASSERT_TRUE(parametrit->edit());
        ASSERT_TRUE(parametrit->setValue(QStringLiteral("ParametriMemo"), muistio));
        ASSERT_TRUE(parametrit->update());
        TaulurekisteriAseta();
        ASSERT_TRUE(TaulutAvaa());
    }
};

// The closed year's book from that year's copy of the chart, chosen in the selection window, says
// what the open year's book said before the year-end; the new year's book compares with it.
TEST_F(YhdistyksenVuodenvaihde, TheClosedYearsBookPrintsFromItsTablesAndTheNewYearComparesWithIt)
{
    const std::optional<QStringList> suljettu = kirja("Tilit_20111231_Vuosisaldo_euro");
    if (!suljettu)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString kertomus = sivu(*suljettu, "HALLITUKSEN TOIMINTAKERTOMUS").simplified();
    EXPECT_TRUE(kertomus.contains("tilikaudella 1.1.2011 - 31.12.2011 oli 4 250,50 euroa.")) << kertomus.toStdString();
    EXPECT_TRUE(kertomus.contains("Tilikauden tulos oli 3 742,40 euroa.")) << kertomus.toStdString();
    const QString tuloslaskelma = sivu(*suljettu, "Rahoitustuotot");
    EXPECT_TRUE(tuloslaskelma.contains("1.1.2011 - 31.12.2011")) << tuloslaskelma.toStdString();
    EXPECT_EQ(summat(tuloslaskelma, "Tuotot"), (QStringList{"4 250,50", "0,00"}));
    EXPECT_EQ(summat(tuloslaskelma, "TILIKAUDEN YLIJÄÄMÄ"), (QStringList{"3 742,40", "0,00"}));
    const QString vastaavaa = sivu(*suljettu, "TASE (vastaavaa)");
    EXPECT_TRUE(vastaavaa.contains("31.12.2011") && vastaavaa.contains("31.12.2010")) << vastaavaa.toStdString();
    EXPECT_EQ(summat(vastaavaa, "Rahat ja pankkisaamiset"), (QStringList{"6 892,80", "3 650,40"})) << vastaavaa.toStdString();
    EXPECT_EQ(summat(vastaavaa, "VASTAAVAA YHTEENSÄ"), (QStringList{"8 092,80", "4 850,40"}));
    const QString vastattavaa = sivu(*suljettu, "TASE (vastattavaa)");
    EXPECT_EQ(summat(vastattavaa, "Tilikauden ylijäämä"), (QStringList{"3 742,40", "0,00"})) << vastattavaa.toStdString();
    EXPECT_EQ(summat(vastattavaa, "VASTATTAVAA YHTEENSÄ"), (QStringList{"8 092,80", "4 850,40"}));

    // The open year has no entries yet; last year's closing balance sheet is its comparison.
    const std::optional<QStringList> avoin = kirja("Vuosisaldo_euro");
    ASSERT_TRUE(avoin);
    EXPECT_TRUE(sivu(*avoin, "HALLITUKSEN").simplified().contains("tilikaudella 1.1.2012 - 31.12.2012 oli 0,00 euroa."));
    const QString uusiVastattavaa = sivu(*avoin, "TASE (vastattavaa)");
    EXPECT_TRUE(uusiVastattavaa.contains("31.12.2012")) << uusiVastattavaa.toStdString();
    EXPECT_EQ(summat(uusiVastattavaa, "Edellisten tilikausien ylijäämä"), (QStringList{"8 092,80", "4 350,40"}))
        << uusiVastattavaa.toStdString();
    EXPECT_EQ(summat(uusiVastattavaa, "Tilikauden ylijäämä"), (QStringList{"0,00", "3 742,40"}));
    EXPECT_EQ(summat(uusiVastattavaa, "VASTATTAVAA YHTEENSÄ"), (QStringList{"8 092,80", "8 092,80"}));
}

// The book is a whole year's: a choice of another balance, of the closed year's opening balances
// or of one of its months stops with a message naming the choices, and the open year's book is
// not printed in place of the one asked for.
TEST_F(YhdistyksenVuodenvaihde, AChoiceThatIsNoYearsBalancesPrintsNoBook)
{
    const QString pdf = QDir(yritys.kansio()).filePath(QStringLiteral("Tulostukset39.pdf"));
    for (const char* kausi : {"Edellinen_vuosi_euro", "Alkusaldo_euro", "Tilit_20111231_Alkusaldo_euro",
                              "2011 Maaliskuu (Vienti_20111231)"}) {
        SCOPED_TRACE(kausi);
        QFile::remove(pdf);
        ui.shown.clear();
        ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
        valikostaTulosta(QStringLiteral("Tulostukset3"), 9, 2, QString::fromUtf8(kausi));
        const std::optional<QString> teksti = test::PdfTeksti(pdf);
        EXPECT_FALSE(teksti && teksti->contains(QStringLiteral("TOIMINTAKERTOMUS"))) << teksti.value_or(QString()).toStdString();
        EXPECT_TRUE(viestit().join(u' ').contains(QStringLiteral("Tasekirja tulostetaan koko tilikaudelta")))
            << viestit().join(" / ").toStdString();
    }
}

TEST_F(Yhdistys, TheLedgerClosesWithTheSumOfTheClosingBalancesAndKeepsTheCostCentresCase)
{
    aikavalinta = "Pvm 010111..311211";
    valinnat = rasti("MyösSaldollisetTilitKysymysCheck");
    const std::optional<QString> pääkirja = tulostaPdf("Tulostukset1", 1, "Pvm-rajaus");
    if (!pääkirja)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(rivi(*pääkirja, "Alkusaldot"), (QStringList{"Alkusaldot", "4 850,40", "-4 850,40", "0,00"})) << pääkirja->toStdString();
    EXPECT_EQ(rivi(*pääkirja, "Loppusaldot"), (QStringList{"Loppusaldot", "8 603,05", "-8 603,05", "0,00"}));
    EXPECT_TRUE(pääkirja->contains("JUHL")) << pääkirja->toStdString();
    EXPECT_FALSE(pääkirja->contains(PienilläKirjaimilla));

    valinnat = nullptr;
    const std::optional<QString> päiväkirja = tulostaPdf("Tulostukset1", 0, "Pvm-rajaus");
    ASSERT_TRUE(päiväkirja);
    EXPECT_TRUE(päiväkirja->contains("JUHL")) << päiväkirja->toStdString();
    EXPECT_FALSE(päiväkirja->contains(PienilläKirjaimilla));
}

// Each side of the balance sheet as a Finnish balance sheet shows it: the equity and the
// liabilities positive, a surplus positive.
TEST_F(Yhdistys, TheBalanceSheetPrintsBothSidesPositiveUnderTheWholeTypedTitle)
{
    const QString otsikko = QStringLiteral("Asunto-osakkaiden yhdistyksen tase tilikaudelta 2011");
    valinnat = [&otsikko](ui::Form& rajaus) {
        ui::Control& kenttä = *rajaus.control(QStringLiteral("TulostusOtsikko"));
        kenttä.setText(QString());
        kenttä.SetFocus();
        QTest::keyClicks(kenttä.widget(), otsikko);
    };
    const std::optional<QString> tase = tulostaPdf("Tuloslaskelmatulostukset", 21, "Vuosisaldo_euro");
    if (!tase)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(tase->contains(otsikko)) << tase->toStdString();
    EXPECT_EQ(summat(*tase, "1910"), QStringList{"6 892,80"}) << tase->toStdString();
    EXPECT_EQ(summat(*tase, "VASTAAVAA yhteensä"), QStringList{"8 092,80"});
    EXPECT_EQ(summat(*tase, "2250"), QStringList{"4 350,40"});
    EXPECT_EQ(summat(*tase, "Tilikauden ylijäämä"), QStringList{"3 742,40"});
    EXPECT_EQ(summat(*tase, "VASTATTAVAA YHTEENSÄ"), QStringList{"8 092,80"});
    EXPECT_FALSE(tase->contains("Tase eroittaa"));
    EXPECT_FALSE(tase->contains("-4 350,40"));
}

// The chart drawn beside the balance sheet shows each side as the print does.
TEST_F(Yhdistys, TheBalanceSheetsChartShowsTheEquityPositiveAsThePrintDoes)
{
    QList<QStringList> kaaviot;
    IkkunanAvaajaRekisteröi(GrafFormNimi, [&kaaviot](const QStringList& argumentit) { kaaviot << argumentit; });
    valinnat = rasti(QStringLiteral("MyösGraafinenTulostus"));
    const std::optional<QString> tase = tulostaPdf("Tuloslaskelmatulostukset", 21, "Vuosisaldo_euro");
    IkkunanAvaajaRekisteröi(GrafFormNimi, {});
    if (!tase)
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(kaaviot.size(), 1);
    const std::optional<Kaaviotiedot> kaavio = KaavioArgumenteista(kaaviot[0]);
    ASSERT_TRUE(kaavio);
    std::map<QString, double> arvot;
    for (size_t i = 0; i < kaavio->arvot.size(); ++i)
        arvot[kaavio->rivit.value(qsizetype(i)).left(4)] = kaavio->arvot[i].at(0);
    EXPECT_EQ(arvot["1100"], 1200.0);
    EXPECT_EQ(arvot["1910"], 6892.8);
    EXPECT_EQ(arvot["2250"], 4350.4) << "the print shows " << summat(*tase, "2250").join(" ").toStdString();
    EXPECT_EQ(arvot["tili"], 3742.4) << "the surplus";
}

// The board report's figures with the signs of the statements, and the first year's comparison
// column: the opening balance sheet is the closing one of the year before.
TEST_F(Yhdistys, TheBooksReportShowsTheSurplusAndTheFirstYearComparesWithTheOpeningBalances)
{
    // OK in the selection window without a choice prints the open year's book, as the year's
    // balances do.
    const std::optional<QStringList> sivut = kirja(QString());
    if (!sivut)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(*sivut, *kirja("Vuosisaldo_euro"));
    const QString kertomus = sivu(*sivut, "HALLITUKSEN TOIMINTAKERTOMUS").simplified();
    EXPECT_TRUE(kertomus.contains("tilikaudella 1.1.2011 - 31.12.2011 oli 4 250,50 euroa.")) << kertomus.toStdString();
    EXPECT_TRUE(kertomus.contains("Tilikauden tulos oli 3 742,40 euroa.")) << kertomus.toStdString();
    EXPECT_TRUE(kertomus.contains("tilikauden voittoa 3 742,40 euroa")) << kertomus.toStdString();

    const QString vastaavaa = sivu(*sivut, "TASE (vastaavaa)");
    EXPECT_EQ(summat(vastaavaa, "Koneet ja kalusto"), (QStringList{"1 200,00", "1 200,00"})) << vastaavaa.toStdString();
    EXPECT_EQ(summat(vastaavaa, "Rahat ja pankkisaamiset"), (QStringList{"6 892,80", "3 650,40"}));
    EXPECT_EQ(summat(vastaavaa, "VASTAAVAA YHTEENSÄ"), (QStringList{"8 092,80", "4 850,40"}));
    const QString vastattavaa = sivu(*sivut, "TASE (vastattavaa)");
    EXPECT_EQ(summat(vastattavaa, "Edellisten tilikausien ylijäämä"), (QStringList{"4 350,40", "4 350,40"}))
        << vastattavaa.toStdString();
    EXPECT_EQ(summat(vastattavaa, "Tilikauden ylijäämä"), (QStringList{"3 742,40", "0,00"}));
    EXPECT_EQ(summat(vastattavaa, "Ostovelat"), (QStringList{"0,00", "500,00"}));
    EXPECT_EQ(summat(vastattavaa, "VASTATTAVAA YHTEENSÄ"), (QStringList{"8 092,80", "4 850,40"}));
}

}  // namespace
}  // namespace zelvo
