// The grouping grid of a journal selection: descending order, the subtotal passes of the first
// currency column, and regrouping after a column move.

#include "Paivakirjatesti.h"

#include "journal/PaivakirjanSelaus.h"
#include "journal/flexformi.h"
#include "platform/grid/FlexOutline.h"
#include "platform/grid/RecordsetModel.h"

#include <QAbstractButton>
#include <QTest>

namespace zelvo {
namespace {

class FlexFormiTesti : public Päiväkirja {
protected:
    FlexFormi& avaaValinta(const QString& sql)
    {
        valinta.RecordSource = sql;
        EXPECT_TRUE(valinta.Refresh());
        FlexFormi& f = FlexFormiIkkuna();
        f.Aloitus(valinta);
        return f;
    }
    static QStringList sarake(const grid::FlexGrid& g, int s)
    {
        QStringList tekstit;
        for (int r = 1; r < g.Rows(); ++r)
            tekstit << g.TextMatrix(r, s);
        return tekstit;
    }
    static QList<double> summat(const grid::FlexGrid& g, int s)
    {
        QList<double> arvot;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.isSubtotalRow(r))
                arvot << g.cellValue(r, s).toDouble();
        return arvot;
    }
    static QList<int> piilossa(const grid::FlexGrid& g)
    {
        QList<int> rivit;
        for (int r = 0; r < g.Rows(); ++r)
            if (g.isRowHidden(r))
                rivit << r;
        return rivit;
    }
    // A double click as the window system delivers it: a click, then a press read as the second.
    static void tuplaklikkaa(grid::FlexGrid& g, int rivi)
    {
        const QPoint kohta = g.cellRect(rivi, 3).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, kohta);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, kohta);
    }
    Datakontrolli valinta;
};

TEST_F(FlexFormiTesti, RowsComeDescendingWithThreeSubtotalPassesOnTheCurrencyColumn)
{
    kaksiTositetta();
    FlexFormi& f = avaaValinta(QStringLiteral("Select Tilinro, Vientiselitys, Vienti_euro from Vienti"));
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Caption(), QStringLiteral("Flex-formi"));
    const grid::FlexGrid& g = f.vsFlexGrid1();
    // Accounts descending, the two entries of 1910 by their amounts; each account's subtotal,
    // one over all rows in column 0 and the grand total last.
    EXPECT_EQ(sarake(g, 1), (QStringList{"6800", "yhteensä", "3000", "yhteensä", "2939", "yhteensä", "1910", "1910", "yhteensä", "",
                                         "Kaikki yhteensä"}));
    EXPECT_EQ(g.TextMatrix(10, 0), QStringLiteral("Yht"));
    EXPECT_EQ(grid::gridNumber(g.cellValue(7, 3)), 124.0);
    EXPECT_EQ(grid::gridNumber(g.cellValue(8, 3)), -50.0);
    EXPECT_EQ(summat(g, 3), (QList<double>{50, -100, -24, 74, 0, 0}));
    EXPECT_EQ(g.ColFormat(3), QStringLiteral("#####0.00"));
    struct Ulkoasu {
        int rivi;
        QColor tausta;
    };
    for (const Ulkoasu& u : {Ulkoasu{11, QColor(1, 0, 0)}, Ulkoasu{10, QColor(255, 0, 0)}, Ulkoasu{2, QColor(0, 0, 255)}}) {
        EXPECT_EQ(g.cellBackColor(u.rivi, 3), u.tausta) << u.rivi;
        EXPECT_EQ(g.cellForeColor(u.rivi, 3), QColor(Qt::white)) << u.rivi;
        EXPECT_TRUE(g.cellFontAt(u.rivi, 3).bold()) << u.rivi;
    }
}

// The subtotal rows close their groups: a double click on one folds the rows it totals (inner
// subtotal rows with them) and leaves itself and the totals shown; a regrouping opens every group.
TEST_F(FlexFormiTesti, ADoubleClickedSubtotalRowFoldsTheRowsItTotals)
{
    kaksiTositetta();
    FlexFormi& f = avaaValinta(QStringLiteral("Select Tilinro, Vientiselitys, Vienti_euro from Vienti"));
    grid::FlexGrid& g = f.vsFlexGrid1();
    // 1 6800, 2 its subtotal, 3 3000, 4, 5 2939, 6, 7-8 1910, 9 its subtotal, 10 "Yht", 11 "Kaikki yhteensä".
    ASSERT_EQ(g.Rows(), 12);
    const grid::FlexOutline& puu = f.jäsennys();
    EXPECT_EQ((QList<int>{puu.level(2), puu.level(9), puu.level(10), puu.level(11), puu.level(8)}), (QList<int>{2, 2, 1, 0, -1}));
    const QList<double> summatEnnen = summat(g, 3);
    struct Askel {
        int rivi;
        QList<int> piilossa;
    };
    const Askel askeleet[] = {
        {9, {7, 8}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Opening an outer group keeps the inner ones as they were.
        {11, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {10, {7, 8}},
        {3, {7, 8}},  // a data row is no node
        {2, {1, 7, 8}},
        {9, {1}},
    };
    for (const Askel& a : askeleet) {
        tuplaklikkaa(g, a.rivi);
        EXPECT_EQ(piilossa(g), a.piilossa) << a.rivi;
        EXPECT_EQ(summat(g, 3), summatEnnen) << a.rivi;
    }
    EXPECT_EQ((QList<int>{puu.groupStart(9), puu.groupEnd(9), puu.groupStart(10), puu.groupStart(2)}), (QList<int>{7, 9, 1, 1}));

    tuplaklikkaa(g, 10);
    ASSERT_TRUE(g.moveColumn(2, 1));
    EXPECT_TRUE(piilossa(g).isEmpty());
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_EQ(puu.isNode(r), g.isSubtotalRow(r)) << r;
}

TEST_F(FlexFormiTesti, TheBrowsersButtonShowsItsSelection)
{
    kaksiTositetta();
    PäiväkirjanSelaus& selaus = avaa();
    ui::Control& painike = c(selaus, "Command1");
    ASSERT_TRUE(painike.Visible());
    EXPECT_EQ(painike.Caption(), QStringLiteral("Välisummat"));
    static_cast<QAbstractButton*>(painike.widget())->click();
    FlexFormi& f = FlexFormiIkkuna();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Data1.RecordSource, selaus.Data1().RecordSource);
    int tietorivit = 0;
    for (int r = 1; r < f.vsFlexGrid1().Rows(); ++r)
        tietorivit += f.vsFlexGrid1().isSubtotalRow(r) ? 0 : 1;
    EXPECT_EQ(tietorivit, selaus.vsFlexGrid1().Rows() - 1);
}

TEST_F(FlexFormiTesti, OnlyTheFirstCurrencyFieldIsTotalledAndNoneMeansNoSubtotals)
{
    kaksiTositetta();
    sql(QStringLiteral("Update Vienti set Vienti_mk=Abs(Vienti_euro)"));
    FlexFormi& f = avaaValinta(QStringLiteral("Select Tilinro, Vienti_mk, Vienti_euro from Vienti"));
    const grid::FlexGrid& g = f.vsFlexGrid1();
    EXPECT_EQ(g.ColFormat(2), QStringLiteral("#####0.00"));
    EXPECT_EQ(g.ColFormat(3), QStringLiteral("#####0.00"));
    EXPECT_EQ(summat(g, 2).last(), 348.0);
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, 3).isEmpty());

    f.Unload();
    FlexFormi& ilman = avaaValinta(QStringLiteral("Select Tilinro, Vientiselitys from Vienti"));
    EXPECT_EQ(sarake(ilman.vsFlexGrid1(), 1), (QStringList{"6800", "3000", "2939", "1910", "1910"}));
    EXPECT_TRUE(summat(ilman.vsFlexGrid1(), 2).isEmpty());
}

TEST_F(FlexFormiTesti, AMovedColumnRegroupsTheRowsButTheLastColumnStays)
{
    kaksiTositetta();
    FlexFormi& f = avaaValinta(QStringLiteral("Select Tilinro, Vientiselitys, Vienti_euro from Vienti"));
    grid::FlexGrid& g = f.vsFlexGrid1();
    EXPECT_FALSE(g.moveColumn(3, 1));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Vienti_euro"));

    // The explanation leftmost: its groups take the innermost subtotals.
    EXPECT_TRUE(g.moveColumn(2, 1));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Vientiselitys"));
    EXPECT_EQ(sarake(g, 1).mid(0, 2), (QStringList{"Paperi", "yhteensä"}));
    EXPECT_EQ(sarake(g, 2).mid(2, 4), (QStringList{"3000", "2939", "1910", "1910"}));
    EXPECT_EQ(summat(g, 3), (QList<double>{50, -50, 0, 0}));
}

TEST_F(FlexFormiTesti, AnEmptySelectionOpensNothing)
{
    kaksiTositetta();
    FlexFormi& f = avaaValinta(QStringLiteral("Select Tilinro from Vienti where Tilinro='0000'"));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(ui.shown.isEmpty());
}

}  // namespace
}  // namespace zelvo
