// The bank statement window offscreen on the fixture company: settings, the read into the grid,
// the show filters, the file name that forgets a read, and the keys and right clicks of both grids.

#include "ScriptedUiServices.h"
#include "TitoAineisto.h"
#include "Yritysaineisto.h"

#include "bank/TITO.h"
#include "bank/titoasennus.h"
#include "core/kysymykset.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet.h"
#include "platform/jet/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeySender.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace zelvo::test {

namespace {

const QString Muistio = QStringLiteral("Parametrimemo");

class TitoIkkunaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window's place is saved in the current folder.
        edellinenKansio = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        // With the fields of the later versions, Tosite.Tito among them.
        yritys.ohjelmalleAvaa();
        QDir::setCurrent(kansio.path());
        ASSERT_TRUE(TauluEditoi(ParametritNro));
        KenttäTalleta(ParametritNro, QStringLiteral("Tositelajit_käytössä"), true);
        // The company of the statement files, so that reading them asks nothing about it.
        KenttäTalleta(ParametritNro, QStringLiteral("Yrityksen_nimi"), QStringLiteral("Testiyhtiö Oy"));
        ASSERT_TRUE(TauluTalleta(ParametritNro));
        tiedosto = kansio.filePath(QStringLiteral("ote.txt"));
    }
    void TearDown() override
    {
        PikaselausKoukku = nullptr;
        ui::forms().reset();
        yritys.ohjelmaltaSulje();
        QDir::setCurrent(edellinenKansio);
    }

    void kirjoita(const QByteArray& tavut) const
    {
        QFile f(tiedosto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tavut);
    }
    static QString asetus(const QString& avain)
    {
        QString arvo;
        QString muistio = KenttäLue(ParametritNro, Muistio).toString();
        ParametriKäsittele(TitoAsetusosio, avain, arvo, muistio, QStringLiteral("{Arvo}"));
        return arvo;
    }
    static void asetaMuistioon(const QString& avain, const QString& arvo)
    {
        QString muistio = KenttäLue(ParametritNro, Muistio).toString();
        QString a = arvo;
        ParametriKäsittele(TitoAsetusosio, avain, a, muistio, QStringLiteral("{Aseta}"));
        TauluEditoi(ParametritNro);
        KenttäTalleta(ParametritNro, Muistio, muistio);
        TauluTalleta(ParametritNro);
    }
    TITO& avaa()
    {
        TITO& ikkuna = TitoIkkuna();
        ikkuna.Aloitus();
        return ikkuna;
    }
    // The statement of ote() booked through the window, its withdrawal posted to 4000 by a rule:
    // 1910 rises by 124,00 - 50,00 = 74,00.
    void oteKirjattu()
    {
        asetaMuistioon(QStringLiteral("Ehdotukset"), QStringLiteral("4000\t\t\t\t\tPANOKORJAUS\t\t\t\t3\r\n"));
        kirjoita(ote());
        asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
        tallennaLuettu(avaa());
        ASSERT_EQ(ui.lastText(), QStringLiteral("Tallennettu TITO-tositteet"));
    }
    double pankinSaldo()
    {
        return yritys.rivit(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro='1910'")).value(0).value(0).toDouble();
    }
    // The statement file read into the window, and 4010 typed into the debit of its first
    // transaction's row key by key and left with Tab, as the user posts it.
    TITO& luettuJaVastatiliKirjoitettu()
    {
        kirjoita(ote());
        asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
        TITO& ikkuna = avaa();
        c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
        LomakeKehysAsenna();
        napsauta(ikkuna, ikkuna.flex(), 2, TitoSarakeDebet);
        for (const char merkki : {'4', '0', '1', '0'})
            QTest::keyClick(QApplication::focusWidget(), merkki);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        ui::formEventHooks() = {};
        return ikkuna;
    }
    static ui::Control& c(TITO& ikkuna, const QString& nimi, int i = ui::NoIndex) { return *ikkuna.control(nimi, i); }
    static QByteArray ote()
    {
        TitoTapahtumaTiedot myynti;
        myynti.summa = 12400;
        TitoTapahtumaTiedot otto;
        otto.summa = -5000;
        otto.selite = QStringLiteral("720PANOKORJAUS");
        return TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(myynti),
                             TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3000")), TitoTapahtumaTietue(otto),
                             TitoSaldoTietue(QStringLiteral("110331"), 107400, 107400),
                             TitoKertymätTietue(QStringLiteral("1"), 1, 12400, 1, 5000)});
    }

    // The window made active and a cell of a grid clicked with the mouse: the grid takes the focus
    // and the cell becomes current. `reunalla` clicks just inside the cell's top edge.
    static void napsauta(TITO& ikkuna, grid::FlexGrid& g, int rivi, int sarake,
                         Qt::MouseButton painike = Qt::LeftButton, bool reunalla = false)
    {
        QApplication::setActiveWindow(ikkuna.window());
        g.scrollToCell(rivi, sarake);
        const QRect solu = g.visualRect(g.model()->index(rivi, sarake));
        QTest::mouseClick(g.viewport(), painike, {}, reunalla ? QPoint(solu.center().x(), solu.top() + 1) : solu.center());
    }
    // A key on a cell chosen by the mouse.
    static void näppäile(TITO& ikkuna, grid::FlexGrid& g, int rivi, int sarake, Qt::Key näppäin)
    {
        napsauta(ikkuna, g, rivi, sarake);
        QTest::keyClick(&g, näppäin);
    }
    // The quick lookup records what it was asked and chooses the account.
    void pikahakuValitsee(const QString& tili)
    {
        PikaselausKoukku = [this, tili](const QString& parametrit, ui::Form&, ui::Control& paluu) {
            pikahaut << parametrit;
            paluu.setText(tili);
        };
    }
    // The statement file read and saved as vouchers of type T on the bank account 1910.
    static void tallennaLuettu(TITO& ikkuna)
    {
        c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
        c(ikkuna, QStringLiteral("PankkitilinKpTilinro")).setText(QStringLiteral("1910"));
        c(ikkuna, QStringLiteral("TositelajiTextBox")).setText(QStringLiteral("T"));
        ikkuna.TiliotteetTulostettu = true;
        c(ikkuna, QStringLiteral("Ok")).Click();
    }
    // The entries as "account euro field" in the order written.
    QStringList tallennetutViennit(const QString& kenttä) const
    {
        QStringList viennit;
        for (const QVariantList& r :
             yritys.rivit(QStringLiteral("select Tilinro, Vienti_euro, %1 from Vienti order by Yksilöinti").arg(kenttä)))
            viennit << r[0].toString() + u' ' + QString::number(r[1].toDouble(), 'f', 2) + u' ' + r[2].toString();
        return viennit;
    }
    // The items of the last right-click menu.
    QStringList viimeisinValikko() const { return ui.popupMenusShown.isEmpty() ? QStringList() : ui.popupMenusShown.back(); }

    ScriptedUiServices ui;
    QStringList pikahaut;
    Yritysaineisto yritys;
    QTemporaryDir kansio;
    QString tiedosto;
    QString edellinenKansio;
};

}  // namespace

TEST_F(TitoIkkunaTest, OpensWithTheDefaultsOfAnEmptyMemo)
{
    TITO& ikkuna = avaa();
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Lue tiliote tositteeksi (TITO)"));
    EXPECT_TRUE(c(ikkuna, QStringLiteral("TitoTiedosto")).Text().isEmpty());
    EXPECT_EQ(c(ikkuna, QStringLiteral("TitoTulostusmuoto"), 0).Value(), -1);
    EXPECT_EQ(c(ikkuna, QStringLiteral("CheckBoxValinta"), 0).Value(), 0);
    for (const char* nimi : {"NäytäMenoTulo", "NäytäTiliöintivalintaCheck"})
        for (int i : {0, 1})
            EXPECT_EQ(c(ikkuna, QString::fromUtf8(nimi), i).Value(), 1);
    for (const char* nappi : {"TitoLueTiedosto", "TulostaTito", "Ok"})
        EXPECT_FALSE(c(ikkuna, QString::fromUtf8(nappi)).Enabled()) << nappi;
    EXPECT_EQ(ikkuna.flex().Rows(), 1);
    EXPECT_EQ(ikkuna.flex().TextMatrix(0, 13), QStringLiteral("Selitys/Viite/Lisätieto"));
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(TitoIkkunaTest, StoredNameOfADeletedFileKeepsTheReadButtonOff)
{
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    asetaMuistioon(QStringLiteral("NäytäTiliöidyt"), QStringLiteral("0"));
    TITO& ikkuna = avaa();
    EXPECT_EQ(c(ikkuna, QStringLiteral("TitoTiedosto")).Text(), tiedosto);
    EXPECT_FALSE(c(ikkuna, QStringLiteral("TitoLueTiedosto")).Enabled());
    EXPECT_EQ(c(ikkuna, QStringLiteral("NäytäTiliöintivalintaCheck"), 1).Value(), 0);
    // Unchecking the other box of the posting pair: its message, and both come back on.
    c(ikkuna, QStringLiteral("NäytäTiliöintivalintaCheck"), 0).Click();
    EXPECT_EQ(ui.lastText(),
              QStringLiteral("Taulukossa täytyy näyttää ainakin toinen valinnoista (tiliöimättömät tai tiliöidyt)"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("NäytäTiliöintivalintaCheck"), 0).Value(), 1);
    EXPECT_EQ(c(ikkuna, QStringLiteral("NäytäTiliöintivalintaCheck"), 1).Value(), 1);
}

TEST_F(TitoIkkunaTest, OpensByItsName)
{
    TitoAsenna();
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("TITO.Aloitus")));
    EXPECT_TRUE(TitoIkkuna().isLoaded()) << ui.lastText().toStdString();
    IkkunanAvaajaRekisteröi(QStringLiteral("TITO.Aloitus"), nullptr);
}

TEST_F(TitoIkkunaTest, RefusedWithoutVoucherTypes)
{
    TauluEditoi(ParametritNro);
    KenttäTalleta(ParametritNro, QStringLiteral("Tositelajit_käytössä"), false);
    TauluTalleta(ParametritNro);
    TITO& ikkuna = avaa();
    EXPECT_FALSE(ikkuna.isLoaded());
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Konekielisen tiliotteen tallennus edellyttää")));
}

TEST_F(TitoIkkunaTest, AStatementInUtf8OrAnsiIsReadWithItsLetters)
{
    const QString teksti = QStringDecoder("windows-1252").decode(ote());
    const struct {
        const char* koodaus;
        QByteArray tavut;
    } tapaukset[] = {{"UTF-8", teksti.toUtf8()},
                     {"UTF-8 with its mark", QByteArrayLiteral("\xEF\xBB\xBF") + teksti.toUtf8()},
                     {"Windows-1252", ote()}};
    for (const auto& t : tapaukset) {
        kirjoita(t.tavut);
        asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
        TITO& ikkuna = avaa();
        c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
        EXPECT_EQ(ikkuna.flex().Rows(), 3) << t.koodaus << ": " << ui.lastText().toStdString();
        EXPECT_TRUE(ikkuna.TitoTiedostonTeksti.contains(QStringLiteral("KÄYTTÖTILI"))) << t.koodaus;
        EXPECT_TRUE(ikkuna.TitoTiedostonTeksti.contains(QStringLiteral("Testiyhtiö Oy"))) << t.koodaus;
        ui::forms().reset();
    }
}

TEST_F(TitoIkkunaTest, ReadFillsTheGridAndTheLabels)
{
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    asetaMuistioon(QStringLiteral("PankkitilinKpTilinro:123456-789"), QStringLiteral("1910"));
    TITO& ikkuna = avaa();
    ASSERT_TRUE(c(ikkuna, QStringLiteral("TitoLueTiedosto")).Enabled());
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();

    grid::FlexGrid& g = ikkuna.flex();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Pano"));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("3000"));
    EXPECT_FALSE(g.TextMatrix(1, 8).isEmpty());
    EXPECT_EQ(g.cellForeColor(1, 0), QColor(0, 128, 0));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("Otto"));
    EXPECT_EQ(g.cellForeColor(2, 0), QColor(128, 0, 0));
    EXPECT_EQ(g.cellBackColor(2, 3), QColor(255, 0, 255));
    EXPECT_EQ(g.TextMatrix(2, 14), QStringLiteral("KORJAUS!"));
    EXPECT_TRUE(c(ikkuna, QStringLiteral("KatsoHuomautuksetLabel")).Visible());
    EXPECT_EQ(ikkuna.ruudukko().tiliöityjä, 1);
    EXPECT_EQ(ikkuna.ruudukko().tiliöimättömiä, 1);
    EXPECT_EQ(c(ikkuna, QStringLiteral("Huomautusteksti")).Caption(),
              QStringLiteral("HUOM! KATSO HUOMAUTUKSET! Tiliöityjä 1 ja tiliöimättömiä 1"));

    EXPECT_EQ(c(ikkuna, QStringLiteral("SaldoLabel"), 1).Caption(), QStringLiteral("Panot 1 kpl:"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("Tositelabel")).Caption(),
              QStringLiteral("Tiliotteita yhteensä 1 kpl, 01.03.11 - 31.03.11\r\n"));
    EXPECT_TRUE(c(ikkuna, QStringLiteral("Summalabel"), 3).Visible());
    EXPECT_EQ(c(ikkuna, QStringLiteral("PankkitilinTilinumeroLabel")).Caption(),
              QStringLiteral("Pankin tilinumero: 123456-789, kirjanpidon tilinro:"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("PankkitilinKpTilinro")).Text(), QStringLiteral("1910"));
    EXPECT_TRUE(c(ikkuna, QStringLiteral("TulostaTito")).Enabled());
    EXPECT_FALSE(c(ikkuna, QStringLiteral("CheckBoxValinta"), 0).Enabled());
    // The bank's account found enables the save button; the save itself refuses unposted rows.
    EXPECT_TRUE(c(ikkuna, QStringLiteral("Ok")).Enabled());
    EXPECT_FALSE(c(ikkuna, QStringLiteral("TitoLueTiedosto")).Enabled());

    // Both boxes of a pair off: the message, then both back on and every row shown.
    c(ikkuna, QStringLiteral("NäytäMenoTulo"), 1).Click();
    EXPECT_TRUE(g.isRowHidden(1));
    c(ikkuna, QStringLiteral("NäytäMenoTulo"), 0).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Taulukossa täytyy näyttää ainakin toinen valinnoista (otot tai panot)"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("NäytäMenoTulo"), 0).Value(), 1);
    EXPECT_EQ(c(ikkuna, QStringLiteral("NäytäMenoTulo"), 1).Value(), 1);
    EXPECT_FALSE(g.isRowHidden(1) || g.isRowHidden(2));

    // Opening the open window again sets the grid up again and keeps the rows.
    ikkuna.Aloitus();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("Otto"));

    // One character more in the file name forgets the read.
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto + u'x');
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(c(ikkuna, QStringLiteral("SaldoLabel"), 1).Caption(), QStringLiteral("Panot:"));
    EXPECT_TRUE(c(ikkuna, QStringLiteral("Summalabel"), 0).Caption().isEmpty());
    EXPECT_TRUE(ikkuna.TitoTiedostonTeksti.isEmpty());
    EXPECT_FALSE(c(ikkuna, QStringLiteral("TitoLueTiedosto")).Enabled());

    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto);
    c(ikkuna, QStringLiteral("TitoTulostusmuoto"), 1).setValue(-1);
    ikkuna.Unload();
    EXPECT_EQ(asetus(QStringLiteral("Tiedosto")), tiedosto);
    EXPECT_EQ(asetus(QStringLiteral("Tulostusmuoto")), QStringLiteral("1"));
    EXPECT_EQ(asetus(QStringLiteral("NäytäPanot")), QStringLiteral("1"));
}

TEST_F(TitoIkkunaTest, StoppedReadShowsNothingAndClosingAfterAStopSavesNothing)
{
    QByteArray katkennut = ote();
    katkennut.chop(400);
    kirjoita(katkennut);
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto);
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("TITO-tiedoston tietue 'T10' kohdassa")));
    EXPECT_EQ(ikkuna.flex().Rows(), 1);
    EXPECT_FALSE(c(ikkuna, QStringLiteral("TulostaTito")).Enabled());
    EXPECT_TRUE(ikkuna.TitoTiedostonTeksti.isEmpty());

    kirjoita(TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(), TitoLisätietoTietue(QStringLiteral("ZZ"), QStringLiteral("X"))}));
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(QString());
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto);
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("VIRHE TITO-tiedoston luvussa!")));
    EXPECT_FALSE(ikkuna.isLoaded());
    EXPECT_TRUE(asetus(QStringLiteral("Tiedosto")).isEmpty());
}

TEST_F(TitoIkkunaTest, ZeroStatementsAndCorrectionsAfterARead)
{
    TitoOtsakeTiedot nolla;
    nolla.numero = 0;
    kirjoita(TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(), TitoOtsake(nolla),
                           TitoKertymätTietue(QStringLiteral("1"), 1, 700, 0, 0, true)}));
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto);
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    EXPECT_TRUE(c(ikkuna, QStringLiteral("CheckBoxValinta"), 0).Enabled());
    EXPECT_TRUE(c(ikkuna, QStringLiteral("Tositelabel")).Caption().contains(QStringLiteral(" (nollatiliotteita 1 kpl)")));
    const QString korjaukset = c(ikkuna, QStringLiteral("KorjauksiaLabel")).Caption();
    EXPECT_TRUE(korjaukset.startsWith(QStringLiteral("HUOM! Korjausotot 1 kpl 7")));
    EXPECT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.lastText(), korjaukset);

    // Saving asks for the print first; the print goes to the preview in the chosen layout.
    c(ikkuna, QStringLiteral("Ok")).setEnabled(true);
    c(ikkuna, QStringLiteral("Ok")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tiliotteet täytyy tulostaa ennen kuin ne voi tallentaa tositteiksi"));
    c(ikkuna, QStringLiteral("TitoTulostusmuoto"), 0).setValue(-1);
    c(ikkuna, QStringLiteral("TulostaTito")).Click();
    EXPECT_TRUE(ikkuna.TiliotteetTulostettu);
    EXPECT_TRUE(c(ikkuna, QStringLiteral("TulostaTito")).Enabled());
    EXPECT_EQ(TulostusPinta().orientation(), print::Orientation::Portrait);
    EXPECT_TRUE(TulostusPinta().document()->pageTexts(1).join(u' ').contains(QStringLiteral("TILIOTE 1")));
}

TEST_F(TitoIkkunaTest, ReprintOfAStoredStatementSavesNoSettings)
{
    const QString teksti = TitoTiedostoLue(ote(), {}).teksti;
    TITO& ikkuna = TitoIkkuna();
    ikkuna.KäsitteleTitoTiedosto(4, teksti, QStringLiteral("K 3000\tD 4000"));
    EXPECT_FALSE(ikkuna.Visible());
    EXPECT_TRUE(ikkuna.SuljeTallentamatta);
    // No layout was chosen in a window loaded for the reprint: the own layout.
    EXPECT_EQ(TulostusPinta().orientation(), print::Orientation::Landscape);
    ikkuna.Unload();
    EXPECT_TRUE(KenttäLue(ParametritNro, Muistio).toString().isEmpty());
}

TEST_F(TitoIkkunaTest, FileNotInTitoFormShowsTheCodesAroundTheRecordEnd)
{
    kirjoita(TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue()}, QStringLiteral("\n")));
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto);
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Luettava tiedosto \"") + tiedosto));
    // The dump of positions 300 to 345: the LF at 323, the next record's T at 324.
    EXPECT_TRUE(ui.shown[1].text.contains(QRegularExpression(QStringLiteral("320 .*\\(10\\), +T 84")))) << ui.shown[1].text.toStdString();
    EXPECT_EQ(ikkuna.flex().Rows(), 1);
    EXPECT_FALSE(c(ikkuna, QStringLiteral("TitoLueTiedosto")).Enabled());
}

TEST_F(TitoIkkunaTest, FileDialogOpensOnTheNamesFilter)
{
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(QStringLiteral("/pankki/Tito0311.dat"));
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    kirjoita(ote());
    ikkuna.TiedostoValitse();
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].filterIndex, 3);
    EXPECT_EQ(ui.fileRequests[0].flags, 4);
    EXPECT_EQ(c(ikkuna, QStringLiteral("TitoTiedosto")).Text(), tiedosto);
    EXPECT_TRUE(c(ikkuna, QStringLiteral("TitoLueTiedosto")).Enabled());
}

// The rules of the suggestion grid: read from the memo, run on the read, edited, stored.
TEST_F(TitoIkkunaTest, SuggestionRulesPostTheReadAndAreEditedInTheirGrid)
{
    asetaMuistioon(QStringLiteral("Ehdotukset"),
                   QStringLiteral("4000\t\t\t\t\tPANOKORJAUS\t\t\t\t3\t\t01.01.2011\t\t\t\t\r\n"
                                  "\tOST\t\t\t\t\tASIAKAS\t\t\t\t\t\t\t\t\tJAKO:ENNPID|01 3000,a|02 3010,b\r\n"));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("update Tilit set Apu_hakukoodi = 'OST' where Tilinro = '4000'")));
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    grid::FlexGrid& e = ikkuna.TiliöintiehdotuksetFlex();
    ASSERT_EQ(e.Rows(), 4);
    EXPECT_EQ(e.TextMatrix(0, 16), QStringLiteral("Jako tileille"));
    EXPECT_TRUE(e.isColumnHidden(17));
    EXPECT_EQ(e.TextMatrix(1, 0), QStringLiteral("Otto"));
    EXPECT_EQ(e.cellForeColor(1, 0), QColor(128, 0, 0));
    EXPECT_EQ(e.TextMatrix(1, 3), QStringLiteral("Ostot"));
    EXPECT_EQ(e.TextMatrix(2, 0), QStringLiteral("Pano"));
    EXPECT_EQ(e.TextMatrix(2, 16), QStringLiteral("JAKO:ENNPID\r\n01 3000,a\r\n02 3010,b"));
    EXPECT_EQ(e.RowHeight(2), e.RowHeight(0) * 3);
    EXPECT_FALSE(e.TextMatrix(3, 12).isEmpty());

    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    grid::FlexGrid& g = ikkuna.flex();
    // The withdrawal was unposted: the booking-text rule posts it; the deposit keeps its AN account.
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("4000"));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("3000"));
    EXPECT_EQ(e.TextMatrix(1, 17), QStringLiteral(",2"));

    // The statement grid: only the cell of the row's direction opens; a typed account.
    ASSERT_TRUE(g.BeforeEdit && g.AfterEdit);
    EXPECT_FALSE(g.BeforeEdit(2, 4));
    EXPECT_FALSE(g.BeforeEdit(2, 5));
    EXPECT_TRUE(g.BeforeEdit(2, 3));
    EXPECT_TRUE(g.BeforeEdit(2, 12));
    g.setTextMatrix(2, 3, QStringLiteral("4010"));
    g.AfterEdit(2, 3);
    EXPECT_EQ(g.TextMatrix(2, 8), QStringLiteral("Ostot, veroton osuus"));
    EXPECT_EQ(g.cellBackColor(2, 3), QColor(255, 255, 255));
    EXPECT_EQ(g.TextMatrix(2, 9), QStringLiteral("31"));
    EXPECT_EQ(g.TextMatrix(2, 10), QStringLiteral("24"));
    EXPECT_EQ(ikkuna.luku().rivit[1].debetTili, QStringLiteral("4010"));
    // The row no longer counts for the rule that posted it.
    EXPECT_EQ(e.TextMatrix(1, 17), QString());
    EXPECT_TRUE(c(ikkuna, QStringLiteral("Ok")).Enabled());
    g.setTextMatrix(2, 3, QStringLiteral("9999"));
    g.AfterEdit(2, 3);
    EXPECT_EQ(g.TextMatrix(2, 8), QStringLiteral("*** tiliä ei ole ***"));
    EXPECT_EQ(g.cellBackColor(2, 3), QColor(255, 0, 0));
    g.setTextMatrix(2, 3, QString());
    g.AfterEdit(2, 3);
    EXPECT_EQ(g.cellBackColor(2, 3), QColor(255, 0, 255));
    EXPECT_TRUE(g.TextMatrix(2, 8).isEmpty());

    // The suggestion grid: an account in the other column turns the rule; a search code stays.
    ASSERT_TRUE(e.BeforeEdit && e.AfterEdit);
    for (int s : {0, 3, 4, 5, 10, 11, 12, 16})
        EXPECT_FALSE(e.BeforeEdit(1, s)) << s;
    EXPECT_TRUE(e.BeforeEdit(1, 13));
    e.setTextMatrix(1, 2, QStringLiteral("OST"));
    e.AfterEdit(1, 2);
    EXPECT_EQ(e.TextMatrix(1, 0), QStringLiteral("Pano"));
    EXPECT_EQ(e.cellForeColor(1, 0), QColor(0, 128, 0));
    EXPECT_TRUE(e.TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(e.TextMatrix(1, 2), QStringLiteral("OST"));
    EXPECT_EQ(e.TextMatrix(1, 3), QStringLiteral("Ostot"));
    EXPECT_EQ(e.Rows(), 4);
    e.setTextMatrix(1, 13, QStringLiteral("V:12A"));
    e.AfterEdit(1, 13);
    EXPECT_TRUE(e.TextMatrix(1, 13).isEmpty());
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Virheellinen viitetietomääritys"))) << ui.lastText().toStdString();
    // Editing the empty last row adds a new one with today's date.
    e.setTextMatrix(3, 6, QStringLiteral("VUOKRA"));
    e.AfterEdit(3, 6);
    EXPECT_EQ(e.Rows(), 5);
    EXPECT_FALSE(e.TextMatrix(4, 12).isEmpty());
    // The check box turns over on a click.
    EXPECT_FALSE(e.BeforeEdit(1, 14));
    EXPECT_EQ(e.TextMatrix(1, 14), QStringLiteral("-1"));

    // A rule from the statement row's name: the empty last row takes it.
    ikkuna.HiiriRivi = 2;
    ikkuna.HiiriSarake = 6;
    PopupKomento = QStringLiteral("Lisää tiliöintiehdotus");
    ikkuna.PopupToimintoSuorita();
    EXPECT_TRUE(PopupKomento.isEmpty());
    EXPECT_EQ(e.Rows(), 5);
    EXPECT_EQ(e.TextMatrix(4, 7), g.TextMatrix(2, 6));
    EXPECT_EQ(e.TextMatrix(4, 0), QStringLiteral("Otto"));
    EXPECT_EQ(e.TextMatrix(4, 1), QStringLiteral("<debet tili>"));
    EXPECT_EQ(e.currentRow(), 4);
    EXPECT_EQ(e.currentColumn(), 1);

    // "Lisää rivi" on row 2 pushes the rows down; "Poista rivi" takes it away again.
    const QString toinen = e.TextMatrix(2, 16);
    ikkuna.HiiriRivi = 2;
    PopupKomento = QStringLiteral("Lisää rivi");
    ikkuna.PopupToimintoSuorita();
    EXPECT_EQ(e.Rows(), 6);
    EXPECT_TRUE(e.TextMatrix(2, 16).isEmpty());
    EXPECT_FALSE(e.TextMatrix(2, 12).isEmpty());
    EXPECT_EQ(e.TextMatrix(3, 16), toinen);
    PopupKomento = QStringLiteral("Poista rivi");
    ikkuna.PopupToimintoSuorita();
    EXPECT_EQ(e.Rows(), 5);
    EXPECT_EQ(e.TextMatrix(2, 16), toinen);

    // Stored at unload: the rules with an account, the split's line breaks as "|". The postings
    // typed on the statement's rows are given up on the close's question.
    ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna.Unload();
    const QString tallennettu = asetus(QStringLiteral("Ehdotukset"));
    EXPECT_EQ(tallennettu.count(QStringLiteral("\r\n")), 3) << tallennettu.toStdString();
    EXPECT_TRUE(tallennettu.contains(QStringLiteral("JAKO:ENNPID|01 3000,a|02 3010,b")));
    EXPECT_TRUE(tallennettu.contains(QStringLiteral("\tOST\t")));
}

TEST_F(TitoIkkunaTest, SaveWritesTheVouchersRenamesTheFileAndCountsTheRules)
{
    asetaMuistioon(QStringLiteral("Ehdotukset"), QStringLiteral("4000\t\t\t\t\tPANOKORJAUS\t\t\t\t3\r\n"));
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    c(ikkuna, QStringLiteral("PankkitilinKpTilinro")).setText(QStringLiteral("1910"));
    c(ikkuna, QStringLiteral("TositelajiTextBox")).setText(QString());
    ikkuna.TiliotteetTulostettu = true;
    ASSERT_TRUE(c(ikkuna, QStringLiteral("Ok")).Enabled());
    c(ikkuna, QStringLiteral("Ok")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tositelaji ei saa olla tyhjä"));
    c(ikkuna, QStringLiteral("TositelajiTextBox")).setText(QStringLiteral("T"));
    c(ikkuna, QStringLiteral("Ok")).Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettu TITO-tositteet"));
    EXPECT_FALSE(ikkuna.isLoaded());
    EXPECT_FALSE(QFile::exists(tiedosto));
    EXPECT_TRUE(QFile::exists(kansio.filePath(QStringLiteral("ote.Bak"))));
    const QList<QVariantList> viennit =
        yritys.rivit(QStringLiteral("select Tilinro, Vienti_euro from Vienti order by Yksilöinti"));
    ASSERT_EQ(viennit.size(), 4);
    EXPECT_EQ(viennit[0][0].toString(), QStringLiteral("1910"));
    EXPECT_DOUBLE_EQ(viennit[0][1].toDouble(), -50);
    EXPECT_DOUBLE_EQ(viennit[1][1].toDouble(), 124);
    EXPECT_EQ(viennit[3][0].toString(), QStringLiteral("4000"));
    // The winning rule's use reached the memo through the unload.
    const QString tallennettu = asetus(QStringLiteral("Ehdotukset"));
    EXPECT_EQ(tallennettu.section(u'\t', 9, 9), QStringLiteral("4"));
    EXPECT_FALSE(tallennettu.section(u'\t', 10, 10).isEmpty());
}

// A withdrawal posted to an EU acquisitions account gets the VAT debt and receivable rows that
// the same account makes in voucher entry: 50,00 at 24 % is 12,00 each way.
TEST_F(TitoIkkunaTest, SaveMakesTheVatRowsOfTheVoucherWindow)
{
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Update Tilit set Parametrit='{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]"
                                                   "[Yhteisöhankintojen_alv_saaminentili=\"1763\"]}' where Tilinro='4150'")));
    asetaMuistioon(QStringLiteral("Ehdotukset"), QStringLiteral("4150\t\t\t\t\tPANOKORJAUS\t\t\t\t3\r\n"));
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    tallennaLuettu(ikkuna);
    ASSERT_EQ(ui.lastText(), QStringLiteral("Tallennettu TITO-tositteet"));
    const QStringList viennit = tallennetutViennit(QStringLiteral("Alv_koodi"));
    EXPECT_EQ(viennit, (QStringList{"1910 -50.00 0", "1910 124.00 0", "3000 -124.00 20", "4150 50.00 32", "2939 -12.00 43",
                                    "1763 12.00 44"}));
    EXPECT_DOUBLE_EQ(yritys.rivit(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro='1763'")).value(0).value(0).toDouble(), 12);
}

// A reverse-charge purchase whose account has no VAT accounts given saves nothing, and the
// messages name the account and the field of the account window to fill; given there, it saves
// with its pair of VAT rows on codes 50 and 60.
TEST_F(TitoIkkunaTest, AReverseChargePurchaseNamesTheVatAccountToGiveAndSavesOnceItIsGiven)
{
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Update Tilit set Alv_koodi=34, Parametrit='' where Tilinro='4150'")));
    asetaMuistioon(QStringLiteral("Ehdotukset"), QStringLiteral("4150\t\t\t\t\tPANOKORJAUS\t\t\t\t3\r\n"));
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    ui.shown.clear();
    tallennaLuettu(ikkuna);
    QStringList viestit;
    for (const ui::MessageRequest& viesti : ui.shown)
        viestit << viesti.text;
    EXPECT_TRUE(viestit.contains(QStringLiteral("Tilin 4150 alv-vastatiliä ei ole annettu: anna se tilikartassa tilin 4150 "
                                                "kenttään \"Myyntien alv tilille (alv-koodiksi tulee 50)\"")))
        << viestit.join(u'|').toStdString();
    EXPECT_TRUE(tallennetutViennit(QStringLiteral("Alv_koodi")).isEmpty());

    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Update Tilit set Parametrit='{Alv=[Yhteisöhankintojen_alv_velkatili=\"2939\"]"
                                                   "[Yhteisöhankintojen_alv_saaminentili=\"1763\"]}' where Tilinro='4150'")));
    c(ikkuna, QStringLiteral("Ok")).setEnabled(true);
    c(ikkuna, QStringLiteral("Ok")).Click();
    ASSERT_EQ(ui.lastText(), QStringLiteral("Tallennettu TITO-tositteet"));
    EXPECT_EQ(tallennetutViennit(QStringLiteral("Alv_koodi")),
              (QStringList{"1910 -50.00 0", "1910 124.00 0", "3000 -124.00 20", "4150 50.00 34", "2939 -12.00 50", "1763 12.00 60"}));
}

// A statement whose deposit 124,00 and withdrawal 124,00 add up to zero still posts both to the
// bank account: "Koonti debet" -124,00 and "Koonti kredit" 124,00 first, then the counter entries.
TEST_F(TitoIkkunaTest, AStatementThatAddsUpToZeroPostsItsDepositsAndWithdrawalsToTheBank)
{
    asetaMuistioon(QStringLiteral("Ehdotukset"), QStringLiteral("4000\t\t\t\t\tPANOKORJAUS\t\t\t\t3\r\n"));
    TitoTapahtumaTiedot myynti;
    myynti.summa = 12400;
    TitoTapahtumaTiedot otto;
    otto.numero = 2;
    otto.summa = -12400;
    otto.selite = QStringLiteral("720PANOKORJAUS");
    kirjoita(TitoTiedosto({TitoOtsake(), TitoTapahtumaTietue(myynti), TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3000")),
                           TitoTapahtumaTietue(otto), TitoSaldoTietue(QStringLiteral("110331"), 95000, 95000),
                           TitoKertymätTietue(QStringLiteral("1"), 1, 12400, 1, 12400)}));
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    tallennaLuettu(ikkuna);
    ASSERT_EQ(ui.lastText(), QStringLiteral("Tallennettu TITO-tositteet"));
    const QStringList viennit = tallennetutViennit(QStringLiteral("Vientiselitys"));
    ASSERT_EQ(viennit.size(), 4) << viennit.join(" / ").toStdString();
    EXPECT_EQ(viennit.mid(0, 2), (QStringList{"1910 -124.00 Koonti debet", "1910 124.00 Koonti kredit"}));
    EXPECT_EQ(viennit[2].section(u' ', 0, 1), QStringLiteral("3000 -124.00"));
    EXPECT_EQ(viennit[3].section(u' ', 0, 1), QStringLiteral("4000 124.00"));
}

// The statement grid by mouse and keys: F7 looks an account up from the second data row on, only in
// the account column of the row's direction, starting at the cell's text as a value; the account
// chosen lands in the cell. A right click offers a rule from the name, message and account cells.
TEST_F(TitoIkkunaTest, StatementGridLooksUpAccountsAndMakesRulesByMouseAndKeys)
{
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    grid::FlexGrid& g = ikkuna.flex();
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.TextMatrix(2, TitoSarakeSuunta), QStringLiteral("Otto"));
    g.setTextMatrix(2, TitoSarakeDebet, QStringLiteral("40'1"));
    pikahakuValitsee(QStringLiteral("4010"));

    const struct {
        int rivi;
        int sarake;
        bool haetaan;
    } f7[] = {{1, TitoSarakeKredit, false}, {2, TitoSarakeKredit, false}, {2, TitoSarakeDebet, true}};
    for (const auto& tapaus : f7) {
        pikahaut.clear();
        näppäile(ikkuna, g, tapaus.rivi, tapaus.sarake, Qt::Key_F7);
        EXPECT_EQ(pikahaut.size(), tapaus.haetaan ? 1 : 0) << tapaus.rivi << ',' << tapaus.sarake;
    }
    ASSERT_EQ(pikahaut.size(), 1);
    EXPECT_TRUE(pikahaut[0].contains(QStringLiteral("Tilinro='40''1'"))) << pikahaut[0].toStdString();
    EXPECT_TRUE(pikahaut[0].contains(QStringLiteral("Tyyppi=-1")));
    EXPECT_EQ(g.TextMatrix(2, TitoSarakeDebet), QStringLiteral("4010"));
    EXPECT_EQ(g.TextMatrix(2, TitoSarakeTilinNimi), QStringLiteral("Ostot, veroton osuus"));
    EXPECT_EQ(ikkuna.luku().rivit[1].debetTili, QStringLiteral("4010"));
    // The first data row's account is not replaced by a lookup.
    EXPECT_EQ(g.TextMatrix(1, TitoSarakeKredit), QStringLiteral("3000"));

    const struct {
        int rivi;
        int sarake;
        bool reunalla;
        bool tarjotaan;
    } hiiri[] = {{0, TitoSarakeYritys, false, false},     {2, TitoSarakeYritys, false, true},
                 {2, TitoSarakeYritys, true, true},       {2, TitoSarakeKirjausselite, false, true},
                 {2, TitoSarakeSaajanTili, false, true},  {2, TitoSarakeDebet, false, false}};
    for (const auto& tapaus : hiiri) {
        napsauta(ikkuna, g, tapaus.rivi, tapaus.sarake, Qt::RightButton, tapaus.reunalla);
        const QStringList valikko = viimeisinValikko();
        EXPECT_TRUE(valikko.contains(QStringLiteral("Tulosta"))) << valikko.join(u'|').toStdString();
        EXPECT_EQ(valikko.contains(QStringLiteral("Lisää tiliöintiehdotus")), tapaus.tarjotaan)
            << tapaus.rivi << ',' << tapaus.sarake << ' ' << valikko.join(u'|').toStdString();
    }
    EXPECT_EQ(ui.popupMenusShown.size(), 6);

    // Chosen on the withdrawal's "Yritys": the empty last rule row takes the name, the cursor waits
    // in its debit account.
    grid::FlexGrid& e = ikkuna.TiliöintiehdotuksetFlex();
    const int viimeinen = e.Rows() - 1;
    ui.popupChoices = {QStringLiteral("Lisää tiliöintiehdotus")};
    napsauta(ikkuna, g, 2, TitoSarakeYritys, Qt::RightButton);
    EXPECT_EQ(e.Rows(), viimeinen + 1);
    EXPECT_EQ(e.TextMatrix(viimeinen, EhdotusYritys), g.TextMatrix(2, TitoSarakeYritys));
    EXPECT_EQ(e.TextMatrix(viimeinen, EhdotusSuunta), QStringLiteral("Otto"));
    EXPECT_EQ(e.TextMatrix(viimeinen, EhdotusDebet), QStringLiteral("<debet tili>"));
    EXPECT_FALSE(e.TextMatrix(viimeinen, EhdotusLuontipvm).isEmpty());
    EXPECT_EQ(e.currentRow(), viimeinen);
    EXPECT_EQ(e.currentColumn(), EhdotusDebet);
    EXPECT_TRUE(PopupKomento.isEmpty());
}

// An account typed into a withdrawal's debit cell and left with Tab or Enter is taken as typed: the
// statement grid's cells have no field description that would limit their keys.
TEST_F(TitoIkkunaTest, AnAccountIsTypedIntoTheStatementGrid)
{
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    grid::FlexGrid& g = ikkuna.flex();
    ASSERT_EQ(g.TextMatrix(2, TitoSarakeSuunta), QStringLiteral("Otto"));
    // The program's key filter sees the keys, as it does in the program.
    LomakeKehysAsenna();
    for (const auto& [tili, nimi, lopetus] : {std::tuple{"4010", "Ostot, veroton osuus", Qt::Key_Tab},
                                              std::tuple{"1910", "Pankkitili", Qt::Key_Return}}) {
        SCOPED_TRACE(tili);
        napsauta(ikkuna, g, 2, TitoSarakeDebet);
        // Each key to the widget that has the focus: the grid until its cell editor opens.
        for (const QChar merkki : QString::fromLatin1(tili))
            QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), lopetus);
        QApplication::processEvents();
        EXPECT_EQ(g.TextMatrix(2, TitoSarakeDebet), QString::fromLatin1(tili)) << VirheTeksti.toStdString();
        EXPECT_EQ(g.TextMatrix(2, TitoSarakeTilinNimi), QString::fromUtf8(nimi));
        EXPECT_EQ(ikkuna.luku().rivit[1].debetTili, QString::fromLatin1(tili));
    }
    ui::formEventHooks() = {};
}

// A new file name would forget the postings typed on the read's rows: it is asked first, and a no
// keeps the name and the postings.
TEST_F(TitoIkkunaTest, ChangingTheFileNameAsksBeforeDroppingTypedPostings)
{
    TITO& ikkuna = luettuJaVastatiliKirjoitettu();
    grid::FlexGrid& g = ikkuna.flex();
    ASSERT_EQ(ikkuna.luku().rivit[1].debetTili, QStringLiteral("4010"));

    const int kysytty = int(ui.shown.size());
    ui.answers.push_back(ui::MessageResult::No);
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto + QStringLiteral("x"));
    ASSERT_EQ(int(ui.shown.size()), kysytty + 1);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Vaihdetaanko tiedosto?")));
    EXPECT_EQ(c(ikkuna, QStringLiteral("TitoTiedosto")).Text(), tiedosto);
    EXPECT_EQ(ikkuna.luku().rivit[1].debetTili, QStringLiteral("4010"));
    EXPECT_EQ(g.TextMatrix(2, TitoSarakeDebet), QStringLiteral("4010"));

    ui.answers.push_back(ui::MessageResult::Yes);
    c(ikkuna, QStringLiteral("TitoTiedosto")).setText(tiedosto + QStringLiteral("x"));
    EXPECT_TRUE(ikkuna.luku().rivit.isEmpty());
    EXPECT_EQ(g.Rows(), 1);
}

// The rule grid by mouse and keys: F8 in "Jako tileille" edits the split in the question box and the
// row grows to its lines, a cancel keeps both, other keys there change nothing; F7 looks up from the
// second rule on in the direction's column; the right click offers "Lisää rivi" and, but on the
// empty last row, "Poista rivi", and runs them where it was clicked.
TEST_F(TitoIkkunaTest, RuleGridSplitDialogLookupsAndRowCommandsByMouseAndKeys)
{
    KysymysruutuAsenna();
    asetaMuistioon(QStringLiteral("Ehdotukset"),
                   QStringLiteral("4000\t\t\t\t\tPANOKORJAUS\t\t\t\t3\t\t01.01.2011\t\t\t\t\r\n"
                                  "\tOST\t\t\t\t\tASIAKAS\t\t\t\t\t\t\t\t\tJAKO:ENNPID|01 3000,a|02 3010,b\r\n"));
    TITO& ikkuna = avaa();
    grid::FlexGrid& e = ikkuna.TiliöintiehdotuksetFlex();
    ASSERT_EQ(e.Rows(), 4);
    const QString jako = e.TextMatrix(2, EhdotusJako);
    ASSERT_EQ(jako, QStringLiteral("JAKO:ENNPID\r\n01 3000,a\r\n02 3010,b"));

    // The user types the new split over the old one, a line break by Enter, and accepts it.
    QString kysymys;
    QString oletus;
    ui.modalActions.push_back([&](QWidget& ruutu) {
        QApplication::setActiveWindow(&ruutu);
        QApplication::processEvents();
        ui::Form& f = *ui::forms().instance(KysymysruutuNimi);
        kysymys = f.Caption() + u'|' + f.control(QStringLiteral("KysymysruutuTeksti"))->Caption();
        ui::Control& moni = *f.control(QStringLiteral("KysymysRuutuMultiline"));
        oletus = moni.Text();
        moni.SetFocus();
        moni.setSelStart(0);
        moni.setSelLength(int32_t(oletus.size()));
        ui::sendKeys(QStringLiteral("JAKO:ENNPID~01 3000,a"));
        QApplication::processEvents();
        f.control(QStringLiteral("Ok"))->Click();
    });
    näppäile(ikkuna, e, 2, EhdotusJako, Qt::Key_F8);
    EXPECT_EQ(kysymys, QStringLiteral("TITOn tilijaon määritys|Anna jakomääritys:"));
    EXPECT_EQ(oletus.remove(u'\r'), QString(jako).remove(u'\r'));
    const QString uusi = QStringLiteral("JAKO:ENNPID\r\n01 3000,a");
    EXPECT_EQ(e.TextMatrix(2, EhdotusJako), uusi);
    EXPECT_EQ(e.RowHeight(2), e.RowHeight(0) * 2);

    ui.modalActions.push_back([](QWidget&) { ui::forms().instance(KysymysruutuNimi)->control(QStringLiteral("Peruutus"))->Click(); });
    näppäile(ikkuna, e, 2, EhdotusJako, Qt::Key_F8);
    EXPECT_EQ(e.TextMatrix(2, EhdotusJako), uusi);
    EXPECT_EQ(e.RowHeight(2), e.RowHeight(0) * 2);
    const int ruutuja = ui.modalsRun.size();
    näppäile(ikkuna, e, 2, EhdotusJako, Qt::Key_X);
    QTest::keyClick(&e, Qt::Key_F2);
    EXPECT_EQ(ui.modalsRun.size(), ruutuja);
    EXPECT_EQ(e.TextMatrix(2, EhdotusJako), uusi);

    pikahakuValitsee(QStringLiteral("3010"));
    const struct {
        int rivi;
        int sarake;
        bool haetaan;
    } f7[] = {{1, EhdotusDebet, false}, {2, EhdotusDebet, false}, {2, EhdotusKredit, true}};
    for (const auto& tapaus : f7) {
        pikahaut.clear();
        näppäile(ikkuna, e, tapaus.rivi, tapaus.sarake, Qt::Key_F7);
        EXPECT_EQ(pikahaut.size(), tapaus.haetaan ? 1 : 0) << tapaus.rivi << ',' << tapaus.sarake;
    }
    EXPECT_EQ(e.TextMatrix(2, EhdotusKredit), QStringLiteral("3010"));
    EXPECT_EQ(e.TextMatrix(2, EhdotusTilinNimi), QStringLiteral("Myynti, veroton osuus"));
    EXPECT_EQ(e.TextMatrix(1, EhdotusDebet), QStringLiteral("4000"));

    const struct {
        int rivi;
        bool lisää;
        bool poista;
    } hiiri[] = {{0, false, false}, {1, true, true}, {3, true, false}};
    for (const auto& tapaus : hiiri) {
        napsauta(ikkuna, e, tapaus.rivi, EhdotusKirjausselite, Qt::RightButton);
        const QStringList valikko = viimeisinValikko();
        EXPECT_TRUE(valikko.contains(QStringLiteral("Tulosta"))) << tapaus.rivi;
        EXPECT_EQ(valikko.contains(QStringLiteral("Lisää rivi")), tapaus.lisää) << tapaus.rivi;
        EXPECT_EQ(valikko.contains(QStringLiteral("Poista rivi")), tapaus.poista) << tapaus.rivi;
    }

    // "Poista rivi" on the first rule: the split rule moves up; "Lisää rivi" there pushes it down again.
    const QString toinen = e.TextMatrix(2, EhdotusJako);
    ui.popupChoices = {QStringLiteral("Poista rivi")};
    napsauta(ikkuna, e, 1, EhdotusKirjausselite, Qt::RightButton);
    ASSERT_EQ(e.Rows(), 3);
    EXPECT_EQ(e.TextMatrix(1, EhdotusJako), toinen);
    ui.popupChoices = {QStringLiteral("Lisää rivi")};
    napsauta(ikkuna, e, 1, EhdotusKirjausselite, Qt::RightButton);
    ASSERT_EQ(e.Rows(), 4);
    EXPECT_TRUE(e.TextMatrix(1, EhdotusJako).isEmpty());
    EXPECT_FALSE(e.TextMatrix(1, EhdotusLuontipvm).isEmpty());
    EXPECT_EQ(e.TextMatrix(2, EhdotusJako), toinen);

    // The split typed in the dialog is stored with its line breaks as "|".
    ikkuna.Unload();
    EXPECT_TRUE(asetus(QStringLiteral("Ehdotukset")).contains(QStringLiteral("\tJAKO:ENNPID|01 3000,a\r\n")))
        << asetus(QStringLiteral("Ehdotukset")).toStdString();
}


// The bank's download repeated: the same file read and saved a second time. The statement (a
// deposit of 124,00 posted to 3000 and a withdrawal of 50,00 to 4000) raised 1910 by 74,00; the
// second save names the statement already in the books and books nothing until told to.
TEST_F(TitoIkkunaTest, AStatementAlreadyInTheBooksIsBookedAgainOnlyOnAYes)
{
    ASSERT_NO_FATAL_FAILURE(oteKirjattu());
    ASSERT_DOUBLE_EQ(pankinSaldo(), 74.00);
    const qsizetype vientejä = tallennetutViennit(QStringLiteral("Tositenumero")).size();

    kirjoita(ote());
    TITO& ikkuna = avaa();
    const int näytetty = int(ui.shown.size());
    ui.answers.push_back(ui::MessageResult::No);
    tallennaLuettu(ikkuna);
    ASSERT_EQ(int(ui.shown.size()), näytetty + 1);
    const QString kysymys = ui.lastText();
    EXPECT_TRUE(kysymys.contains(QStringLiteral("Tiliote 1 (31.03.11) tililtä 123456-789 on jo kirjanpidossa tositteena T 1")))
        << kysymys.toStdString();
    EXPECT_TRUE(kysymys.contains(QStringLiteral("Tallennetaanko")));
    ASSERT_TRUE(ikkuna.isLoaded());
    EXPECT_DOUBLE_EQ(pankinSaldo(), 74.00);
    EXPECT_EQ(tallennetutViennit(QStringLiteral("Tositenumero")).size(), vientejä);
    EXPECT_TRUE(QFile::exists(tiedosto));

    // Told to, it books the statement again, on a number of its own.
    ui.answers.push_back(ui::MessageResult::Yes);
    c(ikkuna, QStringLiteral("Ok")).Click();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Tallennettu TITO-tositteet"))) << ui.lastText().toStdString();
    EXPECT_DOUBLE_EQ(pankinSaldo(), 148.00);
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Tositenumero from Tosite where Tositelaji='T' order by Tositenumero")),
              (QList<QVariantList>{{1}, {2}}));
}

// The bank's download repeated over a longer period: March's statement, in the books, and April's
// new one (a deposit of 30,00 posted to 3000). The user can leave the file be, or book April's
// statement alone: 1910 goes from 74,00 to 104,00, never to 178,00.
TEST_F(TitoIkkunaTest, AFileWithABookedAndANewStatementBooksTheNewOneAlone)
{
    ASSERT_NO_FATAL_FAILURE(oteKirjattu());
    ASSERT_DOUBLE_EQ(pankinSaldo(), 74.00);

    TitoOtsakeTiedot huhtikuu;
    huhtikuu.numero = 2;
    huhtikuu.alkupvm = QStringLiteral("110401");
    huhtikuu.loppupvm = QStringLiteral("110430");
    huhtikuu.alkusaldo = 107400;
    TitoTapahtumaTiedot pano;
    pano.kirjauspvm = pano.arvopvm = pano.maksupvm = QStringLiteral("110405");
    pano.summa = 3000;
    QByteArray tiedot = ote();
    tiedot += TitoTiedosto({TitoOtsake(huhtikuu), TitoTapahtumaTietue(pano),
                            TitoLisätietoTietue(QStringLiteral("AN"), QStringLiteral("3000")),
                            TitoSaldoTietue(QStringLiteral("110430"), 110400, 110400),
                            TitoKertymätTietue(QStringLiteral("1"), 1, 3000, 0, 0)});
    kirjoita(tiedot);
    TITO& ikkuna = avaa();

    // Cancelled: nothing is booked, the file and the window stay.
    ui.answers.push_back(ui::MessageResult::Cancel);
    tallennaLuettu(ikkuna);
    const ui::MessageRequest kysymys = ui.shown.back();
    EXPECT_EQ(kysymys.buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(kysymys.defaultButton, 1) << "the default is Ei";
    EXPECT_TRUE(kysymys.text.contains(QStringLiteral("Tiliote 1 (31.03.11) tililtä 123456-789 on jo kirjanpidossa tositteena T 1")))
        << kysymys.text.toStdString();
    EXPECT_FALSE(kysymys.text.contains(QStringLiteral("Tiliote 2"))) << kysymys.text.toStdString();
    ASSERT_TRUE(ikkuna.isLoaded());
    EXPECT_DOUBLE_EQ(pankinSaldo(), 74.00);
    EXPECT_TRUE(QFile::exists(tiedosto));

    // No: April's statement alone, on its own number; the closing message names March's as left out.
    ui.answers.push_back(ui::MessageResult::No);
    c(ikkuna, QStringLiteral("Ok")).Click();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Tallennettu TITO-tositteet"))) << ui.lastText().toStdString();
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Tiliote 1 (31.03.11) tililtä 123456-789 jätettiin tallentamatta")))
        << ui.lastText().toStdString();
    EXPECT_DOUBLE_EQ(pankinSaldo(), 104.00);
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Tositenumero, count(*) from Vienti where Tositelaji='T' "
                                          "group by Tositenumero order by Tositenumero")),
              (QList<QVariantList>{{1, 4}, {2, 2}}));
    EXPECT_FALSE(QFile::exists(tiedosto));
}

// The statement's number is taken by another voucher of the type: its voucher takes the next free
// number, named in the closing message, and the journal never shows two vouchers T 1.
TEST_F(TitoIkkunaTest, AStatementWhoseNumberIsInUseTakesTheNextFreeNumber)
{
    yritys.lisääTosite(QStringLiteral("T"), 1, QDate(2011, 3, 2), QStringLiteral("Ostot"),
                       {{QStringLiteral("4000"), 20.00, 0, 0, QStringLiteral("Ostot")},
                        {QStringLiteral("1910"), -20.00, 0, 0, QStringLiteral("Ostot")}});
    yritys.lisääTosite(QStringLiteral("T"), 2, QDate(2011, 3, 3), QStringLiteral("Ostot"),
                       {{QStringLiteral("4000"), 10.00, 0, 0, QStringLiteral("Ostot")},
                        {QStringLiteral("1910"), -10.00, 0, 0, QStringLiteral("Ostot")}});
    asetaMuistioon(QStringLiteral("Ehdotukset"), QStringLiteral("4000\t\t\t\t\tPANOKORJAUS\t\t\t\t3\r\n"));
    kirjoita(ote());
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    tallennaLuettu(avaa());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettu TITO-tositteet\r\nTiliotteen 1 (31.03.11) tositteen numero on T 3, "
                                            "koska numero 1 on jo käytössä."));
    EXPECT_EQ(yritys.rivit(QStringLiteral("select Tositenumero, count(*) from Vienti where Tositelaji='T' "
                                          "group by Tositenumero order by Tositenumero")),
              (QList<QVariantList>{{1, 2}, {2, 2}, {3, 4}}));
    // 1910: -20,00 - 10,00 + 124,00 - 50,00.
    EXPECT_DOUBLE_EQ(yritys.rivit(QStringLiteral("select Vuosisaldo_euro from Tilit where Tilinro='1910'"))[0][0].toDouble(), 44.00);
}

// Postings typed on the statement's rows are not dropped by the window's close button without a
// question, whose default keeps the window and the postings.
TEST_F(TitoIkkunaTest, TheCloseButtonAsksBeforeDroppingTypedPostings)
{
    TITO& ikkuna = luettuJaVastatiliKirjoitettu();
    grid::FlexGrid& g = ikkuna.flex();
    ASSERT_EQ(ikkuna.luku().rivit[1].debetTili, QStringLiteral("4010"));

    const int näytetty = int(ui.shown.size());
    EXPECT_FALSE(ikkuna.window()->close());
    ASSERT_EQ(int(ui.shown.size()), näytetty + 1);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Suljetaanko ikkuna?"))) << ui.lastText().toStdString();
    EXPECT_TRUE(ikkuna.isLoaded());
    EXPECT_EQ(g.TextMatrix(2, TitoSarakeDebet), QStringLiteral("4010"));

    ui.answers.push_back(ui::MessageResult::Yes);
    EXPECT_TRUE(ikkuna.window()->close());
    EXPECT_FALSE(ikkuna.isLoaded());
}

// Statements whose sums come only as the period's and the month's (no statement total): the
// window shows the counts and sums of their own transactions, 3 deposits of 8 050,00 and 2
// withdrawals of 458,90 over two statements.
TEST_F(TitoIkkunaTest, TheSumLabelsCountTheTransactionsOfStatementsWithoutATotal)
{
    auto tapahtuma = [](int numero, int64_t sentit) {
        TitoTapahtumaTiedot t;
        t.numero = numero;
        t.summa = sentit;
        return TitoTapahtumaTietue(t);
    };
    TitoOtsakeTiedot toinen;
    toinen.numero = 2;
    kirjoita(TitoTiedosto({TitoOtsake(), tapahtuma(1, 500000), tapahtuma(2, -45890 + 12000), tapahtuma(3, -12000),
                           TitoSaldoTietue(QStringLiteral("110331"), 554110, 554110),
                           TitoKertymätTietue(QStringLiteral("2"), 1, 500000, 2, 45890),
                           TitoKertymätTietue(QStringLiteral("3"), 1, 500000, 2, 45890), TitoOtsake(toinen),
                           tapahtuma(1, 250000), tapahtuma(2, 55000), TitoSaldoTietue(QStringLiteral("110331"), 859110, 859110),
                           TitoKertymätTietue(QStringLiteral("2"), 2, 305000, 0, 0)}));
    asetaMuistioon(QStringLiteral("Tiedosto"), tiedosto);
    TITO& ikkuna = avaa();
    c(ikkuna, QStringLiteral("TitoLueTiedosto")).Click();
    EXPECT_EQ(c(ikkuna, QStringLiteral("SaldoLabel"), 1).Caption(), QStringLiteral("Panot 3 kpl:"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("Summalabel"), 1).Caption(), RahaTekstiksi(8050.00));
    EXPECT_EQ(c(ikkuna, QStringLiteral("SaldoLabel"), 2).Caption(), QStringLiteral("Otot 2 kpl:"));
    EXPECT_EQ(c(ikkuna, QStringLiteral("Summalabel"), 2).Caption(), RahaTekstiksi(458.90));
}

}  // namespace zelvo::test
