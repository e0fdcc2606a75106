// Comparison periods on the test company: the currency conversion, saving and reading the sums
// back (keys with an apostrophe too), a refused write keeping the old sums, and the window's
// opening, missing period, heading rows and delete.

#include "Parametrikanta.h"

#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "parameters/VertailukaudetFormi.h"
#include "parameters/vertailusummat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QFont>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Parametrikanta;

QVariant Arvo(const QString& lause)
{
    auto rivi = Tietokanta->openRecordset(lause, jet::RecordsetType::Dynaset);
    return rivi && rivi->hasCurrentRecord() ? KenttäArvo(rivi->value(0).value_or(QVariant())) : QVariant();
}

int Rivi(const grid::GridArray& rivit, const QString& tilinro)
{
    for (size_t i = 0; i < rivit.size(); ++i)
        if (rivit[i][VsTilinro] == tilinro)
            return int(i);
    return -1;
}

VertailukaudetFormi& Ikkuna()
{
    return ui::forms().instance<VertailukaudetFormi>();
}

enum class Lopetus { Enter, Tab, Napsautus, Talleta };

// The window open on a new period keyed "B", active, as the user finds it.
VertailukaudetFormi& UusiKausiAuki()
{
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    VertailukaudetFormi& f = Ikkuna();
    QApplication::setActiveWindow(f.window());
    (void)QTest::qWaitForWindowActive(f.window(), 1000);
    f.Tietokenttä(0).SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ShiftModifier);
    return f;
}

// Types the sum key by key into the account's euro cell and leaves the cell as told.
void SummaKirjoita(VertailukaudetFormi& f, const QString& tilinro, const QString& summa, Lopetus loppu)
{
    grid::DataGrid& ruudukko = f.VertailusummatGrid();
    ruudukko.setFocus();
    ruudukko.setCurrentCell(Rivi(f.Vertailusummat, tilinro), VsEuro);
    QCoreApplication::processEvents();
    for (const QChar merkki : summa)
        QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    switch (loppu) {
    case Lopetus::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case Lopetus::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
    case Lopetus::Napsautus:
        QTest::mouseClick(ruudukko.viewport(), Qt::LeftButton, {},
                          ruudukko.visualRect(ruudukko.viewIndex(Rivi(f.Vertailusummat, QStringLiteral("3000")), VsTilinNimi)).center());
        break;
    case Lopetus::Talleta: break;
    }
    QCoreApplication::processEvents();
}

void TalletaNapsauta(VertailukaudetFormi& f)
{
    QTest::mouseClick(f.c(QStringLiteral("Talleta")).widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A typed sum is read as the amount fields read it and written back as money, the other currency
// worked out from it; a sum that is no amount of cents stays as typed, the other one untouched.
TEST(Vertailukaudet, SumIsConvertedToTheOtherCurrency)
{
    const struct {
        int sarake;
        const char* teksti;
        const char* näkyy;  // the typed cell afterwards
        int muu;
        const char* tulos;
        bool luettu;
    } tapaukset[] = {
        {VsMk, "100", "100,00", VsEuro, "16,82", true},     {VsEuro, "100", "100,00", VsMk, "594,57", true},
        {VsMk, "-5,95", "-5,95", VsEuro, "-1,00", true},    {VsEuro, "2.5", "2,50", VsMk, "14,86", true},
        {VsEuro, "12,345", "12,345", VsMk, "7,00", false}, {VsEuro, "10.000", "10.000", VsMk, "7,00", false},
    };
    for (const auto& t : tapaukset) {
        std::vector<QString> rivi{QStringLiteral("-1"), QStringLiteral("3000"), QStringLiteral("Myynti")};
        rivi.resize(VsSarakkeita);
        rivi[size_t(t.muu)] = QStringLiteral("7,00");
        rivi[size_t(t.sarake)] = QString::fromUtf8(t.teksti);
        const QString virhe = VertailusummaMuunna(rivi, t.sarake);
        EXPECT_EQ(virhe.isEmpty(), t.luettu) << t.teksti;
        EXPECT_EQ(rivi[size_t(t.sarake)], QString::fromUtf8(t.näkyy)) << t.teksti;
        EXPECT_EQ(rivi[size_t(t.muu)], QString::fromUtf8(t.tulos)) << t.teksti;
    }
}

TEST(Vertailukaudet, SavedSumsReadBackAndRowsWithoutMarksAreNotStored)
{
    Parametrikanta kanta;
    const QString kausi = QStringLiteral("B'1");
    grid::GridArray rivit = VertailusummatLue(kausi);
    ASSERT_EQ(rivit.size(), 13u);
    EXPECT_EQ(rivit[0][VsTilinNimi], QStringLiteral("VASTAAVAA"));
    rivit[size_t(Rivi(rivit, QStringLiteral("3000")))][VsMk] = QStringLiteral("594,57");
    rivit[size_t(Rivi(rivit, QStringLiteral("3000")))][VsEuro] = QStringLiteral("100,00");
    rivit[size_t(Rivi(rivit, QStringLiteral("4000")))][VsEuro] = QStringLiteral("50,00");  // no marks: not stored
    ASSERT_TRUE(VertailukausiTalleta(kausi, QStringLiteral("Budjetti"), rivit));

    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat where Vertailukausi='B''1'")).toInt(), 1);
    EXPECT_EQ(Arvo(QStringLiteral("Select Nimitys from Vertailukausi where Vertailukausi='B''1'")).toString(), QStringLiteral("Budjetti"));
    EXPECT_EQ(VertailukaudetLuettelo(), QStringList{QStringLiteral("B'1, Budjetti")});
    const grid::GridArray luetut = VertailusummatLue(kausi);
    const int myynti = Rivi(luetut, QStringLiteral("3000"));
    EXPECT_EQ(luetut[size_t(myynti)][VsMk], QStringLiteral("594,57"));
    EXPECT_EQ(luetut[size_t(myynti)][VsEuro], QStringLiteral("100,00"));
    EXPECT_TRUE(luetut[size_t(Rivi(luetut, QStringLiteral("4000")))][VsEuro].isEmpty());

    // The same name leaves the period record untouched; the sums are rewritten as a whole.
    EXPECT_TRUE(Arvo(QStringLiteral("Select Muutospvm from Vertailukausi")).toString().isEmpty());
    grid::GridArray toiset = luetut;
    toiset[size_t(myynti)][VsMk] = QString();
    toiset[size_t(Rivi(toiset, QStringLiteral("6800")))][VsMk] = QStringLiteral("10");
    ASSERT_TRUE(VertailukausiTalleta(kausi, QStringLiteral("Budjetti"), toiset));
    EXPECT_TRUE(Arvo(QStringLiteral("Select Muutospvm from Vertailukausi")).toString().isEmpty());
    EXPECT_EQ(Arvo(QStringLiteral("Select Tilinro from Vertailusummat")).toString(), QStringLiteral("6800"));
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat")).toInt(), 1);
    ASSERT_TRUE(VertailukausiTalleta(kausi, QStringLiteral("Budjetti 2"), toiset));
    EXPECT_FALSE(Arvo(QStringLiteral("Select Muutospvm from Vertailukausi")).toString().isEmpty());

    ASSERT_TRUE(VertailukausiPoista(kausi));
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailukausi")).toInt(), 0);
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat")).toInt(), 0);
}

TEST(Vertailukaudet, RefusedWriteKeepsTheOldSums)
{
    Parametrikanta kanta;
    grid::GridArray rivit = VertailusummatLue(QStringLiteral("B1"));
    rivit[size_t(Rivi(rivit, QStringLiteral("3000")))][VsMk] = QStringLiteral("100");
    ASSERT_TRUE(VertailukausiTalleta(QStringLiteral("B1"), QStringLiteral("Budjetti"), rivit));
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "CREATE TRIGGER Lukitus BEFORE INSERT ON Vertailusummat WHEN NEW.Tilinro='6800' "
                           "BEGIN SELECT RAISE(ABORT, 'lukittu'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    rivit[size_t(Rivi(rivit, QStringLiteral("3000")))][VsMk] = QStringLiteral("200");
    rivit[size_t(Rivi(rivit, QStringLiteral("6800")))][VsMk] = QStringLiteral("300");
    EXPECT_FALSE(VertailukausiTalleta(QStringLiteral("B1"), QStringLiteral("Uusi nimi"), rivit));
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TRIGGER Lukitus", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat")).toInt(), 1);
    EXPECT_DOUBLE_EQ(Arvo(QStringLiteral("Select Mk_summa from Vertailusummat")).toDouble(), 100);
    EXPECT_EQ(Arvo(QStringLiteral("Select Nimitys from Vertailukausi")).toString(), QStringLiteral("Budjetti"));
    EXPECT_FALSE(kanta.viestit().isEmpty());  // the refusal was told
}

TEST(Vertailukaudet, WindowOpensOnTheFirstPeriodAndAMissingPeriodCannotBeOverwritten)
{
    Parametrikanta kanta;
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    VertailukaudetFormi& f = Ikkuna();
    EXPECT_EQ(f.Tietokenttä(0).Text(), QString());
    EXPECT_EQ(f.Tietokenttä(1).Text(), QStringLiteral("Uusi vertailukausi"));
    EXPECT_FALSE(f.c(QStringLiteral("Poista")).Enabled());
    f.c(QStringLiteral("Talleta")).Click();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Vertailukauden nimeä ei ole määritelty")});
    f.Unload();

    grid::GridArray rivit = VertailusummatLue(QStringLiteral("A"));
    rivit[size_t(Rivi(rivit, QStringLiteral("3000")))][VsMk] = QStringLiteral("100");
    VertailusummaMuunna(rivit[size_t(Rivi(rivit, QStringLiteral("3000")))], VsMk);
    ASSERT_TRUE(VertailukausiTalleta(QStringLiteral("A"), QStringLiteral("Eka"), rivit));
    ASSERT_TRUE(VertailukausiTalleta(QStringLiteral("B"), QStringLiteral("Toka"), rivit));
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    EXPECT_EQ(f.Tietokenttä(0).Text(), QStringLiteral("A"));
    EXPECT_EQ(f.Tietokenttä(1).Text(), QStringLiteral("Eka"));
    EXPECT_TRUE(f.c(QStringLiteral("Poista")).Enabled());
    EXPECT_EQ(f.Vertailusummat[size_t(Rivi(f.Vertailusummat, QStringLiteral("3000")))][VsEuro], QStringLiteral("16,82"));
    EXPECT_TRUE(f.VertailusummatGrid().isColumnHidden(VsMk));  // euros only, the marks still kept

    // Another window removed period A meanwhile: choosing it names no period, and a save writes nothing.
    kanta.sql(QStringLiteral("Delete from Vertailukausi where Vertailukausi='A'"));
    f.c(QStringLiteral("VertailukausiCombo")).setListIndex(2);
    f.c(QStringLiteral("VertailukausiCombo")).setListIndex(1);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Vertailukautta ei löydy")});
    EXPECT_TRUE(f.Tietokenttä(0).Text().isEmpty());
    f.c(QStringLiteral("Talleta")).Click();
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Vertailukauden nimeä ei ole määritelty")});
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat where Vertailukausi='A'")).toInt(), 1);

    // Deleting B removes it with its sums and closes the window.
    f.c(QStringLiteral("VertailukausiCombo")).setListIndex(2);
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    f.c(QStringLiteral("Poista")).Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat where Vertailukausi='B'")).toInt(), 0);
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailukausi where Vertailukausi='B'")).toInt(), 0);
}

// A typed change holds up the closing of every window (the program's quit and restart) with a
// question; the window as it was shown closes without one.
TEST(Vertailukaudet, ATypedChangeAsksBeforeTheWindowsAreClosed)
{
    Parametrikanta kanta;
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    VertailukaudetFormi& f = Ikkuna();
    kanta.viestit();
    EXPECT_EQ(KaikkiRuudutSulje(), -1);
    EXPECT_TRUE(kanta.viestit().isEmpty());
    EXPECT_FALSE(f.isLoaded());

    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    QWidget* nimi = f.Tietokenttä(1).widget();
    nimi->setFocus();
    QTest::keyClick(nimi, Qt::Key_X);
    kanta.sulkeminenKysyyEnnenHylkäystä(f);
    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailukausi")).toInt(), 0);
}

TEST(Vertailukaudet, SumsShowTheirCurrencyAndHeadingRowsTheChartsLook)
{
    Parametrikanta kanta;
    grid::GridArray rivit = VertailusummatLue(QStringLiteral("A"));
    std::vector<QString>& myynti = rivit[size_t(Rivi(rivit, QStringLiteral("3000")))];
    myynti[VsMk] = QStringLiteral("1 234,5");
    VertailusummaMuunna(myynti, VsMk);  // 1234.50 / 5.94573 = 207.63
    ASSERT_TRUE(VertailukausiTalleta(QStringLiteral("A"), QStringLiteral("Eka"), rivit));
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    grid::DataGrid& ruudukko = Ikkuna().VertailusummatGrid();
    const auto näkyy = [&ruudukko](int rivi, int sarake) {
        return ruudukko.shownText(ruudukko.model()->index(rivi, sarake));
    };
    const int r = Rivi(Ikkuna().Vertailusummat, QStringLiteral("3000"));
    EXPECT_EQ(näkyy(r, VsMk), QStringLiteral("1234,50 mk"));
    EXPECT_EQ(näkyy(r, VsEuro), QStringLiteral("207,63 euro"));
    EXPECT_EQ(näkyy(Rivi(Ikkuna().Vertailusummat, QStringLiteral("1910")), VsEuro), QString());  // no sum

    // VASTAAVAA is a heading: its number drawn in its background, its name in bold.
    const QModelIndex numero = ruudukko.model()->index(Rivi(Ikkuna().Vertailusummat, QStringLiteral("1000")), VsTilinro);
    EXPECT_EQ(numero.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));  // on the grid's white
    EXPECT_TRUE(numero.siblingAtColumn(VsTilinNimi).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(ruudukko.model()->index(r, VsTilinNimi).data(Qt::FontRole).value<QFont>().bold());
}

TEST(Vertailukaudet, HeadingRowsArePassedByAtBothEnds)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Tyyppi=1 where Tilinro='6800'"));
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    VertailukaudetFormi& f = Ikkuna();
    grid::DataGrid& ruudukko = f.VertailusummatGrid();
    const int viimeinen = int(f.Vertailusummat.size()) - 1;
    ruudukko.setCol(VsMk);
    ruudukko.setBookmarkRow(2);
    ruudukko.setBookmarkRow(0);  // up onto the heading of row 0: on to row 1
    EXPECT_EQ(ruudukko.row(), 1);
    ruudukko.setBookmarkRow(viimeinen - 1);
    ruudukko.setBookmarkRow(viimeinen);  // down onto the heading of the last row: back to the row above
    EXPECT_EQ(ruudukko.row(), viimeinen - 1);
    ruudukko.setBookmarkRow(3);
    ruudukko.setBookmarkRow(4);  // a heading amid the chart: passed downwards
    EXPECT_EQ(ruudukko.row(), 5);

    // A sum typed in the grid is converted into the other currency.
    f.Vertailusummat[5][VsEuro] = QStringLiteral("100");
    emit ruudukko.afterColUpdate(VsEuro);
    EXPECT_EQ(f.Vertailusummat[5][VsMk], QStringLiteral("594,57"));
    // Enter moves down, and stays on the last row there.
    int16_t enter = 13;
    int16_t vaihto = 0;
    static_cast<ui::Form&>(f).onKeyDown(*f.control(QStringLiteral("VertailusummatGrid")), enter, vaihto);
    EXPECT_EQ(ruudukko.row(), 6);
    EXPECT_EQ(enter, 0);
    ruudukko.setBookmarkRow(viimeinen - 1);
    enter = 13;
    static_cast<ui::Form&>(f).onKeyDown(*f.control(QStringLiteral("VertailusummatGrid")), enter, vaihto);
    EXPECT_EQ(ruudukko.row(), viimeinen - 1);  // the last row is a heading: nowhere further to go
}

// Sums typed into the grid key by key, each cell left another way: Enter, Tab, a click on another
// cell, or Talleta pressed straight from the open cell. Every sum shown is stored as typed, its
// first key too, with its marks worked out by hand at 5,94573 marks to the euro.
TEST(Vertailukaudet, EverySumTypedIntoTheGridIsStoredAsTyped)
{
    Parametrikanta kanta;
    VertailukaudetFormi& f = UusiKausiAuki();
    const struct {
        const char* tilinro;
        const char* kirjoitettu;
        Lopetus loppu;
        double euro;
        double mk;
    } tapaukset[] = {
        {"3000", "1234,56", Lopetus::Enter, 1234.56, 7340.36},  // 7340,3604
        {"4000", "500", Lopetus::Tab, 500, 2972.87},            // 2972,865: the half up
        {"6800", "2.5", Lopetus::Napsautus, 2.5, 14.86},        // 14,864325
        {"1910", "99", Lopetus::Talleta, 99, 588.63},           // 588,62727
    };
    for (const auto& t : tapaukset)
        SummaKirjoita(f, QString::fromLatin1(t.tilinro), QString::fromLatin1(t.kirjoitettu), t.loppu);
    TalletaNapsauta(f);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(kanta.viestit().isEmpty());

    EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat where Vertailukausi='B'")).toInt(), 4);
    for (const auto& t : tapaukset) {
        const QString ehto = QStringLiteral(" from Vertailusummat where Vertailukausi='B' and Tilinro='%1'").arg(QString::fromLatin1(t.tilinro));
        EXPECT_DOUBLE_EQ(Arvo(QStringLiteral("Select Euro_summa") + ehto).toDouble(), t.euro) << t.kirjoitettu;
        EXPECT_DOUBLE_EQ(Arvo(QStringLiteral("Select Mk_summa") + ehto).toDouble(), t.mk) << t.kirjoitettu;
    }
}

// A sum that is no amount of cents is refused in a box, as the voucher window's amount fields
// refuse it, however the cell is left, and its cell shows its earlier sum again: what the grid
// shows is what Talleta stores (7 euros, 7 x 5,94573 = 41,62011 marks), never a cut reading of
// what was typed.
TEST(Vertailukaudet, ASumThatIsNoAmountOfCentsIsRefusedAndTheEarlierSumShown)
{
    Parametrikanta kanta;
    for (const char* kirjoitettu : {"12,345", "1.234,56", "10.000"}) {
        for (const Lopetus loppu : {Lopetus::Enter, Lopetus::Tab, Lopetus::Napsautus, Lopetus::Talleta}) {
            SCOPED_TRACE(std::string(kirjoitettu) + " / " + std::to_string(int(loppu)));
            kanta.sql(QStringLiteral("Delete from Vertailusummat"));
            kanta.sql(QStringLiteral("Delete from Vertailukausi"));
            VertailukaudetFormi& f = UusiKausiAuki();
            SummaKirjoita(f, QStringLiteral("4000"), QStringLiteral("7"), Lopetus::Enter);
            kanta.viestit();
            SummaKirjoita(f, QStringLiteral("4000"), QString::fromLatin1(kirjoitettu), loppu);
            if (loppu != Lopetus::Talleta) {
                grid::DataGrid& ruudukko = f.VertailusummatGrid();
                const int r = Rivi(f.Vertailusummat, QStringLiteral("4000"));
                EXPECT_EQ(ruudukko.shownText(ruudukko.model()->index(r, VsEuro)), QStringLiteral("7,00 euro"));
                EXPECT_EQ(ruudukko.shownText(ruudukko.model()->index(r, VsMk)), QStringLiteral("41,62 mk"));
            }
            // Talleta pressed straight from the open cell closes the cell first.
            TalletaNapsauta(f);
            const QStringList viestit = kanta.viestit();
            EXPECT_TRUE(viestit.size() == 1 && viestit.front().contains(QStringLiteral("desimaalia")))
                << viestit.join(u'|').toStdString();
            EXPECT_FALSE(f.isLoaded());
            EXPECT_EQ(Arvo(QStringLiteral("Select count(*) from Vertailusummat where Vertailukausi='B'")).toInt(), 1);
            EXPECT_DOUBLE_EQ(Arvo(QStringLiteral("Select Euro_summa from Vertailusummat where Tilinro='4000'")).toDouble(), 7);
            EXPECT_DOUBLE_EQ(Arvo(QStringLiteral("Select Mk_summa from Vertailusummat where Tilinro='4000'")).toDouble(), 41.62);
        }
    }
}

TEST(Vertailukaudet, CompanyWithoutAccountsCannotOpenTheWindow)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Delete from Tilit"));
    IkkunaAvaa(QStringLiteral("VertailukaudetFormi.Aloitus"));
    EXPECT_FALSE(Ikkuna().isLoaded());
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Yhtään tiliä ei ole avattu, vertailusummia ei voi syöttää")});
}

}  // namespace
}  // namespace zelvo
