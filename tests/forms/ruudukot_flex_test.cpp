// Flex-grid routines over a recordset: headings, formats by field type, subtotal rows; the order of
// a clicked column and row heights fitted to long texts.

#include "core/luvut.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "ruudukot_tilit.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace zelvo::test {
namespace {

// A flex grid filled from the accounts table, one row a record, column k + 1 showing field k.
class FlexTaulukko : public RuudukkoKehys {
protected:
    void SetUp() override
    {
        // The base fixture comes first; the formatter is then installed for the grid class as a
        // whole, because setFormatter is static and not tied to one grid.
        RuudukkoKehys::SetUp();
        FlexMuotoilijaAsenna();
    }
    void TearDown() override
    {
        // The formatter outlives the grid of a single test, so it is taken away here. Otherwise
        // later tests in the same program would see their cells formatted too.
        grid::FlexGrid::setFormatter({});
        RuudukkoKehys::TearDown();
    }
    // Adds the records, opens them as a recordset and copies them into the grid. Column 0 and row
    // 0 stay free for headings, so field k lands in column k + 1 and the first record in row 1.
    void täytä(const QList<TiliRivi>& rivit)
    {
        lisää(rivit);
        rs = tilit();
        taulukko.setCols(rs->fieldCount() + 1);
        taulukko.setRows(1);
        // moveFirst gives the loop its start condition, so an empty recordset leaves the grid with
        // its heading row only. A field without a value becomes an empty QVariant.
        for (bool on = rs->moveFirst(); on && !rs->eof(); on = rs->moveNext()) {
            const int r = taulukko.Rows();
            taulukko.setRows(r + 1);
            for (int k = 0; k < rs->fieldCount(); ++k)
                taulukko.setTextMatrix(r, k + 1, rs->value(k).value_or(QVariant()));
        }
        // The loop ends past the last record. The recordset goes back to its first one before it
        // is handed to the routines under test.
        rs->moveFirst();
    }
    std::unique_ptr<jet::Recordset> rs;
    grid::FlexGrid taulukko;
};

class FlexRutiinit : public FlexTaulukko {
protected:
    void SetUp() override
    {
        FlexTaulukko::SetUp();
        // Two accounts share the name "Kassa", so grouping by name gives one group of two rows and
        // one of a single row.
        täytä({{"1000", "Kassa", 1.5}, {"1001", "Kassa", 2}, {"2000", "Pankki", 10}});
    }
};

TEST_F(FlexTaulukko, SubtotalsOfFinnishGroupsWithCentsAndMinusesAddUpByHand)
{
    // The records are in neither Finnish nor plain alphabetical order, and the groups are expected
    // in record order with "Auto" last: a total row comes where the name changes.
    täytä({{"1000", QString::fromUtf8("Ääni"), 10.05},
           {"1001", QString::fromUtf8("Ääni"), -3.10},
           {"1002", QString::fromUtf8("Öljy"), -0.95},
           {"1003", QString::fromUtf8("Öljy"), -1234.56},
           {"1004", "Auto", 0.01}});
    int16_t muistio = 0;
    FlexSarakkeetMuotoile(*rs, taulukko, muistio);
    QString summat;
    // The text "2" names the grouping column by its grid number, which is field 1, the account
    // name. Ten rows follow: one heading, five records, three group totals and the grand total.
    FlexSarakeFormaatit(*rs, taulukko, summat, QStringLiteral("2"));
    // Ääni 10,05 - 3,10 = 6,95; Öljy -0,95 - 1234,56 = -1235,51; Auto 0,01;
    // all 6,95 - 1235,51 + 0,01 = -1228,55.
    ASSERT_EQ(taulukko.Rows(), 10);
    const QStringList ryhmät{QString::fromUtf8("Ääni"), QString::fromUtf8("Ääni"), QString::fromUtf8("Ääni yhteensä"),
                             QString::fromUtf8("Öljy"), QString::fromUtf8("Öljy"), QString::fromUtf8("Öljy yhteensä"),
                             "Auto", "Auto yhteensä"};
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(taulukko.TextMatrix(r, 2), ryhmät[r - 1]) << r;
    EXPECT_EQ(taulukko.TextMatrix(2, 3), QStringLiteral("-3,10"));
    EXPECT_EQ(taulukko.TextMatrix(3, 3), QStringLiteral("6,95"));
    EXPECT_EQ(taulukko.TextMatrix(6, 3), QStringLiteral("-1235,51"));
    EXPECT_EQ(taulukko.TextMatrix(8, 3), QStringLiteral("0,01"));
    // The grand total has its caption in column 1, while the group totals have theirs in column 2,
    // the column they are grouped by.
    EXPECT_EQ(taulukko.TextMatrix(9, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(taulukko.TextMatrix(9, 3), QStringLiteral("-1228,55"));
}

TEST_F(FlexRutiinit, HeadingsAndFormatsByFieldType)
{
    // Starts at a value other than zero so that the check after the call proves the routine sets
    // it.
    int16_t muistio = 5;
    FlexSarakkeetMuotoile(*rs, taulukko, muistio);
    EXPECT_EQ(muistio, 0);
    EXPECT_EQ(taulukko.TextMatrix(0, 3), QStringLiteral("Saldo"));
    // The heading is found without regard to case. A missing one gives -1, since 0 is itself a
    // valid column number.
    EXPECT_EQ(FlexSarakeNimellä(taulukko, QStringLiteral("saldo")), 3);
    EXPECT_EQ(FlexSarakeNimellä(taulukko, QStringLiteral("Ei")), -1);
    EXPECT_EQ(taulukko.ColFormat(3), RahaMuoto);
    EXPECT_EQ(taulukko.ColFormat(4), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(taulukko.TextMatrix(1, 3), QStringLiteral("1,50")) << "money without leading zeros";
    EXPECT_EQ(taulukko.ColWidthMax(), 4000);
}

TEST_F(FlexRutiinit, CurrencyColumnsGetTotalsPerGroup)
{
    int16_t muistio = 0;
    FlexSarakkeetMuotoile(*rs, taulukko, muistio);
    QString summat;
    FlexSarakeFormaatit(*rs, taulukko, summat, QStringLiteral("2"));
    // The routine hands back the numbers of the columns it totalled. Only the money column, 3, is
    // among them.
    EXPECT_EQ(summat, QStringLiteral("3"));
    EXPECT_EQ(taulukko.TextMatrix(1, 3), QStringLiteral("1,50"));
    // Kassa, Kassa, "Kassa yhteensä", Pankki, "Pankki yhteensä", "Kaikki yhteensä".
    ASSERT_EQ(taulukko.Rows(), 7);
    EXPECT_EQ(taulukko.TextMatrix(3, 2), QStringLiteral("Kassa yhteensä"));
    // 1,50 + 2,00 = 3,50 for the two "Kassa" rows; with the 10,00 of "Pankki" the grand total is
    // 13,50. Group totals do not count into it a second time.
    EXPECT_EQ(taulukko.TextMatrix(3, 3), QStringLiteral("3,50"));
    EXPECT_EQ(taulukko.TextMatrix(6, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(taulukko.TextMatrix(6, 3), QStringLiteral("13,50"));
    EXPECT_EQ(taulukko.cellBackColor(6, 3), QColor(255, 0, 255));
    EXPECT_EQ(taulukko.cellBackColor(3, 3), QColor(0, 0, 255));
}

// Presses the mouse on a cell, as a click on the grid does.
void klikkaa(grid::FlexGrid& taulukko, int rivi, int sarake)
{
    // The grid is shown first so that its cells are laid out and the press hits the wanted one.
    // The events go to the viewport, which is the widget that takes the mouse in a Qt item view.
    taulukko.show();
    const QRect solu = taulukko.visualRect(taulukko.model()->index(rivi, sarake));
    QTest::mousePress(taulukko.viewport(), Qt::LeftButton, {}, solu.center());
    QTest::mouseRelease(taulukko.viewport(), Qt::LeftButton, {}, solu.center());
}

TEST(FlexJärjestys, ClickedColumnMovesFirstWithTheOrderListAndGroupingColumns)
{
    grid::FlexGrid taulukko;
    taulukko.setCols(6);
    taulukko.setRows(2);
    // One option text a column: entry k describes grid column k + 1, as column 0 is the row
    // heading. The numbers in järjestys count from zero like these entries, while those in ryhmät
    // are grid columns.
    const QStringList optiot{QStringLiteral("Tietokantakenttä=Tilinro"), QStringLiteral("Tietokantakenttä=Nimi"),
                             QStringLiteral("Tietokantakenttä=Pvm;orderkenttänimi=Vuosi"),
                             QStringLiteral("Tietokantakenttä=Summa"),
                             QStringLiteral("Tietokantakenttä=Yksilöinti;EiJärjestyskenttä=-1")};
    QList<int16_t> järjestys{0, 1, 2, 3, 4};
    QString lista;
    QString ryhmät = QStringLiteral("2,4,5");

    // Column 1 is already first, so the answer is 0 and neither the order nor the grouping
    // changes.
    klikkaa(taulukko, 1, 1);
    EXPECT_EQ(FlexJärjestäSarakkeella(taulukko, optiot, järjestys, lista, ryhmät), 0);
    EXPECT_EQ(järjestys, QList<int16_t>({0, 1, 2, 3, 4}));
    EXPECT_EQ(ryhmät, QStringLiteral("2,4,5"));

    klikkaa(taulukko, 1, 4);
    ASSERT_EQ(taulukko.MouseCol(), 4);
    EXPECT_EQ(FlexJärjestäSarakkeella(taulukko, optiot, järjestys, lista, ryhmät), -1);
    // Column 4 is entry 3, which moves to the front while the others keep their order behind it.
    EXPECT_EQ(järjestys, QList<int16_t>({3, 0, 1, 2, 4}));
    EXPECT_EQ(lista, QStringLiteral("Summa,Tilinro,Nimi,Vuosi"))
        << "orderkenttänimi replaces the field; a field outside the order is left out";
    // The grouping columns follow their data. Old column 4 is now 1, columns 1 to 3 have moved one
    // step right and 5 stays, so "2,4,5" becomes "3,1,5" with the order of the list kept.
    EXPECT_EQ(ryhmät, QStringLiteral("3,1,5"));
}

TEST(FlexRivikorkeus, LongTextsGetTheirRowHeights)
{
    test::ScriptedUiServices ui;
    grid::FlexGrid taulukko;
    taulukko.setCols(2);
    taulukko.setRows(4);
    taulukko.setRowHeight(0, 255);
    const int perus = taulukko.RowHeight(0);  // 255, or the style's smallest row
    const QFontMetrics mitat(taulukko.font());
    const QString pitkä(40, QLatin1Char('x'));
    const int tekstinLeveys = mitat.horizontalAdvance(pitkä);
    // The text is two and a half times as wide as its column, so two whole widths fit into it. The
    // half keeps the count clear of rounding at a whole number.
    taulukko.setColumnWidth(1, int(tekstinLeveys / 2.5));
    taulukko.setTextMatrix(1, 1, pitkä);
    taulukko.setTextMatrix(2, 1, QStringLiteral("x"));
    taulukko.setTextMatrix(3, 1, QStringLiteral("a\r\nb\r\nc"));
    // Taken before the fitting, so the short text's row is compared with its own earlier height
    // and not with a fixed number.
    const int ennen = taulukko.RowHeight(2);

    FlexRivienKorkeusSovita(taulukko, 1);
    EXPECT_EQ(taulukko.RowHeight(1), (2 + 3) * perus) << "two whole column widths and three more lines of the heading's height";
    EXPECT_EQ(taulukko.RowHeight(2), ennen) << "a text narrower than its column leaves the row";
    EXPECT_EQ(taulukko.RowHeight(3), std::min(1500, ui::pixelsToTwips(3 * mitat.lineSpacing()))) << "three lines";
    EXPECT_EQ(taulukko.RowHeightMax(), 1500);
    EXPECT_TRUE(taulukko.WordWrap());

    // Row 1 was at least 5 * 255 = 1275 twips high under the usual limit of 1500, so a maximum of
    // 600 has to cut it.
    FlexRivienKorkeusSovita(taulukko, 1, 600);
    EXPECT_EQ(taulukko.RowHeight(1), 600) << "the caller's maximum";
}

TEST_F(FlexRutiinit, ViewportScrollsToAControlOutsideItsVisiblePart)
{
    QScrollArea näkymä;
    auto* sisältö = new QWidget;
    // The content is 1000 pixels high in an area of 200, so the scroll bar can reach all the
    // positions used below, and only the vertical direction matters.
    sisältö->resize(300, 1000);
    näkymä.setWidget(sisältö);
    näkymä.resize(320, 200);
    näkymä.show();
    ui::Control& kenttä = c(QStringLiteral("Teksti"));
    // The control's widget is moved into the scrolled content, because its position has to be
    // measured from the content's corner.
    kenttä.widget()->setParent(sisältö);
    kenttä.widget()->setGeometry(10, 600, 100, 20);
    QScrollBar& vieritys = *näkymä.verticalScrollBar();

    ViewPortNäytäKontrolli(näkymä, kenttä);
    EXPECT_EQ(vieritys.value(), 600) << "below the visible part";
    kenttä.widget()->move(10, 650);
    ViewPortNäytäKontrolli(näkymä, kenttä);
    // With the bar at 600 the visible part reaches to nearly 800, so a control at 650 to 670 is
    // inside it and the view must not jump.
    EXPECT_EQ(vieritys.value(), 600) << "visible: no change";
    kenttä.widget()->move(10, 100);
    ViewPortNäytäKontrolli(näkymä, kenttä);
    EXPECT_EQ(vieritys.value(), 100) << "above the visible part";
}

}  // namespace
}  // namespace zelvo::test
