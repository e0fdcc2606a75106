// The entry window on the test company: its layout by the company's switches, the journal list,
// the fields while typing, the kind box, the closing with its time-log row and settings, and the
// open-item allocation of a payment row.

#include "Kirjauskanta.h"

#include "session/sovellustoiminto.h"
#include "core/ikkunapaikat.h"
#include "core/paivamaarat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/SaldoreskontraForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

constexpr ui::RgbColour Punainen = 0x0000FF;
// Places in twips agree to the pixel (15 twips) the window keeps them in.
#define EXPECT_PAIKKA(a, b) EXPECT_NEAR(double(a), double(b), 15.0)

class Kirjausruutu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window places of this test's own folder: a place stored by an earlier test's window
        // would set the height the layout computes.
        IkkunapaikatSulje();
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#"));
    }
    void TearDown() override { ui::forms().reset(); }
    KirjausForm& avaa()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
        return ui::forms().instance<KirjausForm>();
    }
    // Sets every switch of the layout to the value given (-1 or 0).
    void kytkimet(int arvo)
    {
        kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=%1, Mk_käytössä=%1, Euro_käytössä=%1, "
                                 "Kustannuspaikat_käytössä=%1, Laskentakohteet_käytössä=%1, Projektit_käytössä=%1, "
                                 "Saldoreskontra_käytössä=%1, Tositteiden_täsmäytysmerkintä_käytössä=%1, "
                                 "Vientien_tarkastusmerkki_käytössä=%1, Määräkäsittely_käytössä=%1")
                      .arg(arvo));
    }
    void rivi(KirjausForm& f, const QString& tilinro, const QString& euro)
    {
        f.TietoKenttä(2).setText(tilinro);
        f.TietoKenttä(14).setText(euro);
        static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    }
    ui::Control& c(KirjausForm& f, const char* nimi, int indeksi = ui::NoIndex)
    {
        return *f.control(QString::fromUtf8(nimi), indeksi);
    }
    // The list read out at both ends: its entry keys in the list's order.
    static QList<qint64> luettuKokonaan(Päiväkirjalista& lista)
    {
        while (lista.haeAlkuun()) {
        }
        while (lista.canFetchMore({}))
            lista.fetchMore({});
        QList<qint64> avaimet;
        for (int r = 0; r < lista.rowCount(); ++r)
            avaimet << lista.arvo(r, lista.sarake(QStringLiteral("Yksilöinti"))).toLongLong();
        return avaimet;
    }
    // The entry keys of the journal the list shows (numbers above 0, with an account), in an order.
    QList<qint64> päiväkirjanJärjestys(const QString& järjestys)
    {
        QList<qint64> avaimet;
        for (const QVariantList& r : kanta.rivit(QStringLiteral("select v.Yksilöinti from Vienti v join Tilit t on "
                                                                "t.Tilinro=v.Tilinro where v.Tositenumero>0 order by ")
                                                 + järjestys))
            avaimet << r.first().toLongLong();
        return avaimet;
    }
    test::Kirjauskanta kanta;
};

TEST_F(Kirjausruutu, EverySwitchOffClosesUpToTheDesignedPlaces)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1"));
    KirjausForm& f = avaa();
    EXPECT_PAIKKA(c(f, "Ok").Top(), f.TietoKenttä(4).Top());
    EXPECT_PAIKKA(c(f, "SummaLabel", 0).Top(), c(f, "Label", 7).Top() + 50);
    EXPECT_PAIKKA(c(f, "Label", 14).Top(), c(f, "SummaLabel", 0).Top());
    for (const char* piilossa : {"ProjektiFrame", "SaldoreskontraFrame", "KustannuspaikanNimiLabel"})
        EXPECT_FALSE(c(f, piilossa).Visible()) << piilossa;
    EXPECT_FALSE(f.TietoKenttä(5).Visible());
    // Without voucher types the rows grid and Sulje stand 360 twips lower, the list is taller.
    EXPECT_PAIKKA(c(f, "TositteenViennit").Top(), 3200 + 360);
    EXPECT_PAIKKA(c(f, "Sulje").Top(), 3200 + 360);
    EXPECT_PAIKKA(c(f, "DbVientiselaus").Height(), 3000 + 360);
    // The window ends 50 twips below the notice line, which follows the sum and balance lines.
    EXPECT_PAIKKA(c(f, "TilinSaldoCaption").Top(), c(f, "SummaLabel", 0).Top() + c(f, "Label", 14).Height() + 70);
    EXPECT_PAIKKA(c(f, "Huomautusteksti").Top(), c(f, "TilinSaldoCaption").Top() + c(f, "TilinSaldoCaption").Height() + 50);
    EXPECT_PAIKKA(f.ScaleHeight(), c(f, "Huomautusteksti").Top() + c(f, "Huomautusteksti").Height() + 50);
    // Marks off: the euro field takes the mark field's place; the description follows it.
    EXPECT_PAIKKA(f.TietoKenttä(14).Left(), f.TietoKenttä(3).Left());
    EXPECT_PAIKKA(c(f, "Label", 5).Left(), c(f, "Label", 3).Left());
    EXPECT_PAIKKA(f.TietoKenttä(4).Left(), f.TietoKenttä(3).Left() + f.TietoKenttä(3).Width() + 100);
    EXPECT_PAIKKA(f.TietoKenttä(4).Left() + f.TietoKenttä(4).Width(), 7000 + 4500);
    // Hidden columns are hidden, not removed.
    grid::DataGrid& g = f.TositteenViennit();
    EXPECT_EQ(g.model()->columnCount(), 22);
    for (int s : {0, 1, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_TRUE(g.isColumnHidden(s)) << s;
    for (int s : {2, 3, 4, 5, 7, 8, 20, 21})
        EXPECT_FALSE(g.isColumnHidden(s)) << s;
    EXPECT_EQ(g.columnCaption(7), QStringLiteral("Euro"));
    EXPECT_EQ(g.columnWidthTwips(5), 1560);
}

TEST_F(Kirjausruutu, EverySwitchOnStacksTheLinesAndFrames)
{
    kytkimet(-1);
    kanta.asetus(QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa"), QStringLiteral("-1"));
    KirjausForm& f = avaa();
    const ui::Control& projekti = c(f, "ProjektiFrame");
    const ui::Control& reskontra = c(f, "SaldoreskontraFrame");
    EXPECT_PAIKKA(projekti.Top(), 6650);
    EXPECT_PAIKKA(c(f, "Ok").Top(), projekti.Top() + 100);
    EXPECT_PAIKKA(reskontra.Top(), projekti.Top() + projekti.Height());
    EXPECT_PAIKKA(c(f, "SummaLabel", 2).Top(), reskontra.Top() + reskontra.Height() + 50);
    EXPECT_PAIKKA(c(f, "TilinSaldoCaption").Top(), c(f, "SummaLabel", 2).Top() + c(f, "Label", 14).Height() + 70);
    EXPECT_PAIKKA(f.ScaleHeight(), c(f, "Huomautusteksti").Top() + c(f, "Huomautusteksti").Height() + 50);
    EXPECT_PAIKKA(c(f, "TositteenViennit").Top(), 3200);
    EXPECT_PAIKKA(f.TietoKenttä(14).Left(), 4900);
    EXPECT_PAIKKA(f.TietoKenttä(4).Left(), 7000);
    EXPECT_EQ(f.TositteenViennit().columnCaption(6), QStringLiteral("Mk"));
    EXPECT_FALSE(f.TositteenViennit().isColumnHidden(1));
}

// With the company's resize layout on, the layout starts from the window the load laid out: the
// grids keep their places above the voucher header when the window opens and when it grows.
TEST_F(Kirjausruutu, ResizeLayoutStartsFromTheLaidOutWindow)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1, ParFormFontSizemuutos=2"));
    KirjausForm& f = avaa();
    const ui::Control& lista = c(f, "DbVientiselaus");
    const ui::Control& rivit = c(f, "TositteenViennit");
    // The shown window's frame may stretch the places by a percent or so.
    EXPECT_NEAR(double(lista.Height()), 3000 + 360, 70);
    EXPECT_NEAR(double(rivit.Top()), 3200 + 360, 70);
    EXPECT_LT(rivit.Top() + rivit.Height(), f.TietoKenttä(0).Top());
    f.setHeight(f.Height() + 3000);
    EXPECT_GT(lista.Height(), 3000 + 360);
    EXPECT_LT(rivit.Top() + rivit.Height(), f.TietoKenttä(0).Top());
    EXPECT_LE(c(f, "Huomautusteksti").Top() + c(f, "Huomautusteksti").Height(), f.ScaleHeight());
}

TEST_F(Kirjausruutu, CostObjectsTakeTheCostCentresPlaceAndTheLedgerFrameTheProjects)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1, Laskentakohteet_käytössä=-1, Saldoreskontra_käytössä=-1"));
    KirjausForm& f = avaa();
    EXPECT_PAIKKA(c(f, "Label", 8).Left(), c(f, "Label", 7).Left());
    EXPECT_PAIKKA(f.TietoKenttä(8).Left(), f.TietoKenttä(7).Left());
    EXPECT_PAIKKA(c(f, "LaskentakohteenNimiLabel").Left(), f.TietoKenttä(8).Left() + f.TietoKenttä(8).Width() + 50);
    EXPECT_PAIKKA(c(f, "Ok").Top(), c(f, "Label", 8).Top());
    EXPECT_PAIKKA(c(f, "SaldoreskontraFrame").Top(), c(f, "ProjektiFrame").Top());
}

TEST_F(Kirjausruutu, JournalListStandsOnTheSavedVouchersLastEntry)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1"));
    // Number 5 is left free for the voucher typed below.
    for (int n = 1; n <= 70; ++n)
        if (n != 5)
            kanta.yritys.lisääTosite(QStringLiteral("M"), n, QDate(2011, 3, 1), QStringLiteral("t"),
                                     {{QStringLiteral("1910"), 10}, {QStringLiteral("3000"), -10}});
    kanta.yritys.lisääSiirtovienti(QStringLiteral("1700"), -3, QDate(2011, 1, 1), 50, 1, QStringLiteral("A1"), QStringLiteral("s"));
    kanta.sql(QStringLiteral("Update Vienti set Viennin_tyyppi=1 where Tositenumero=2"));
    KirjausForm& f = avaa();
    Päiväkirjalista& lista = f.päiväkirjalista();
    EXPECT_EQ(lista.kenttä(0), QStringLiteral("Tositenumero"));
    EXPECT_EQ(lista.sarake(QStringLiteral("Vienti_mk")), -1);
    EXPECT_TRUE(f.DbVientiselaus().isColumnHidden(lista.sarake(QStringLiteral("Yksilöinti"))));

    // A voucher typed with number 5 lands between the fours and the sixes.
    f.TietoKenttä(0).setText(QStringLiteral("5"));
    f.TietoKenttä(1).setText(QStringLiteral("010311"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("20"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("-20"));
    const qint64 viimeinen = kanta.arvo(QStringLiteral("select max(Yksilöinti) from Vienti where Tositenumero=5")).toLongLong();
    const int nykyinen = f.DbVientiselaus().currentIndex().row();
    ASSERT_GE(nykyinen, 0);
    EXPECT_EQ(lista.arvo(nykyinen, lista.sarake(QStringLiteral("Yksilöinti"))).toLongLong(), viimeinen);
    EXPECT_EQ(lista.teksti(nykyinen, lista.sarake(QStringLiteral("Vienti_euro"))), QStringLiteral("-20,00"));

    // Read out at both ends, the window is the journal in its order: numbers above 0 only,
    // next-year entries too.
    const QList<qint64> listassa = luettuKokonaan(lista);
    EXPECT_EQ(listassa, päiväkirjanJärjestys(QStringLiteral("v.Tositenumero, v.Yksilöinti")));
    EXPECT_EQ(listassa.size(), 140);
}

// After an accepted row the euro field proposes the balancing amount and the mark field follows it:
// Ok on the next account alone takes the proposal and the voucher balances in both currencies.
TEST_F(Kirjausruutu, TheProposedBalancingAmountIsTakenAsItStands)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1"));
    KirjausForm& f = avaa();
    f.TietoKenttä(0).setText(QStringLiteral("5"));
    f.TietoKenttä(1).setText(QStringLiteral("010311"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("124"));
    rivi(f, QStringLiteral("3000"), QStringLiteral("-100"));
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("-24,00"));
    f.TietoKenttä(2).setText(QStringLiteral("2939"));
    static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    EXPECT_FALSE(kanta.viestit().contains(QStringLiteral("Viennin summa ei saa olla nolla")));
    const QList<QVariantList> viennit =
        kanta.rivit(QStringLiteral("select Tilinro, Vienti_euro, Vienti_mk from Vienti where Tositenumero=5 order by Yksilöinti"));
    ASSERT_EQ(viennit.size(), 3);
    EXPECT_EQ(viennit[2][0].toString(), QStringLiteral("2939"));
    EXPECT_DOUBLE_EQ(viennit[2][1].toDouble(), -24);
    EXPECT_NEAR(viennit[0][2].toDouble() + viennit[1][2].toDouble() + viennit[2][2].toDouble(), 0, 0.005);
}

// A saved voucher leaves nothing of its last row behind: the next voucher's first row starts from
// zero euros and marks and no account name, as the window opened.
TEST_F(Kirjausruutu, AfterASaveTheNewRowHasNoAmountAndNoAccountName)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1, Mk_käytössä=-1"));
    KirjausForm& f = avaa();
    f.TietoKenttä(0).setText(QStringLiteral("5"));
    f.TietoKenttä(1).setText(QStringLiteral("010311"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("10"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("-10"));
    ASSERT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=5")).toInt(), 2);
    EXPECT_EQ(f.Vientirivitaulukko().size(), 0u);
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.TietoKenttä(3).Text(), QStringLiteral("0,00"));
    EXPECT_EQ(c(f, "TilinNimiLabel").Caption(), QString()) << "no account is typed yet";
}

TEST_F(Kirjausruutu, JournalListWithVoucherTypesReadsBackOverTheEmptyTypes)
{
    kytkimet(0);
    kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1, Tositelajit_käytössä=-1"));
    for (const char* laji : {"N", "A", "M"})
        for (int n = 1; n <= 40; ++n)
            kanta.yritys.lisääTosite(QString::fromLatin1(laji), n, QDate(2011, 3, 1), QStringLiteral("t"),
                                     {{QStringLiteral("1910"), 10}, {QStringLiteral("3000"), -10}});
    kanta.sql(QStringLiteral("Update Vienti set Tositelaji=Null where Tositelaji='N'"));
    KirjausForm& f = avaa();
    f.TietoKenttä(5).setText(QStringLiteral("M"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("20"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("-20"));
    // The window stands on the saved voucher, among the named types: reading back passes the
    // smaller types and then the empty ones.
    ASSERT_FALSE(kanta.arvo(QStringLiteral("select Tositelaji from Vienti where Yksilöinti=(select max(Yksilöinti) from Vienti)"))
                     .toString()
                     .isEmpty());
    Päiväkirjalista& lista = f.päiväkirjalista();
    const QList<qint64> listassa = luettuKokonaan(lista);
    EXPECT_EQ(listassa, päiväkirjanJärjestys(QStringLiteral("v.Tositelaji, v.Tositenumero, v.Yksilöinti")));
    EXPECT_EQ(listassa.size(), 242);
}

TEST_F(Kirjausruutu, FieldsWhileTyping)
{
    kanta.sql(QStringLiteral("Update Parametrit set Mk_käytössä=-1, Euro_käytössä=-1"));
    kanta.sql(QStringLiteral("Update Tilit set Apu_hakukoodi='PANKKI' where Tilinro='1910'"));
    kanta.asetus(QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"), QStringLiteral("-1"));
    KirjausForm& f = avaa();

    // A search code becomes the account number; a heading's name is red and refused on leaving.
    f.TietoKenttä(2).setText(QStringLiteral("PANKKI"));
    EXPECT_EQ(f.TietoKenttä(2).Text(), QStringLiteral("1910"));
    EXPECT_EQ(c(f, "TilinNimiLabel").Caption(), QStringLiteral("Pankkitili"));
    EXPECT_NE(c(f, "TilinNimiLabel").ForeColor(), Punainen);
    f.TietoKenttä(2).setText(QStringLiteral("1000"));
    EXPECT_EQ(c(f, "TilinNimiLabel").ForeColor(), Punainen);
    static_cast<ui::Form&>(f).onLostFocus(f.TietoKenttä(2));
    EXPECT_EQ(c(f, "TilinNimiLabel").Caption(), QStringLiteral("Otsikkotilille ei voi kirjata"));
    EXPECT_EQ(f.FokusSiirtoKentästä, 3);
    EXPECT_EQ(f.FokusSiirtoKenttään, 2);
    f.FokusSiirtoKentästä = f.FokusSiirtoKenttään = -1;

    // Three debit rows of 10,00 marks; -30 marks balance them at -5,04 euros.
    for (int i = 0; i < 3; ++i) {
        f.TietoKenttä(2).setText(QStringLiteral("6800"));
        f.TietoKenttä(3).setText(QStringLiteral("10"));
        EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("1,68"));
        static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    }
    ASSERT_EQ(f.Tila.ViimeinenRivi(), 2);
    EXPECT_EQ(f.Vientirivitaulukko().size(), 3u);
    f.TietoKenttä(3).setText(QStringLiteral("-30"));
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("-5,04"));
    EXPECT_EQ(f.TietoKenttä(3).ForeColor(), Punainen);
    EXPECT_TRUE(f.TietoKenttä(3).FontBold());
    f.TietoKenttä(3).setText(QStringLiteral("-50"));
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("-8,41"));
    f.TietoKenttä(3).setText(QStringLiteral("5"));
    EXPECT_NE(f.TietoKenttä(3).ForeColor(), Punainen);
    EXPECT_FALSE(f.TietoKenttä(3).FontBold());

    // The balance line of the account typed counts the rows and the amount being typed.
    f.TietoKenttä(2).setText(QStringLiteral("6800"));
    f.TietoKenttä(14).setText(QStringLiteral("1"));
    EXPECT_EQ(c(f, "TilinSaldoCaption").Caption(),
              QStringLiteral("Tilin 6800 Toimistokulut saldo=0,00 mk (uusi=35,95 mk), 0,00 euro (uusi=6,04 euro)"));

    // A percentage of the euro difference (here -5,04).
    f.TietoKenttä(14).setText(QStringLiteral("-50%"));
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("-2,52"));

    // Esc in the number field does not close while the voucher has rows; in the type field it
    // does, once the user agrees to drop the rows.
    int16_t esc = 27;
    static_cast<ui::Form&>(f).onKeyPress(f.TietoKenttä(0), esc);
    EXPECT_TRUE(f.isLoaded());
    esc = 27;
    kanta.ui.answers = {ui::MessageResult::Yes};
    static_cast<ui::Form&>(f).onKeyPress(f.TietoKenttä(5), esc);
    EXPECT_FALSE(f.isLoaded());
}

// A date typed in full, "15.03.2011", lands as typed: the dots are taken, the four-digit year is
// kept to the end and the field holds the six-digit form of that day.
TEST_F(Kirjausruutu, ADateTypedWithItsFourDigitYearLandsAsTyped)
{
    KirjausForm& f = avaa();
    QApplication::setActiveWindow(f.window());
    f.TietoKenttä(1).SetFocus();
    QApplication::processEvents();
    f.TietoKenttä(1).setSelStart(0);
    f.TietoKenttä(1).setSelLength(int32_t(f.TietoKenttä(1).Text().size()));
    for (const QChar merkki : QStringLiteral("15.03.2011"))
        QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("150311"));
    EXPECT_NE(f.TietoKenttä(1).BackColor(), Punainen) << "the date is in the fiscal year 2011";
}

// Ctrl+A in an amount field selects the amount, and typing replaces it; a date typed with dots
// is taken as that date.
TEST_F(Kirjausruutu, CtrlASelectsTheAmountAndTypingReplacesIt)
{
    KirjausForm& f = avaa();
    QApplication::setActiveWindow(f.window());
    f.TietoKenttä(2).setText(QStringLiteral("1910"));
    f.TietoKenttä(14).setText(QStringLiteral("627,50"));
    f.TietoKenttä(14).SetFocus();
    QApplication::processEvents();
    f.TietoKenttä(14).setSelStart(int32_t(f.TietoKenttä(14).Text().size()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar merkki : QStringLiteral("500,00"))
        QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.TietoKenttä(14).Text(), QStringLiteral("500,00"));

    f.TietoKenttä(1).SetFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar merkki : QStringLiteral("5.3.2011"))
        QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("050311"));
    EXPECT_NE(f.TietoKenttä(1).BackColor(), Punainen);
}

TEST_F(Kirjausruutu, VoucherTypeProposesNumberAndDateAndJBeepsWithNothingSaved)
{
    kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=-1"));
    KirjausForm& f = avaa();
    EXPECT_EQ(f.Tila.EdellisenTositteenYksilöinti, 0);
    int16_t j = 'J';
    static_cast<ui::Form&>(f).onKeyPress(f.TietoKenttä(1), j);
    EXPECT_EQ(j, 0);
    EXPECT_EQ(kanta.ui.beeps, 1);

    kanta.yritys.lisääTosite(QStringLiteral("M"), 41, QDate(2011, 3, 15), QStringLiteral("a"),
                             {{QStringLiteral("1910"), 10}, {QStringLiteral("3000"), -10}});
    f.TietoKenttä(5).setText(QStringLiteral("M"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("42"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("150311"));
    EXPECT_EQ(c(f, "TositelajinNimiLabel").Caption(), QStringLiteral("Muistiotositteet"));
    f.TietoKenttä(5).setText(QStringLiteral("X"));
    EXPECT_TRUE(f.TietoKenttä(0).Text().isEmpty());
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("150311"));
}

// "J" continues the voucher saved last as it is stored now: the journal browser may have given it
// another number and date, or deleted it, since it was saved.
class Jatkotosite : public Kirjausruutu {
protected:
    // Voucher 1 of 31.3.2011 typed and saved: 6800 10,00 / 1910 -10,00; its key.
    qint64 tallennaTosite(KirjausForm& f)
    {
        kytkimet(0);
        kanta.sql(QStringLiteral("Update Parametrit set Euro_käytössä=-1"));
        f.TietoKenttä(0).setText(QStringLiteral("1"));
        f.TietoKenttä(1).setText(QStringLiteral("310311"));
        rivi(f, QStringLiteral("6800"), QStringLiteral("10"));
        rivi(f, QStringLiteral("1910"), QStringLiteral("-10"));
        return kanta.arvo(QStringLiteral("select max(Yksilöinti) from Tosite")).toLongLong();
    }
    void jatka(KirjausForm& f)
    {
        int16_t j = 'J';
        static_cast<ui::Form&>(f).onKeyPress(f.TietoKenttä(1), j);
    }
};

TEST_F(Jatkotosite, TheRowsTakeTheNumberAndDateTheStoredVoucherHasNow)
{
    KirjausForm& f = avaa();
    const qint64 tosite = tallennaTosite(f);
    // The browser renumbers it 7 and moves it to 1.4.2011, header and entries alike.
    kanta.sql(QStringLiteral("Update Tosite set Tositenumero=7, Pvm=#4/1/2011# where Yksilöinti=%1").arg(tosite));
    kanta.sql(QStringLiteral("Update Vienti set Tositenumero=7, Pvm=#4/1/2011# where Tositteen_yksilöinti=%1").arg(tosite));
    jatka(f);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("7"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("010411"));
    EXPECT_FALSE(f.TietoKenttä(0).Enabled());
    rivi(f, QStringLiteral("6800"), QStringLiteral("5"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("-5"));
    // One voucher, one number and one date (1.4.2011 is day 40634 of the stored dates): 10 + 5 on
    // 6800, -10 - 5 on 1910.
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tositenumero, Pvm, Tilinro, Vienti_euro from Vienti where Tositteen_yksilöinti=%1 "
                                         "order by Yksilöinti")
                              .arg(tosite)),
              (QList<QVariantList>{{7.0, 40634.0, QStringLiteral("6800"), 10.0},
                                   {7.0, 40634.0, QStringLiteral("1910"), -10.0},
                                   {7.0, 40634.0, QStringLiteral("6800"), 5.0},
                                   {7.0, 40634.0, QStringLiteral("1910"), -5.0}}));
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti where Tositenumero=1")).toInt(), 0);
}

TEST_F(Jatkotosite, AVoucherDeletedSinceItsSaveIsToldAndANewVoucherStarts)
{
    KirjausForm& f = avaa();
    const qint64 tosite = tallennaTosite(f);
    kanta.sql(QStringLiteral("Delete from Vienti where Tositteen_yksilöinti=%1").arg(tosite));
    kanta.sql(QStringLiteral("Delete from Tosite where Yksilöinti=%1").arg(tosite));
    kanta.viestit();
    jatka(f);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tositteen tietoja ei löydy jatkotositetta varten")});
    EXPECT_FALSE(f.Tila.Jatkotosite);
    EXPECT_FALSE(c(f, "JatkotositeEnabled").Visible());
    EXPECT_TRUE(f.TietoKenttä(0).Enabled());
    EXPECT_TRUE(f.TietoKenttä(1).Enabled());
    // The window goes on: a voucher typed now is saved with a header of its own.
    f.TietoKenttä(0).setText(QStringLiteral("2"));
    f.TietoKenttä(1).setText(QStringLiteral("310311"));
    rivi(f, QStringLiteral("6800"), QStringLiteral("5"));
    rivi(f, QStringLiteral("1910"), QStringLiteral("-5"));
    EXPECT_TRUE(kanta.viestit().isEmpty());
    EXPECT_EQ(kanta.rivit(QStringLiteral("select t.Tositenumero, count(*) from Tosite t join Vienti v on v.Tositteen_yksilöinti=t.Yksilöinti "
                                         "group by t.Tositenumero")),
              (QList<QVariantList>{{2.0, 2LL}}));
    // With the voucher gone nothing is left to continue: "J" beeps.
    const int äänet = kanta.ui.beeps;
    kanta.sql(QStringLiteral("Delete from Vienti"));
    kanta.sql(QStringLiteral("Delete from Tosite"));
    jatka(f);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tositteen tietoja ei löydy jatkotositetta varten")});
    jatka(f);
    EXPECT_EQ(kanta.ui.beeps, äänet + 1);
}

TEST_F(Kirjausruutu, KindBoxRefusesAnInvoiceOfTheOtherLedger)
{
    KirjausForm& f = avaa();
    f.TietoKenttä(2).setText(QStringLiteral("2870"));
    EXPECT_EQ(f.TilinSaldoreskontralaji, 1);
    f.TietoKenttä(12).setText(QStringLiteral("A1"));
    c(f, "SaldoreskontratyyppiCombo").setListIndex(1);
    EXPECT_TRUE(kanta.viestit().contains(QStringLiteral("Ostoreskontratilille ei voi kirjata MYYNTIlaskua")));
    EXPECT_EQ(c(f, "SaldoreskontratyyppiCombo").ListIndex(), 0);
    EXPECT_TRUE(f.TietoKenttä(12).Text().isEmpty());
    c(f, "SaldoreskontratyyppiCombo").setListIndex(4);
    EXPECT_TRUE(c(f, "Selauslabel", 6).Enabled());
    c(f, "SaldoreskontratyyppiCombo").setListIndex(2);
    EXPECT_FALSE(c(f, "Selauslabel", 6).Enabled());
}

TEST_F(Kirjausruutu, ClosingWritesTheTimeLogAndTheSettingsAndDropsAnUnsavedVoucher)
{
    kanta.asetus(QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"), QStringLiteral("-1"));
    KirjausForm& f = avaa();
    for (const char* numero : {"15", "16"}) {
        f.TietoKenttä(0).setText(QString::fromLatin1(numero));
        rivi(f, QStringLiteral("1910"), QStringLiteral("10"));
        rivi(f, QStringLiteral("3000"), QStringLiteral("-10"));
    }
    rivi(f, QStringLiteral("1910"), QStringLiteral("5"));
    const QVariant vientejä = kanta.arvo(QStringLiteral("select count(*) from Vienti"));
    // A voucher with a row typed is dropped only after a question whose default is "Ei".
    kanta.viestit();
    EXPECT_FALSE(f.Unload());
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Tosite on kesken, eikä sitä ole tallennettu.\r\n"
                                                     "Suljetaanko kirjausruutu ja hylätään kesken oleva tosite?"));
    EXPECT_EQ(kanta.ui.shown[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(kanta.ui.shown[0].defaultButton, 1) << "Ei is the default";
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Tila.rivit.size(), 1);
    kanta.ui.answers = {ui::MessageResult::Yes};
    EXPECT_TRUE(f.Unload());
    EXPECT_EQ(kanta.arvo(QStringLiteral("select count(*) from Vienti")), vientejä);
    const QList<QVariantList> loki = kanta.rivit(
        QStringLiteral("select Toiminto, Toimintanimi, Tositelkm, Vientilkm, Selitystekstiä from Aikaseuranta"));
    ASSERT_EQ(loki.size(), 1);
    EXPECT_EQ(loki[0][0].toInt(), 2);
    EXPECT_EQ(loki[0][1].toString(), QStringLiteral("Tositteiden talletus"));
    EXPECT_EQ(loki[0][2].toInt(), 2);
    EXPECT_EQ(loki[0][3].toInt(), 4);
    EXPECT_EQ(loki[0][4].toString(), QStringLiteral("Tosnrot=15-16"));
    const QString memo = kanta.arvo(QStringLiteral("select ParametriMemo from Parametrit")).toString();
    EXPECT_TRUE(memo.contains(QStringLiteral("[KreditSummatPunaisella=\"-1\"]"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("[EhdotaEdellistäTositeselitystä=\" 0\"]"))) << memo.toStdString();
}

class Kohdistus : public Kirjausruutu {
protected:
    void SetUp() override
    {
        Kirjausruutu::SetUp();
        kanta.sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
        lasku = kanta.lasku(QStringLiteral("1700"), QStringLiteral("A1"), 100, 1);
    }
    // Opens the allocation for a sales payment of the euro amount; the user takes the row shown.
    qint64 kohdista(const QString& euro, const QString& asnro, int* valittuRivi = nullptr)
    {
        kanta.ui.modalActions.push_back([valittuRivi](QWidget&) {
            SaldoreskontraForm& s = ui::forms().instance<SaldoreskontraForm>();
            if (valittuRivi)
                *valittuRivi = s.vsFlexGrid1().currentRow();
            s.control(QStringLiteral("Ok"))->Click();
        });
        QString tilinro = QStringLiteral("1700");
        QString a = asnro;
        int16_t laji = 1;
        double mk = 0;
        double e = euro.toDouble();
        return ui::forms().instance<SaldoreskontraForm>().Saldoreskontrakohdistus(tilinro, a, laji, mk, e);
    }
    qint64 lasku = 0;
};

TEST_F(Kohdistus, PreselectsTheInvoiceByItsOpenAmountThenByItsAmount)
{
    int rivi = -1;
    EXPECT_EQ(kohdista(QStringLiteral("-100"), QStringLiteral("A1"), &rivi), lasku);
    EXPECT_EQ(rivi, 1);
    kanta.sql(QStringLiteral("Update Vienti set Saldoreskontra_suoritettu_euro=-40 where Yksilöinti=%1").arg(lasku));
    EXPECT_EQ(kohdista(QStringLiteral("-60"), QString(), &rivi), lasku);
    EXPECT_EQ(rivi, 1);
}

TEST_F(Kohdistus, ThePaymentRowDescribesTheChosenInvoice)
{
    KirjausForm& f = avaa();
    f.TietoKenttä(2).setText(QStringLiteral("1700"));
    c(f, "SaldoreskontratyyppiCombo").setListIndex(3);
    f.TietoKenttä(14).setText(QStringLiteral("-100"));
    kanta.ui.modalActions.push_back([](QWidget&) {
        ui::forms().instance<SaldoreskontraForm>().control(QStringLiteral("Ok"))->Click();
    });
    f.Saldoreskontrakohdistus(0);
    EXPECT_EQ(f.Tila.KohdistettavaVienti, lasku);
    EXPECT_EQ(f.TietoKenttä(12).Text(), QStringLiteral("A1"));
    const QString alku = QStringLiteral("Tos 100, ") + PvmNäytölle(QDate(2011, 3, 1)) + QStringLiteral(", , lasku 100,00 euro");
    EXPECT_EQ(c(f, "SaldoreskontravastavientiLabel").Caption(), alku);

    kanta.sql(QStringLiteral("Update Vienti set Saldoreskontra_suoritettu_euro=-40 where Yksilöinti=%1").arg(lasku));
    f.TietoKenttä(14).setText(QStringLiteral("-30"));
    EXPECT_EQ(c(f, "SaldoreskontravastavientiLabel").Caption(),
              alku + QStringLiteral(", suoritettu -40,00 euro, suoritetaan -30,00 euro, avoimeksi jää 30,00 euro"));
    EXPECT_EQ(c(f, "Huomautusteksti").Caption(), QStringLiteral("Osasuoritus"));
}

// The company processes in euros; the invoice is 100,00 euros, 594,57 marks (100 x 5,94573).
class Suoritus : public Kohdistus {
protected:
    // A sales payment row of the euros on 1700, allocated in the window: the user takes the row the
    // window stands on, after ticking the paid invoices in when asked.
    KirjausForm& suoritus(const QString& euro, bool loppuunsuoritetut = false)
    {
        KirjausForm& f = avaa();
        f.TietoKenttä(0).setText(QStringLiteral("5"));
        f.TietoKenttä(1).setText(QStringLiteral("150311"));
        f.TietoKenttä(2).setText(QStringLiteral("1700"));
        c(f, "SaldoreskontratyyppiCombo").setListIndex(3);
        f.TietoKenttä(14).setText(euro);
        kanta.ui.modalActions.push_back([loppuunsuoritetut](QWidget&) {
            SaldoreskontraForm& s = ui::forms().instance<SaldoreskontraForm>();
            if (loppuunsuoritetut) {
                s.control(QStringLiteral("SaldoreskontraCheck"))->Click();
                s.vsFlexGrid1().setCurrentCell(1, 1);
            }
            s.control(QStringLiteral("Ok"))->Click();
        });
        f.Saldoreskontrakohdistus(0);
        EXPECT_EQ(f.Tila.KohdistettavaVienti, lasku);
        return f;
    }
    void ok(KirjausForm& f) { static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click(); }
    // The invoice's state and paid sums in euros and marks.
    QVariantList laskunTila()
    {
        return kanta.rivit(QStringLiteral("select Saldoreskontratila, Saldoreskontra_suoritettu_euro, Saldoreskontra_suoritettu_mk "
                                          "from Vienti where Yksilöinti=%1")
                               .arg(lasku))
            .value(0);
    }
};

TEST_F(Suoritus, AnAllocationStaysOnTheAccountItWasMadeOn)
{
    KirjausForm& f = suoritus(QStringLiteral("-100"));
    for (const char* tili : {"6800", "1910"}) {
        f.TietoKenttä(2).setText(QString::fromLatin1(tili));
        kanta.viestit();
        ok(f);
        EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Suoritus on kohdistettu tilin 1700 laskulle, eikä sen tiliä voi "
                                                              "muuttaa ==> palauta tilinumero tai poista kohdistus (T)")})
            << tili;
        EXPECT_TRUE(f.Tila.rivit.isEmpty()) << tili;
    }
    EXPECT_EQ(laskunTila(), (QVariantList{1, 0.0, 0.0}));
    // Back on 1700 the payment goes through and pays the invoice in full.
    f.TietoKenttä(2).setText(QStringLiteral("1700"));
    ok(f);
    rivi(f, QStringLiteral("1910"), QStringLiteral("100"));
    EXPECT_EQ(laskunTila(), (QVariantList{2, -100.0, -594.57}));
    EXPECT_EQ(kanta.rivit(QStringLiteral("select Tilinro, Saldoreskontratyyppi, Saldoreskontratos_yksilöinti from Vienti "
                                         "where Tositenumero=5 and Saldoreskontratyyppi=3")),
              (QList<QVariantList>{{QStringLiteral("1700"), 3, lasku}}));
}

// A second payment of 100,00 on the invoice of 100,00 paid already: -200,00 paid, -100,00 left
// open, so the invoice is open again with its overpayment; the marks add up, -594,57 twice.
TEST_F(Suoritus, ASecondPaymentOnAPaidInvoiceOpensItAgain)
{
    kanta.sql(QStringLiteral("Update Vienti set Saldoreskontratila=2, Saldoreskontra_suoritettu_euro=-100, "
                             "Saldoreskontra_suoritettu_mk=-594.57 where Yksilöinti=%1")
                  .arg(lasku));
    KirjausForm& f = suoritus(QStringLiteral("-100"), true);
    EXPECT_EQ(f.TietoKenttä(3).Text(), QStringLiteral("-594,57"));
    ok(f);
    rivi(f, QStringLiteral("1910"), QStringLiteral("100"));
    EXPECT_EQ(laskunTila(), (QVariantList{1, -200.0, -1189.14}));
    // Open, it is listed again without the paid ones, by its open amount -100,00.
    int valittu = -1;
    EXPECT_EQ(kohdista(QStringLiteral("100"), QStringLiteral("A1"), &valittu), lasku);
    EXPECT_EQ(valittu, 1);
}

TEST_F(Kohdistus, AnEmptyPartyListsAllPaidOnlyWhenTickedAndAQuoteFindsNothing)
{
    kanta.sql(QStringLiteral("Insert into Saldoreskontra (Asnro, Yritys) values ('B2', 'Toinen Oy')"));
    const qint64 toinen = kanta.lasku(QStringLiteral("1700"), QStringLiteral("B2"), 50, 1);
    kanta.sql(QStringLiteral("Update Vienti set Saldoreskontratila=2 where Yksilöinti=%1").arg(toinen));
    SaldoreskontraForm& s = ui::forms().instance<SaldoreskontraForm>();
    auto rivejä = [&](const QString& asnro, bool loppuun) {
        int rivit = 0;
        kanta.ui.modalActions.push_back([&, loppuun](QWidget&) {
            if (loppuun)
                s.control(QStringLiteral("SaldoreskontraCheck"))->Click();
            grid::FlexGrid& g = s.vsFlexGrid1();
            for (int r = 1; r < g.Rows(); ++r)
                rivit += g.isSubtotalRow(r) ? 0 : 1;
            // The total row holds no entry: Ok on it gives -1.
            g.setCurrentCell(g.Rows() - 1, 1);
            s.control(QStringLiteral("Ok"))->Click();
        });
        QString tilinro = QStringLiteral("1700");
        QString a = asnro;
        int16_t laji = 1;
        double mk = 0;
        double euro = -10;
        const qint64 tulos = s.Saldoreskontrakohdistus(tilinro, a, laji, mk, euro);
        EXPECT_EQ(tulos, rivit > 0 ? -1 : 0) << asnro.toStdString();
        return rivit;
    };
    EXPECT_EQ(rivejä(QString(), false), 1);
    EXPECT_EQ(rivejä(QString(), true), 2);
    EXPECT_EQ(rivejä(QStringLiteral("x'y"), true), 0);
}

// The party filter takes what a party number may hold: letters (in upper case) and digits, four.
TEST_F(Kohdistus, ThePartyFilterTakesLettersAndDigits)
{
    QList<int16_t> päästetyt;
    kanta.ui.modalActions.push_back([&päästetyt](QWidget&) {
        SaldoreskontraForm& s = ui::forms().instance<SaldoreskontraForm>();
        ui::Control& suodatin = *s.control(QStringLiteral("TietoKenttä"), 0);
        suodatin.setText(QString());
        for (char merkki : {'a', '1'}) {
            int16_t näppäin = merkki;
            static_cast<ui::Form&>(s).onKeyPress(suodatin, näppäin);
            päästetyt << näppäin;
        }
        s.control(QStringLiteral("Sulje"))->Click();
    });
    kanta.viestit();
    QString tilinro = QStringLiteral("1700");
    QString asnro;
    int16_t laji = 1;
    double mk = 0;
    double euro = -100;
    EXPECT_EQ(ui::forms().instance<SaldoreskontraForm>().Saldoreskontrakohdistus(tilinro, asnro, laji, mk, euro), 0);
    EXPECT_EQ(päästetyt, (QList<int16_t>{'A', '1'}));
    EXPECT_TRUE(kanta.viestit().isEmpty());
}

}  // namespace
}  // namespace zelvo
