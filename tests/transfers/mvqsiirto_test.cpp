// The transfer through an account mapping: the mapping file merged and sorted, the old accounts
// listed, the mapping window's target checks and drops, and the transfer with its refusals.

#include "transfers/SiirraMvqTiedot.h"
#include "transfers/mvqtilit.h"
#include "transfers/siirtomaaritys.h"

#include "vanhakirjanpito.h"

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "core/tiedostot.h"
#include "database/tietokanta.h"
#include "forms/ruudukot_flexvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

TEST(Siirtomaaritys, FileMergedAndSorted)
{
    EXPECT_EQ(MääritystiedostonNimi(1), QStringLiteral("Siirtomääritys_Yhdistys.mvq"));
    EXPECT_EQ(MääritystiedostonNimi(2), QStringLiteral("Siirtomääritys_Kiinteistöyhtiö.mvq"));
    EXPECT_EQ(MääritystiedostonNimi(7), QStringLiteral("Siirtomääritys_.mvq"));
    const QList<Tilipari> tiedostosta = SiirtomääritysJäsennä(QStringLiteral("1910,1911\r\n0,1910\r\n1910,0\r\n3000,3001\r\n\r\n"));
    EXPECT_EQ(tiedostosta, (QList<Tilipari>{{1910, 1911}, {3000, 3001}}));
    EXPECT_EQ(SiirtomääritysTeksti(tiedostosta, {{1910, 1920}, {1700, 1701}, {1800, 0}}),
              QStringLiteral("1700,1701\r\n1910,1920\r\n3000,3001\r\n"));
}

TEST(MvqTilit, ChartTypesAndAccountsListed)
{
    const std::pair<int, int> tyypit[] = {{1, 0}, {2, 2}, {3, 1}, {4, 9}, {0, 9}};
    for (auto [vanha, nykyinen] : tyypit)
        EXPECT_EQ(MvqTilikartanTyyppi(vanha), nykyinen) << vanha;

    QTemporaryDir kansio;
    test::VanhaKirjanpito vanha;
    vanha.tilit = {{3000, "Myynti", 'T', -100}, {1000, "VASTAAVAA", '1', 50},
                   {2000, "Edellinen", 'T', 0, 20.004}, {4000, "Tyhjä", 'T'}, {4100, "Kulut", 'T'}};
    vanha.viennit = {{4100, 5, QDate(2004, 1, 1), 3, "A"}, {4200, 5, QDate(2004, 1, 1), 0, "Ei"}};
    vanha.kirjoita(kansio.path());
    const MvqTilitLuettu luettu = MvqTilitLue(kansio.path() + u'/', *VanhatAsetuksetLue(vanha.paramet()));
    ASSERT_EQ(luettu.tilit.size(), 3);
    EXPECT_EQ(luettu.tilit[0].tilinro, 2000);
    EXPECT_EQ(luettu.tilit[0].edellinenVuosi, 20);
    EXPECT_EQ(luettu.tilit[1].tilinro, 3000);
    EXPECT_EQ(luettu.tilit[1].vuosisaldo, -100);
    EXPECT_EQ(luettu.tilit[2].tilinro, 4100);
    EXPECT_EQ(luettu.tilit[2].nimi, QStringLiteral("Kulut"));
    EXPECT_EQ(luettu.tilit[2].vuosisaldo, 0);
}

class SiirräMvqTiedotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yritys.ohjelmalleAvaa();
        sql(QStringLiteral("Update Parametrit set Tilikartan_tyyppi=0"));
        sql(QStringLiteral("Update Tilit set Alkusaldo_mk=0, Vuosisaldo_mk=0, Edellinen_vuosi_mk=0"));
        Käynnistyshakemisto = yritys.kansio();
        vanhaKansio = yritys.kansio() + QStringLiteral("/vanha");
        QDir().mkpath(vanhaKansio);
        vanha.tilit = {{1911, "Pankki 1", 'T', 1000, 400}, {1912, "Pankki 2", 'T', 500}, {3001, "Myynti", 'T', -1500}};
        vanha.viennit = {{1911, 250, QDate(2004, 3, 1), 5, "Talletus"}, {3001, -250, QDate(2004, 3, 1), 5, "Talletus"}};
        vanha.kirjoita(vanhaKansio);
    }
    void TearDown() override
    {
        if (ui::Form* ikkuna = ui::forms().peek(SiirräMvqTiedotNimi); ikkuna && ikkuna->isLoaded())
            ikkuna->Unload();
        Käynnistyshakemisto.clear();
        yritys.ohjelmaltaSulje();
    }
    void sql(const QString& lause) { ASSERT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }
    SiirräMvqTiedot& aloita()
    {
        ui.fileAnswers.push_back(ui::FileDialogResult{vanhaKansio + QStringLiteral("/PARAMET.KP"), 1});
        ui.shown.clear();
        SiirräMvqTiedot::Aloitus();
        return ui::forms().instance<SiirräMvqTiedot>();
    }
    QList<QVariantList> rivit(const QString& sql) const { return yritys.rivit(sql); }
    QString kirjanpito() const
    {
        QString kaikki;
        for (const char* kysely : {"select * from Tosite order by 1", "select * from Vienti order by 1",
                                   "select * from Tilit order by Tilinro"})
            for (const QVariantList& rivi : rivit(QString::fromLatin1(kysely)))
                for (const QVariant& arvo : rivi)
                    kaikki += arvo.toString() + u'|';
        return kaikki;
    }
    int tilikartanRivi(SiirräMvqTiedot& ikkuna, const QString& tilinro)
    {
        for (int r = 0; r < ikkuna.tilikartta().model()->rowCount(); ++r)
            if (ikkuna.tilikartta().cellText(r, 0) == tilinro)
                return r;
        return -1;
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
    test::VanhaKirjanpito vanha;
    QString vanhaKansio;
};

TEST_F(SiirräMvqTiedotTest, TargetsTypedDroppedAndTransferred)
{
    QFile määritys(yritys.kansio() + QStringLiteral("/Siirtomääritys_Oy.mvq"));
    ASSERT_TRUE(määritys.open(QIODevice::WriteOnly));
    määritys.write("1911,9999\r\n1500,1510\r\n");
    määritys.close();

    SiirräMvqTiedot& ikkuna = aloita();
    ASSERT_TRUE(ikkuna.isLoaded()) << ui.shown.value(0).text.toStdString();
    grid::FlexGrid& kartta = ikkuna.flex();
    ASSERT_EQ(kartta.Rows(), 4);
    EXPECT_EQ(kartta.TextMatrix(1, 0), QStringLiteral("1911"));
    EXPECT_EQ(kartta.TextMatrix(1, 2), QStringLiteral("9999"));
    EXPECT_EQ(kartta.cellBackColor(1, 2), QColor(0, 255, 0));
    EXPECT_EQ(kartta.cellBackColor(2, 2), QColor(0, 0, 255));
    EXPECT_TRUE(kartta.model()->flags(kartta.model()->index(1, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(kartta.model()->flags(kartta.model()->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(kartta.ColEditMask(2), QStringLiteral("999999"));  // up to six digits typed
    EXPECT_EQ(kartta.model()->index(2, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // A heading account typed is refused and emptied.
    ui.shown.clear();
    kartta.setTextMatrix(2, 2, QStringLiteral("1000"));
    ikkuna.KohdeTarkista(2);
    EXPECT_EQ(ui.shown.value(0).text, QStringLiteral("Otsikkotilille 1000 ei voi siirtää"));
    EXPECT_TRUE(kartta.TextMatrix(2, 2).isEmpty());
    EXPECT_EQ(kartta.cellBackColor(2, 2), QColor(0, 0, 255));

    // A drop: the posting account onto the current row; a heading row changes nothing.
    kartta.setCurrentCell(3, 0);
    ikkuna.TiliPudotettu(tilikartanRivi(ikkuna, QStringLiteral("3000")));
    EXPECT_EQ(kartta.TextMatrix(3, 2), QStringLiteral("3000"));
    ikkuna.control(QStringLiteral("MyösOtsikkotilitCheck"))->setValue(1);
    ikkuna.TeeSqlKysely();
    kartta.setCurrentCell(2, 0);
    ikkuna.TiliPudotettu(tilikartanRivi(ikkuna, QStringLiteral("1000")));
    EXPECT_TRUE(kartta.TextMatrix(2, 2).isEmpty());

    // A right press on the mapping grid prints it.
    QString tulostettu;
    const auto tulostus = flexValikkoKoukut().tulosta;
    flexValikkoKoukut().tulosta = [&](const QString& otsikko, grid::FlexGrid& taulukko) {
        tulostettu = otsikko.section(u' ', 0, -2) + u'|' + taulukko.TextMatrix(0, 2) + u'|' + taulukko.TextMatrix(2, 1);
    };
    ui.popupChoices = {QStringLiteral("Tulosta")};
    const QPoint solu = kartta.viewport()->mapTo(&kartta, kartta.visualRect(kartta.model()->index(1, 3)).center());
    ikkuna.onMouseDown(*ikkuna.control(QStringLiteral("flex")), 2, 0, ui::pixelsToTwips(solu.x()), ui::pixelsToTwips(solu.y()));
    flexValikkoKoukut().tulosta = tulostus;
    ASSERT_FALSE(ui.popupMenusShown.isEmpty());
    EXPECT_TRUE(ui.popupMenusShown.last().contains(QStringLiteral("Tulosta")));
    EXPECT_EQ(tulostettu, QStringLiteral("Kirjanpidon tietojen siirto Zelvo-mvq => ZelvoKp|Mihin siirretään|Pankki 2"));

    // A row without a target stops the transfer before anything is written.
    const QString ennen = kirjanpito();
    ui.shown.clear();
    ikkuna.TeeSiirto_Click();
    EXPECT_EQ(ui.shown.value(0).text, QStringLiteral("Kaikille tileille ei ole määritelty siirtotiliä"));
    EXPECT_EQ(kirjanpito(), ennen);

    // Two old accounts onto one new account: the first opens it, the second adds to it.
    kartta.setTextMatrix(2, 2, QStringLiteral("9999"));
    ikkuna.KohdeTarkista(2);
    ikkuna.TeeSiirto_Click();
    EXPECT_FALSE(ikkuna.isLoaded());
    EXPECT_EQ(rivit(QStringLiteral("select Vuosisaldo_mk, Alkusaldo_mk, Edellinen_vuosi_mk, Tilin_nimi from Tilit where "
                                   "Tilinro='9999'")),
              (QList<QVariantList>{{1500.0, 1250.0, 400.0, QStringLiteral("Pankki 1")}}));
    EXPECT_EQ(rivit(QStringLiteral("select Tilinro, Vienti_mk, Tositenumero from Vienti order by Tilinro")),
              (QList<QVariantList>{{QStringLiteral("3000"), -250.0, 5}, {QStringLiteral("9999"), 250.0, 5}}));
    EXPECT_EQ(rivit(QStringLiteral("select count(*) from Tosite")).value(0).value(0).toInt(), 1);
    const auto lista = TulostusPinta().document();
    ASSERT_TRUE(lista);
    QString sivu;
    for (int n = 1; n <= lista->pageCount(); ++n)
        sivu += lista->pageTexts(n).join(u' ');
    for (const char* teksti : {"Mikä tili", "1911 Pankki 1", "==> avattu tili numerolle 9999", "1912 Pankki 2",
                               "9999 Pankki 1", "3001 Myynti", "3000 Myynti"})
        EXPECT_TRUE(sivu.contains(QString::fromUtf8(teksti))) << teksti << " / " << sivu.toStdString();
    QFile tallennettu(yritys.kansio() + QStringLiteral("/Siirtomääritys_Oy.mvq"));
    ASSERT_TRUE(tallennettu.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(tallennettu.readAll()),
              QStringLiteral("1500,1510\r\n1911,9999\r\n1912,9999\r\n3001,3000\r\n\r\n"));
}

TEST_F(SiirräMvqTiedotTest, TheVoucherCountersGoPastTheNumbersTransferred)
{
    // Old vouchers 5 and 12; the company's counters stand at 2 and 3, and then at 20 and 30.
    vanha.viennit << test::VanhaVientiKirjoitus{1912, 40, QDate(2004, 6, 1), 12, "Siirto"}
                  << test::VanhaVientiKirjoitus{3001, -40, QDate(2004, 6, 1), 12, "Siirto"};
    vanha.kirjoita(vanhaKansio);
    struct Tapaus {
        int viimeinen, suurin;
        int viimeinenJälkeen, suurinJälkeen;
    };
    for (const Tapaus& t : {Tapaus{2, 3, 12, 12}, Tapaus{20, 30, 20, 30}}) {
        // The company is emptied again for the second run.
        sql(QStringLiteral("Delete from Vienti"));
        sql(QStringLiteral("Delete from Tosite"));
        sql(QStringLiteral("Delete from Tilit where Tilinro='9999'"));
        sql(QStringLiteral("Update Tilit set Alkusaldo_mk=0, Vuosisaldo_mk=0, Edellinen_vuosi_mk=0"));
        sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=%1, Suurin_tositenro=%2").arg(t.viimeinen).arg(t.suurin));
        SiirräMvqTiedot& ikkuna = aloita();
        ASSERT_TRUE(ikkuna.isLoaded()) << ui.shown.value(0).text.toStdString();
        for (int r = 1; r < ikkuna.flex().Rows(); ++r)
            ikkuna.flex().setTextMatrix(r, 2, QStringLiteral("9999"));
        ikkuna.TeeSiirto_Click();
        ASSERT_EQ(rivit(QStringLiteral("select count(*) from Vienti")).value(0).value(0).toInt(), 4);
        EXPECT_EQ(rivit(QStringLiteral("select Viimeinen_tositenro, Suurin_tositenro from Parametrit")),
                  (QList<QVariantList>{{t.viimeinenJälkeen, t.suurinJälkeen}}))
            << t.viimeinen;
    }
}

TEST_F(SiirräMvqTiedotTest, RefusedCompaniesAndAFailureWriteNothing)
{
    const QString ennen = kirjanpito();
    sql(QStringLiteral("Update Parametrit set Tilikartan_tyyppi=1"));
    aloita();
    EXPECT_TRUE(ui.shown.value(0).text.startsWith(QStringLiteral("Luettavan ja käsiteltävän tilikartan tyyppi on eri")));
    EXPECT_FALSE(ui::forms().instance<SiirräMvqTiedot>().isLoaded());
    sql(QStringLiteral("Update Parametrit set Tilikartan_tyyppi=0"));

    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "create trigger vienti_kielto before insert on Vienti when new.Vientiselitys = 'Talletus' "
                           "begin select raise(abort, 'levy täynnä'); end",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    SiirräMvqTiedot& ikkuna = aloita();
    ASSERT_TRUE(ikkuna.isLoaded());
    for (int r = 1; r < ikkuna.flex().Rows(); ++r)
        ikkuna.flex().setTextMatrix(r, 2, QStringLiteral("9999"));
    ui.shown.clear();
    ikkuna.TeeSiirto_Click();
    EXPECT_EQ(kirjanpito(), ennen);
    bool virhe = false;
    for (const ui::MessageRequest& viesti : ui.shown) {
        virhe = virhe || viesti.text.contains(QStringLiteral("summien siirrossa"));
        EXPECT_NE(viesti.text, QStringLiteral("Siirretty tilien summat"));
    }
    EXPECT_TRUE(virhe);
    ikkuna.Unload();

    yritys.lisääTosite(QString(), 1, QDate(2011, 2, 1), QStringLiteral("Vienti"),
                       {{QStringLiteral("1910"), 5}, {QStringLiteral("3000"), -5}});
    ui.shown.clear();
    SiirräMvqTiedot::Aloitus();
    EXPECT_EQ(ui.shown.value(0).text, QStringLiteral("Tilikartassa on jo tietoja, ei voi siirtää"));
}

}  // namespace
}  // namespace zelvo
