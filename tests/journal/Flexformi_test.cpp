// The grouping grid of a journal selection: descending order, the subtotal passes of the first
// currency column, and regrouping after a column move.

#include "Paivakirjatesti.h"

#include "journal/PaivakirjanSelaus.h"
#include "journal/flexformi.h"
#include "platform/grid/RecordsetModel.h"

#include <QAbstractButton>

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

TEST_F(FlexFormiTesti, TheBrowsersButtonShowsItsSelection)
{
    kaksiTositetta();
    PäiväkirjanSelaus& selaus = avaa();
    ui::Control& painike = c(selaus, "Command1");
    ASSERT_TRUE(painike.Visible());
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
