// The opening balances on the test company: the conversion and the year balances of a typed
// amount, the entries counted in the year's sums, the write of a row when it is left, the heading
// rows, the marks kept while hidden, and the recompute of every year balance.

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include "session/sovellustoiminto.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/AlkusaldojenSyotto.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/alkusaldot.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace zelvo {
namespace {

// Opens the test company for one test and closes it afterwards. The hooks are installed once the
// company is open, and each test creates its own object, so changes to accounts and entries are
// made through it before or after the window opens, as the case needs.
class Alkusaldokanta {
public:
    Alkusaldokanta()
    {
        yritys.ohjelmalleAvaa();
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
    }
    ~Alkusaldokanta()
    {
        // The windows go first, while the database they work on is still open.
        ui::forms().reset();
        yritys.ohjelmaltaSulje();
    }
    // A failing statement is recorded with its text, but the test goes on.
    void sql(const QString& lause) { EXPECT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }
    // Reads the field afresh from the database, so it shows what has been stored and not what the
    // window holds. The result is -1 when the account has no row; none of the tests expects that
    // value, so a wrong account number cannot pass unnoticed.
    double arvo(const QString& tilinro, const QString& kenttä)
    {
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Tilit where Tilinro='%2'").arg(kenttä, tilinro),
                                              jet::RecordsetType::Dynaset);
        return rivi && rivi->hasCurrentRecord() ? KenttäArvo(rivi->value(0).value_or(QVariant())).toDouble() : -1;
    }
    // An entry of the account straight into Vienti.
    void vienti(const QString& tilinro, double euro, double mk, int tyyppi, int tositenumero)
    {
        // Adds only the entry: the year balances in Tilit stay as they were until a row is written
        // or the sums are recomputed. The %1 form of arg writes doubles with a decimal point
        // whatever the locale, as SQL needs.
        sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Vienti_mk, Viennin_tyyppi, Tositenumero) "
                           "values ('%1', %2, %3, %4, %5)")
                .arg(tilinro)
                .arg(euro)
                .arg(mk)
                .arg(tyyppi)
                .arg(tositenumero));
    }

    // Declared before the company, so it is there to take messages while the company is set up and
    // is destroyed after it.
    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

// Finds the row by account number, since the position depends on the chart of accounts. Callers
// use the result as an index without testing for -1, so they may ask only for accounts the test
// company has.
int Rivi(const grid::GridArray& rivit, const QString& tilinro)
{
    for (size_t i = 0; i < rivit.size(); ++i)
        if (rivit[i][AsTilinro] == tilinro)
            return int(i);
    return -1;
}

// The registry's one instance of the window, which may also be asked for when opening was refused;
// isLoaded then tells the difference.
AlkusaldojenSyöttö& Ikkuna()
{
    return ui::forms().instance<AlkusaldojenSyöttö>();
}

TEST(Alkusaldot, TypedAmountIsConvertedAndTheYearBalancesFollowTheOpeningBalanceOnly)
{
    // AlkusaldoMuutettu needs neither window nor database, just a row of texts. The entries in
    // marks are left empty and count as zero: the year balance in marks is therefore the opening
    // balance alone, 594,57, while in euros it is 100,00 + 10,00 = 110,00.
    std::vector<QString> rivi(AsSarakkeita);
    rivi[AsTyyppi] = QStringLiteral("-1");
    rivi[AsViennitEuro] = QStringLiteral("10,00");
    rivi[AsAlkusaldoMk] = QStringLiteral("594,57");
    AlkusaldoMuutettu(rivi, AsAlkusaldoMk);
    EXPECT_EQ(rivi[AsAlkusaldoEuro], QStringLiteral("100,00"));
    EXPECT_EQ(rivi[AsVuosisaldoMk], QStringLiteral("594,57"));
    EXPECT_EQ(rivi[AsVuosisaldoEuro], QStringLiteral("110,00"));

    // The conversion goes both ways at 5.94573 marks to the euro: 100 euros give 594.573, rounded
    // to 594,57, and 594,57 marks came back as 100,00 above.
    rivi[AsAlkusaldoEuro] = QStringLiteral("100");
    AlkusaldoMuutettu(rivi, AsAlkusaldoEuro);
    EXPECT_EQ(rivi[AsAlkusaldoMk], QStringLiteral("594,57"));

    rivi[AsEdVuosiMk] = QStringLiteral("594,57");
    AlkusaldoMuutettu(rivi, AsEdVuosiMk);
    EXPECT_EQ(rivi[AsEdVuosiEuro], QStringLiteral("100,00"));
    rivi[AsEdAlkusaldoEuro] = QStringLiteral("1");
    AlkusaldoMuutettu(rivi, AsEdAlkusaldoEuro);
    EXPECT_EQ(rivi[AsEdAlkusaldoMk], QStringLiteral("5,95"));
    EXPECT_EQ(rivi[AsVuosisaldoEuro], QStringLiteral("110,00"));  // the previous year's fields leave them alone
}

TEST(Alkusaldot, OnlyTheYearsNumberedEntriesAreSummed)
{
    Alkusaldokanta kanta;
    // The arguments after the account are euros, marks, entry type and voucher number. Only the
    // first two entries count: 10 + 20 = 30,00 euros and 59.46 + 118.91 = 178,37 marks. The others
    // are 1000 euros each, so one counted by mistake would show at once.
    kanta.vienti(QStringLiteral("1910"), 10, 59.46, 0, 1);
    kanta.vienti(QStringLiteral("1910"), 20, 118.91, 0, 2);
    kanta.vienti(QStringLiteral("1910"), 1000, 0, 0, 0);   // number 0: not counted
    kanta.vienti(QStringLiteral("1910"), 1000, 0, 0, -3);  // below 0: not counted
    kanta.vienti(QStringLiteral("1910"), 1000, 0, 1, 5);   // the next year's: not counted
    const grid::GridArray rivit = AlkusaldotLue();
    // Heading rows are included in the thirteen.
    ASSERT_EQ(rivit.size(), 13u);
    const auto& pankki = rivit[size_t(Rivi(rivit, QStringLiteral("1910")))];
    EXPECT_EQ(pankki[AsViennitEuro], QStringLiteral("30,00"));
    EXPECT_EQ(pankki[AsViennitMk], QStringLiteral("178,37"));
    EXPECT_TRUE(rivit[0][AsAlkusaldoEuro].isEmpty());  // the heading VASTAAVAA carries no amounts
    EXPECT_FALSE(AlkusaldoTilirivi(rivit[0]));
}

TEST(Alkusaldot, ChangedRowIsWrittenWhenLeftWithItsMarksWhileTheyAreHidden)
{
    Alkusaldokanta kanta;
    kanta.vienti(QStringLiteral("1910"), 10, 59.46, 0, 1);
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    ASSERT_TRUE(f.isLoaded());
    grid::DataGrid& ruudukko = f.AlkusaldoGrid();
    EXPECT_TRUE(ruudukko.isColumnHidden(AsAlkusaldoMk));  // euros only
    EXPECT_FALSE(ruudukko.isColumnHidden(AsAlkusaldoEuro));

    const int pankki = Rivi(f.Alkusaldot, QStringLiteral("1910"));
    ruudukko.setBookmarkRow(pankki);
    ruudukko.setCol(AsAlkusaldoEuro);
    // The test puts the text into the window's array itself and then emits the signal of a
    // finished edit, so no keyboard focus is needed.
    f.Alkusaldot[size_t(pankki)][AsAlkusaldoEuro] = QStringLiteral("100");
    emit ruudukko.afterColUpdate(AsAlkusaldoEuro);
    EXPECT_EQ(f.Alkusaldot[size_t(pankki)][AsVuosisaldoEuro], QStringLiteral("110,00"));
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")), 0);  // not before the row is left

    // Moving to another row is what stores the changed one. The marks are stored too, although
    // their columns are hidden: 594.57 + 59.46 from the entry = 654.03 for the year.
    ruudukko.setBookmarkRow(pankki + 1);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")), 100);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_mk")), 594.57);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")), 110);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_mk")), 654.03);

    // A row still being edited is written when the window closes.
    const int myynti = Rivi(f.Alkusaldot, QStringLiteral("3000"));
    ruudukko.setBookmarkRow(myynti);
    f.Alkusaldot[size_t(myynti)][AsEdVuosiEuro] = QStringLiteral("5");
    emit ruudukko.afterColUpdate(AsEdVuosiEuro);
    // No row change comes before this, so the stored values below can only come from the unload. 5
    // euros make 29.72865 marks, stored as 29.73, and a previous-year figure leaves this year's
    // balance at 0.
    f.Unload();
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Edellinen_vuosi_euro")), 5);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Edellinen_vuosi_mk")), 29.73);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Vuosisaldo_euro")), 0);
}

// Opening balances typed key by key into the grid: each is stored as typed in the row it was typed
// in, also when the cell is left by a click on another row; one that is no amount of cents is
// refused with the reason, the cell gets back what it showed, and nothing of it is stored.
TEST(Alkusaldot, BalancesTypedIntoTheGridAreStoredAsTypedOrRefused)
{
    Alkusaldokanta kanta;
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    // Key events are sent to the application's focus widget, which exists only in an active
    // window. The result of the wait is ignored on purpose: the test continues after a second at
    // the latest.
    QApplication::setActiveWindow(f.window());
    (void)QTest::qWaitForWindowActive(f.window(), 1000);
    grid::DataGrid& ruudukko = f.AlkusaldoGrid();
    // The focus widget is asked for again at each character, because the first key may open an
    // editor in the cell that takes the focus and must receive the rest.
    const auto kirjoita = [&](const char* tilinro, const char* summa) {
        ruudukko.setFocus();
        ruudukko.setCurrentCell(Rivi(f.Alkusaldot, QString::fromLatin1(tilinro)), AsAlkusaldoEuro);
        QCoreApplication::processEvents();
        for (const char* merkki = summa; *merkki; ++merkki)
            QTest::keyClick(QApplication::focusWidget(), *merkki);
    };
    // Clicks the name column of the given row, away from the amount being typed, so the edit ends
    // by leaving the cell and not by a key.
    const auto napsauta = [&](const char* tilinro) {
        const QModelIndex solu = ruudukko.viewIndex(Rivi(f.Alkusaldot, QString::fromLatin1(tilinro)), AsTilinNimi);
        QTest::mouseClick(ruudukko.viewport(), Qt::LeftButton, {}, ruudukko.visualRect(solu).center());
        QCoreApplication::processEvents();
    };
    // Reads the notice text at the time of the call, so each refusal is checked against the
    // current message.
    const auto huomautus = [&f] { return f.control(QStringLiteral("Huomautusteksti"))->Caption(); };

    kirjoita("1910", "1234,56");
    napsauta("3000");
    // 1 234,56 euros are 7 340,3604 marks.
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")), 1234.56);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_mk")), 7340.36);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alkusaldo_euro")), 0);

    // Three decimals, a point followed by three digits, and a point together with a comma: none of
    // them is read as an amount of cents, and none is rounded or reinterpreted.
    for (const char* kirjoitettu : {"12,345", "10.000", "1.234,56"}) {
        SCOPED_TRACE(kirjoitettu);
        kirjoita("3000", kirjoitettu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(huomautus().contains(QStringLiteral("desimaalia"))) << huomautus().toStdString();
        EXPECT_EQ(f.Alkusaldot[size_t(Rivi(f.Alkusaldot, QStringLiteral("3000")))][AsAlkusaldoEuro], QStringLiteral("0,00"));
        // Leaving the row is the moment a changed row would be stored, so this gives a refused
        // amount its chance to reach the database; the zeros checked after the unload show that it
        // did not.
        napsauta("1910");
    }
    f.Unload();
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alkusaldo_euro")), 0);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Alkusaldo_mk")), 0);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")), 1234.56);
}

TEST(Alkusaldot, HeadingRowsArePassedByAndTakeNoTyping)
{
    Alkusaldokanta kanta;
    // Turns the last account into a heading, so that there is a heading with no row below it. It
    // must be done before the window opens and reads the rows.
    kanta.sql(QStringLiteral("Update Tilit set Tyyppi=1 where Tilinro='6800'"));
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    grid::DataGrid& ruudukko = f.AlkusaldoGrid();
    const int viimeinen = int(f.Alkusaldot.size()) - 1;
    ruudukko.setCol(AsAlkusaldoEuro);
    // Row 0 is a heading with nothing above it, so a cursor coming from row 2 is turned back to
    // row 1.
    ruudukko.setBookmarkRow(2);
    ruudukko.setBookmarkRow(0);
    EXPECT_EQ(ruudukko.row(), 1);
    // The same at the bottom: the last row is a heading, and the cursor returns to the row before
    // it.
    ruudukko.setBookmarkRow(viimeinen - 1);
    ruudukko.setBookmarkRow(viimeinen);
    EXPECT_EQ(ruudukko.row(), viimeinen - 1);
    // Coming from row 5, the cursor passes the heading at 4 and goes on in the direction it was
    // moving, to 3.
    ruudukko.setBookmarkRow(5);
    ruudukko.setBookmarkRow(4);  // VASTATTAVAA, reached upwards
    EXPECT_EQ(ruudukko.row(), 3);

    // A character typed on a heading row only beeps (the cursor stands on one only before it moves).
    f.Alkusaldot[size_t(ruudukko.row())][AsTyyppi] = QStringLiteral("1");
    // The handler gets the key by reference and sets it to 0, which swallows the character.
    int16_t merkki = '5';
    const int äänet = kanta.ui.beeps;
    static_cast<ui::Form&>(f).onKeyPress(*f.control(QStringLiteral("AlkusaldoGrid")), merkki);
    EXPECT_EQ(merkki, 0);
    EXPECT_EQ(kanta.ui.beeps, äänet + 1);
}

TEST(Alkusaldot, AmountsShowTheirCurrencyAndHeadingRowsTheChartsLook)
{
    Alkusaldokanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Alkusaldo_euro=1234.5, Alkusaldo_mk=7339.96 where Tilinro='1910'"));
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    grid::DataGrid& ruudukko = f.AlkusaldoGrid();
    // The text as drawn in the cell, which differs from what is edited: 1234,50 euro is shown,
    // while the edit role holds 1 234,50 with a space between thousands and no currency.
    const auto näkyy = [&ruudukko](int rivi, int sarake) {
        return ruudukko.shownText(ruudukko.model()->index(rivi, sarake));
    };
    const int pankki = Rivi(f.Alkusaldot, QStringLiteral("1910"));
    EXPECT_EQ(näkyy(pankki, AsAlkusaldoEuro), QStringLiteral("1234,50 euro"));
    EXPECT_EQ(näkyy(pankki, AsAlkusaldoMk), QStringLiteral("7339,96 mk"));
    EXPECT_EQ(näkyy(pankki, AsEdVuosiMk), QStringLiteral("0,00 mk"));
    EXPECT_EQ(ruudukko.model()->index(pankki, AsAlkusaldoEuro).data(Qt::EditRole).toString(), QStringLiteral("1 234,50"));

    // VASTAAVAA is a heading: its number drawn in its background, its name in bold, its amount
    // cells on the main window's background.
    const QModelIndex numero = ruudukko.model()->index(Rivi(f.Alkusaldot, QStringLiteral("1000")), AsTilinro);
    EXPECT_EQ(numero.data(Qt::ForegroundRole).value<QColor>(), numero.data(Qt::BackgroundRole).value<QColor>());
    EXPECT_TRUE(numero.siblingAtColumn(AsTilinNimi).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(numero.siblingAtColumn(AsAlkusaldoEuro).data(Qt::BackgroundRole).value<QColor>(), QColor(0xF0, 0xF0, 0xF0));
    // An ordinary account's cell must not have the same background, or the check on the heading
    // would prove nothing.
    EXPECT_NE(ruudukko.model()->index(pankki, AsAlkusaldoEuro).data(Qt::BackgroundRole).value<QColor>(), QColor(0xF0, 0xF0, 0xF0));
}

TEST(Alkusaldot, RecomputeSetsEveryYearBalanceAndLeavesHeadingsAlone)
{
    Alkusaldokanta kanta;
    kanta.vienti(QStringLiteral("1910"), 10, 59.46, 0, 1);
    // 999 is a deliberately wrong year balance. The recompute must replace it with opening balance
    // plus entries: 5 + 10 = 15 euros and 29.73 + 59.46 = 89.19 marks. The 7 on heading 1000 must
    // survive.
    kanta.sql(QStringLiteral("Update Tilit set Alkusaldo_euro=5, Alkusaldo_mk=29.73, Vuosisaldo_euro=999 where Tilinro='1910'"));
    kanta.sql(QStringLiteral("Update Tilit set Vuosisaldo_euro=7 where Tilinro='1000'"));
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    // The command reaches the window through the globals PopupKomento and PopupValittu, so they
    // are set before the call. The call resets PopupValittu to 0, while the command text outlives
    // the window and is cleared by the test.
    PopupKomento = QStringLiteral("Täsmäytä summat");
    PopupValittu = 1;
    f.PopupToimintoSuorita();
    EXPECT_EQ(PopupValittu, 0);
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Vuosisummat täsmäytetty"));
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")), 15);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_mk")), 89.19);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1000"), QStringLiteral("Vuosisaldo_euro")), 7);
    PopupKomento.clear();
}

// A voucher of 10 euros from the bank to sales, saved in the entry window.
void KymmenenEuronTosite(Alkusaldokanta& kanta)
{
    // Sets the last voucher number and posting date before the entry window is opened. A date
    // between # signs in Jet SQL is read month first, whatever the locale.
    kanta.sql(QStringLiteral("Update Parametrit set Viimeinen_tositenro=41, Viimeinen_kirjauspvm=#3/31/2011#"));
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
    KirjausForm& kirjaus = ui::forms().instance<KirjausForm>();
    // The two rows cancel out, 10 and -10 euros, so the voucher balances after the second Ok.
    // Fields 2, 3 and 14 take the account, the marks and the euros.
    for (const auto& [tilinro, mk, euro] : {std::tuple{"1910", "59,46", "10"}, std::tuple{"3000", "-59,46", "-10"}}) {
        kirjaus.TietoKenttä(2).setText(QString::fromLatin1(tilinro));
        kirjaus.TietoKenttä(3).setText(QString::fromLatin1(mk));
        kirjaus.TietoKenttä(14).setText(QString::fromLatin1(euro));
        static_cast<QAbstractButton*>(kirjaus.control(QStringLiteral("Ok"))->widget())->click();
    }
    // An empty row list shows that the voucher was saved and the window is ready for the next one.
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(kirjaus.Tila.rivit.isEmpty());
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")), 10);
}

TEST(Alkusaldot, AVoucherSavedWhileTheWindowIsOpenStaysInTheRecomputedYearBalances)
{
    Alkusaldokanta kanta;
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    ASSERT_TRUE(f.isLoaded());
    // Saved after the balances window has read its rows, which therefore know nothing of these
    // entries. A recompute from those old sums would put the year balances back to 0 instead of 10
    // and -10.
    KymmenenEuronTosite(kanta);

    PopupKomento = QStringLiteral("Täsmäytä summat");
    f.PopupToimintoSuorita();
    PopupKomento.clear();
    EXPECT_EQ(f.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("Vuosisummat täsmäytetty"));
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")), 10);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Vuosisaldo_euro")), -10);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_mk")), 59.46);
    // The window's own row is brought up to date as well, not just the database.
    EXPECT_EQ(f.Alkusaldot[size_t(Rivi(f.Alkusaldot, QStringLiteral("3000")))][AsViennitEuro], QStringLiteral("-10,00"));
}

TEST(Alkusaldot, AnOpeningBalanceTypedAfterAVoucherSavedElsewhereAddsToItsEntries)
{
    Alkusaldokanta kanta;
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    AlkusaldojenSyöttö& f = Ikkuna();
    KymmenenEuronTosite(kanta);

    grid::DataGrid& ruudukko = f.AlkusaldoGrid();
    const int pankki = Rivi(f.Alkusaldot, QStringLiteral("1910"));
    const int myynti = Rivi(f.Alkusaldot, QStringLiteral("3000"));
    ruudukko.setBookmarkRow(pankki);
    ruudukko.setCol(AsAlkusaldoEuro);
    f.Alkusaldot[size_t(pankki)][AsAlkusaldoEuro] = QStringLiteral("5");
    emit ruudukko.afterColUpdate(AsAlkusaldoEuro);
    // The typed 5 is added to the 10 euros of the voucher saved meanwhile, even though the row was
    // read without it.
    EXPECT_EQ(f.Alkusaldot[size_t(pankki)][AsVuosisaldoEuro], QStringLiteral("15,00"));
    // A previous-year figure of the sales account, typed over its row read before the voucher.
    ruudukko.setBookmarkRow(myynti);
    ruudukko.setCol(AsEdVuosiEuro);
    // Only a previous-year field changes here, yet the whole row is left and stored. The year
    // balance must stay at the voucher's -10 and not fall back to the 0 read when the window
    // opened.
    f.Alkusaldot[size_t(myynti)][AsEdVuosiEuro] = QStringLiteral("7");
    emit ruudukko.afterColUpdate(AsEdVuosiEuro);
    ruudukko.setBookmarkRow(pankki);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Vuosisaldo_euro")), 15);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("1910"), QStringLiteral("Alkusaldo_euro")), 5);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Edellinen_vuosi_euro")), 7);
    EXPECT_DOUBLE_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Vuosisaldo_euro")), -10);
}

TEST(Alkusaldot, CompanyWithoutAccountsCannotOpenTheWindow)
{
    Alkusaldokanta kanta;
    // With no accounts, opening stops at a single message and the window is never loaded.
    kanta.sql(QStringLiteral("Delete from Tilit"));
    IkkunaAvaa(QStringLiteral("AlkusaldojenSyöttö.Aloitus"));
    EXPECT_FALSE(Ikkuna().isLoaded());
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Yhtään tiliä ei ole avattu, joten alkusaldoja ei voi syöttää"));
}

}  // namespace
}  // namespace zelvo
