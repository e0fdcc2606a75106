// The statement grid window offscreen: the rows it builds from a statement's lines, its outline
// nodes and stars, the hover marks, the account handed to the ledger analysis browse, and the
// chart of the account amounts; and the grid helpers it stands on.

#include "Tilinpaatostesti.h"

#include "forms/ikkunaavaajat.h"
#include "forms/kenttakuvaus.h"
#include "forms/popupvalikko.h"
#include "platform/grid/FlexCellDecor.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexOutline.h"
#include "platform/ui/FormRegistry.h"
#include "printing/grafiikkateksti.h"
#include "reports/tilinpaatosruudukko.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace zelvo {
namespace {

class Tilinpaatosruudukko : public test::Tilinpaatostesti {
protected:
    void SetUp() override
    {
        Tilinpaatostesti::SetUp();
        IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"),
                                [this](const QStringList& argumentit) { selaukselle << argumentit.value(0); });
        IkkunanAvaajaRekisteröi(GrafFormNimi, [this](const QStringList& argumentit) { kaaviot << argumentit; });
    }
    void TearDown() override
    {
        // The recorders capture this, so empty functions take their place while the fixture still
        // exists; one left registered would write to a destroyed object.
        IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"), {});
        IkkunanAvaajaRekisteröi(GrafFormNimi, {});
        Tilinpaatostesti::TearDown();
    }

    VsFlexTaulukkotulostus& näytä(const Laskelmarivit& rivit, const QString& määritys = QString())
    {
        VsFlexTaulukkotulostusAloitus(QStringLiteral("Tuloslaskelma"), rivit, 3, määritys);
        return ui::forms().instance<VsFlexTaulukkotulostus>();
    }

    QStringList selaukselle;
    QList<QStringList> kaaviot;
};

// Each line is a kind, an account number, a name and the amounts, each amount ended by a tab; the
// -9 line carries the column heading instead. Account 10000 has an empty amount, and the hover,
// click and chart tests depend on that. Adding or moving lines shifts the row numbers used in the
// tests.
const Laskelmarivit esimerkki{
    {"-9", "", "", "Vuosisaldo\t"},
    {"0", "", "TULOSLASKELMA", ""},
    {"1", "", "LIIKEVAIHTO", ""},
    {"T", "3000", "Myynti", "1500.5\t"},
    {"T", "10000", "Suuri tili", "\t"},
    {"14", "", "", "1500.5\t"},
    {"10", "", "", "1500.5\t"},
    {"-1", "", "LIIKEVAIHTO", "1500.5\t"},
};

TEST_F(Tilinpaatosruudukko, AStatementWithoutLinesShowsTheCompanyTheTitleAndTheAmountHeading)
{
    VsFlexTaulukkotulostus& ikkuna = näytä({});
    const grid::FlexGrid& t = ikkuna.taulukko();
    EXPECT_EQ(ikkuna.Caption(), "Selaus");
    EXPECT_EQ(t.Rows(), 5);
    EXPECT_EQ(t.Cols(), 15);
    EXPECT_FALSE(t.TextMatrix(1, 3).isEmpty());
    EXPECT_EQ(t.cellFontAt(1, 3).pointSize(), 12);
    EXPECT_EQ(t.TextMatrix(3, 3), "Tuloslaskelma");
    // There are no lines here, so this heading does not depend on a -9 line.
    EXPECT_EQ(t.TextMatrix(3, 8), "Vuosisaldo");
    // Columns 7 and 9 stand on either side of the amount in column 8 and carry the mark pictures.
    EXPECT_TRUE(ikkuna.koristeet().hasPicture(3, 7));
    EXPECT_TRUE(ikkuna.koristeet().hasPicture(3, 9));
    EXPECT_EQ(ikkuna.jäsennys().level(3), 0);
}

TEST_F(Tilinpaatosruudukko, TheAmountHeadingAloneIsTypedInPlaceKeyByKeyAndItsButtonTellsWhatItIs)
{
    VsFlexTaulukkotulostus& ikkuna = näytä(esimerkki);
    grid::FlexGrid& t = ikkuna.taulukko();
    // The keys go to the application's focus widget, which exists only while one of its windows is
    // active.
    ikkuna.window()->activateWindow();
    // Moves to the cell and types into it. The focus widget is looked up again for each character,
    // because the first key can open an editor that takes the focus from the grid. Only Latin-1
    // characters can be typed this way.
    const auto kirjoita = [&t](int rivi, int sarake, const QString& teksti) {
        t.setFocus();
        t.setCurrentIndex(t.model()->index(rivi, sarake));
        QCoreApplication::processEvents();
        for (const QChar merkki : teksti)
            QTest::keyClick(QApplication::focusWidget(), merkki.toLatin1());
    };
    const auto klikkaa = [&t](int rivi, int sarake) {
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(t.model()->index(rivi, sarake)).center());
        QCoreApplication::processEvents();
    };
    // The heading is typed three times, each ended differently: by Return, by Tab and by a click
    // on another cell. All three must store the text.
    kirjoita(3, 8, QStringLiteral("Saldo A"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.TextMatrix(3, 8), QStringLiteral("Saldo A"));
    kirjoita(3, 8, QStringLiteral("Saldo B"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.TextMatrix(3, 8), QStringLiteral("Saldo B"));
    kirjoita(3, 8, QStringLiteral("Saldo C"));
    // The editor sits inside the viewport, so its button can be found only while the cell is being
    // edited.
    auto* nappi = t.viewport()->findChild<QToolButton*>();
    ASSERT_NE(nappi, nullptr) << "the editor has its button";
    // Emptied so that the last message below can only come from the button.
    ui.shown.clear();
    QTest::mouseClick(nappi, Qt::LeftButton);
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Saldon sarakkeen nimi"));
    klikkaa(5, 3);
    // The typed text has outlived the button's message and is stored by the click elsewhere.
    EXPECT_EQ(t.TextMatrix(3, 8), QStringLiteral("Saldo C"));

    const QString summa = t.TextMatrix(5, 8);
    kirjoita(5, 8, QStringLiteral("9"));
    klikkaa(3, 3);
    EXPECT_EQ(t.TextMatrix(5, 8), summa) << "an amount takes no typing";
}

TEST_F(Tilinpaatosruudukko, LinesBecomeNodesSumsAndAccountsWithTheirStars)
{
    VsFlexTaulukkotulostus& ikkuna = näytä(esimerkki);
    const grid::FlexGrid& t = ikkuna.taulukko();
    const grid::FlexOutline& o = ikkuna.jäsennys();
    struct Rivi {
        int rivi;
        const char* teksti;
        const char* summa;
        const char* tähdet;
        int taso;  // -1 no node
        bool lihava;
    };
    const QList<Rivi> odotetut{
        {4, " ", "0,00", "", 1, true},  // the column headings: a node, the heading read as a number
        {5, " TULOSLASKELMA", "", "", 1, true},  // kind 0 is a level-1 node
        {6, " LIIKEVAIHTO", "", "", 1, true},
        {7, "3000 Myynti", "1 500,50", "", -1, false},
        {8, "10000 Suuri tili", "", "", -1, false},
        {9, " ", "1 500,50", "", -1, true},
        {10, " ", "1 500,50", "****", -1, true},
        {11, " LIIKEVAIHTO", "1 500,50", "****", 1, true},
    };
    for (const Rivi& r : odotetut) {
        EXPECT_EQ(t.TextMatrix(r.rivi, 3), r.teksti) << r.rivi;
        // Only whether the amount is empty is compared; the digits of row 7 are checked after the
        // loop.
        EXPECT_EQ(t.TextMatrix(r.rivi, 8).isEmpty(), QString(r.summa).isEmpty()) << r.rivi;
        EXPECT_EQ(t.TextMatrix(r.rivi, 9), r.tähdet) << r.rivi;
        EXPECT_EQ(o.level(r.rivi), r.taso) << r.rivi;
        EXPECT_EQ(t.cellFontAt(r.rivi, 8).bold(), r.lihava) << r.rivi;
    }
    // The line of kind 14 on row 9 has a rule above its amount, the heading's total on row 11 has
    // none.
    EXPECT_TRUE(ikkuna.koristeet().hasTopBorder(9, 8));
    EXPECT_FALSE(ikkuna.koristeet().hasTopBorder(11, 8));
    // The two ends are checked apart, so the thousands separator between them is left open.
    EXPECT_TRUE(t.TextMatrix(7, 8).startsWith("1")) << t.TextMatrix(7, 8).toStdString();
    EXPECT_TRUE(t.TextMatrix(7, 8).endsWith("500,50")) << t.TextMatrix(7, 8).toStdString();
}

TEST_F(Tilinpaatosruudukko, ADoubleClickCollapsesANodeAndHidesItsGroup)
{
    VsFlexTaulukkotulostus& ikkuna = näytä(esimerkki);
    grid::FlexGrid& t = ikkuna.taulukko();
    grid::FlexOutline& o = ikkuna.jäsennys();
    EXPECT_EQ(o.groupEnd(6), 10);
    o.toggle(6);
    for (int rivi = 7; rivi <= 10; ++rivi)
        EXPECT_TRUE(t.isRowHidden(rivi)) << rivi;
    EXPECT_FALSE(t.isRowHidden(11));
    // The root holds everything; collapsing and expanding it keeps the inner collapse.
    o.toggle(3);
    EXPECT_TRUE(t.isRowHidden(6));
    o.toggle(3);
    EXPECT_FALSE(t.isRowHidden(6));
    EXPECT_TRUE(t.isRowHidden(7));
    o.toggle(6);
    EXPECT_FALSE(t.isRowHidden(7));
    o.toggle(7);  // no node
    EXPECT_FALSE(t.isRowHidden(8));
}

TEST_F(Tilinpaatosruudukko, HoveringMarksOnlyARowWithAnAmount)
{
    VsFlexTaulukkotulostus& ikkuna = näytä(esimerkki);
    grid::FlexCellDecor& k = ikkuna.koristeet();
    ikkuna.hiiriRivillä(7);
    EXPECT_TRUE(k.hasPicture(7, 7));
    EXPECT_TRUE(k.hasPicture(7, 9));
    // Hovering also moves the grid's current row.
    EXPECT_EQ(ikkuna.taulukko().currentRow(), 7);
    ikkuna.hiiriRivillä(8);  // an empty amount
    // Passing on to a row without an amount still clears the marks of the row left behind.
    EXPECT_FALSE(k.hasPicture(7, 7));
    EXPECT_FALSE(k.hasPicture(8, 7));
    EXPECT_TRUE(k.hasPicture(3, 7)) << "the heading keeps its marks";
}

TEST_F(Tilinpaatosruudukko, ClickingAnAccountHandsItToTheLedgerAnalysisBrowse)
{
    VsFlexTaulukkotulostus& ikkuna = näytä(esimerkki);
    // Headings, sum lines and the account with an empty amount open nothing; row 7 has both an
    // account number and an amount.
    for (int rivi : {5, 6, 8, 9, 11})
        ikkuna.riviValittu(rivi);
    EXPECT_TRUE(selaukselle.isEmpty());
    ikkuna.riviValittu(7);
    ASSERT_EQ(selaukselle.size(), 1);
    // The request travels as one string, from which the named fields are picked out. The limit is
    // a field name, a tab and the condition.
    EXPECT_EQ(ToimintopyyntöArvo(selaukselle[0], "Analyysiselaus", "Nimitys"), "Pääkirjan_analyysiselaus");
    EXPECT_EQ(ToimintopyyntöArvo(selaukselle[0], "Analyysiselaus", "Rajausarvot"), "Tilit.tilinro\t=3000");
    EXPECT_EQ(ikkuna.control("Huomautusteksti")->Caption(), "Tili=3000");
}

TEST_F(Tilinpaatosruudukko, TheChartHasOneBarPerAccountWithAnAmount)
{
    // The two lines added become rows 12 and 13, after the example's last row 11.
    VsFlexTaulukkotulostus& ikkuna = näytä(
        esimerkki + Laskelmarivit{{"T", "3010", "Muu myynti", "20\t"}, {"T", "4000", "Ostot", "-1234.56\t"}});
    EXPECT_TRUE(ikkuna.taulukko().TextMatrix(13, 8).startsWith("-1")) << ikkuna.taulukko().TextMatrix(13, 8).toStdString();
    EXPECT_TRUE(ikkuna.taulukko().TextMatrix(13, 8).endsWith("234,56")) << ikkuna.taulukko().TextMatrix(13, 8).toStdString();
    // The popup's choice is passed in this global; carrying it out must empty it again, as checked
    // below.
    PopupKomento = QStringLiteral("Graafinen tulostus");
    ikkuna.PopupToimintoSuorita();
    ASSERT_EQ(kaaviot.size(), 1);
    const std::optional<Kaaviotiedot> kaavio = KaavioArgumenteista(kaaviot[0]);
    ASSERT_TRUE(kaavio);
    EXPECT_EQ(kaavio->sarjat, QStringList{"Summa"});
    // Four accounts give three bars: 10000 has no amount, and the sum lines are not accounts. The
    // labels are in lower case.
    EXPECT_EQ(kaavio->rivit, (QStringList{"3000 myynti", "3010 muu myynti", "4000 ostot"}));
    ASSERT_EQ(kaavio->arvot.size(), 3u);
    // The first index is the account's bar, the second the series.
    EXPECT_EQ(kaavio->arvot[0][0], 1500.5);
    EXPECT_EQ(kaavio->arvot[2][0], -1234.56) << "a cost's cents and sign reach the chart";
    EXPECT_TRUE(PopupKomento.isEmpty());
    // Zero amounts only: no chart.
    näytä({{"T", "3000", "Myynti", "0\t"}, {"T", "3010", "Muu", "0\t"}}).TeeGraafinenTulostus();
    // The count is still the one chart from before.
    EXPECT_EQ(kaaviot.size(), 1);
}

TEST_F(Tilinpaatosruudukko, TheEngineOpensOneWindowForTheStatementsAndNoneForTheBalanceList)
{
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    TuloslaskelmaTaseTulosta(p, 0, 1);
    auto* ikkuna = dynamic_cast<VsFlexTaulukkotulostus*>(ui::forms().peek(VsFlexTaulukkotulostusNimi));
    ASSERT_TRUE(ikkuna && ikkuna->isLoaded());
    EXPECT_EQ(ikkuna->taulukko().TextMatrix(3, 3), "Tuloslaskelma");
    EXPECT_EQ(ikkuna->taulukko().TextMatrix(5, 3), "3000 Myynti");
    // Unloaded first, so that a loaded window after the next call could only come from the balance
    // list.
    ikkuna->Unload();
    TuloslaskelmaTaseTulosta(p, 2, 1);
    EXPECT_FALSE(ikkuna->isLoaded());
}

TEST(GrafiikkaTekstista, TheTextBecomesSeriesAndLowerCaseLabels)
{
    const auto kaavio = KaavioTekstistä("A\tB\t", "Tili 1234567890123456789\t1.5\t2\r\nTili\t3\t-4\r\n", "Otsikko", "");
    ASSERT_TRUE(kaavio);
    EXPECT_EQ(kaavio->sarjat, (QStringList{"A", "B"}));
    // A label is cut to 17 characters: "tili " takes 5 and leaves room for 12 of the 19 digits.
    EXPECT_EQ(kaavio->rivit, (QStringList{"tili 123456789012", "tili"}));
    EXPECT_EQ(kaavio->arvot[0], (std::vector<double>{1.5, 2}));
    // One row with one value makes no chart.
    EXPECT_FALSE(KaavioTekstistä("A\t", "Tili\t1\r\n", "", ""));
    bool virhe = false;
    // Eleven series names over two rows are refused, and this refusal is also reported through the
    // flag, which starts out false.
    EXPECT_FALSE(KaavioTekstistä("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t", "a\t1\r\nb\t2\r\n", "", "", &virhe));
    EXPECT_TRUE(virhe);
}

}  // namespace
}  // namespace zelvo
