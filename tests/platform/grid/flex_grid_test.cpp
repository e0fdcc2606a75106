// The flex grid: formats, subtotal rows, merging and sorting.

#include "platform/grid/FlexGrid.h"
#include "platform/jet/Currency.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace zelvo::grid {
namespace {

// Heading row and a fixed column; rows of (group, amount).
void fill(FlexGrid& grid, const QList<std::pair<QString, double>>& rows)
{
    grid.setCols(3);
    grid.setRows(1 + int(rows.size()));
    grid.setTextMatrix(0, 1, QStringLiteral("Ryhmä"));
    grid.setTextMatrix(0, 2, QStringLiteral("Summa"));
    for (int i = 0; i < rows.size(); ++i) {
        grid.setTextMatrix(i + 1, 1, rows[i].first);
        grid.setTextMatrix(i + 1, 2, rows[i].second);
    }
}

TEST(FlexGrid, FormatsGoThroughTheInstalledFormatter)
{
    FlexGrid::setFormatter([](const QVariant& v, const QString& f) { return f + QLatin1Char(':') + v.toString(); });
    FlexGrid grid;
    fill(grid, {{QStringLiteral("A"), 1.5}});
    grid.setColFormat(2, QStringLiteral("#0.00"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("#0.00:1.5"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Summa"));  // headings are not formatted
    EXPECT_EQ(grid.cellValue(1, 2).toDouble(), 1.5);

    // Rows set in bulk are formatted and kept as cell by cell; rows past the grid are left out.
    grid.setRows(3);
    grid.setRowValues(1, 1, {{QStringLiteral("B"), 2.25}, {QStringLiteral("C"), 3}, {QStringLiteral("D"), 4}});
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("B"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("#0.00:3"));
    EXPECT_EQ(grid.cellValue(1, 2).toDouble(), 2.25);
    EXPECT_EQ(grid.Rows(), 3);
    FlexGrid::setFormatter({});
}

TEST(FlexGrid, SubtotalsPerGroupAndGrandTotal)
{
    FlexGrid grid;
    fill(grid, {{QStringLiteral("A"), 1}, {QStringLiteral("A"), 2}, {QStringLiteral("B"), 4}});
    grid.Subtotal(-1, 2, {}, Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    grid.Subtotal(1, 2, {}, Qt::blue, QStringLiteral("%s yhteensä"));
    // A, A, "A yhteensä", B, "B yhteensä", grand total.
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("A yhteensä"));
    EXPECT_EQ(grid.cellValue(3, 2).toDouble(), 3);
    EXPECT_EQ(grid.TextMatrix(5, 1), QStringLiteral("B yhteensä"));
    EXPECT_EQ(grid.cellValue(5, 2).toDouble(), 4);
    EXPECT_EQ(grid.TextMatrix(6, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(grid.cellValue(6, 2).toDouble(), 7);
    EXPECT_EQ(grid.cellBackColor(6, 2), QColor(Qt::magenta));
    EXPECT_TRUE(grid.isSubtotalRow(3));
    EXPECT_FALSE(grid.isSubtotalRow(4));

    // A second total column fills the same rows.
    grid.Subtotal(1, 0, {}, Qt::blue, QStringLiteral("%s yhteensä"));
    EXPECT_EQ(grid.Rows(), 7);
    grid.clearSubtotals();
    EXPECT_EQ(grid.Rows(), 4);
}

TEST(FlexGrid, MoneyTotalsAreExact)
{
    // Debits and credits that cancel: a double sum leaves a tiny negative rest.
    FlexGrid grid;
    QList<std::pair<QString, double>> rows;
    for (int i = 0; i < 1000; ++i)
        rows.append({QStringLiteral("A"), i % 2 ? -0.1 : 0.3});
    for (int i = 0; i < 1000; ++i)
        rows.append({QStringLiteral("A"), i % 2 ? -0.3 : 0.1});
    fill(grid, rows);
    double naive = 0;
    for (const auto& row : rows)
        naive += row.second;
    ASSERT_NE(naive, 0.0);
    grid.Subtotal(-1, 2, QStringLiteral("#0.00"), Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    const double total = grid.cellValue(grid.Rows() - 1, 2).toDouble();
    EXPECT_EQ(total, 0.0);
    EXPECT_FALSE(std::signbit(total));

    // Currency values add up exactly, whatever the format.
    FlexGrid money;
    money.setCols(3);
    money.setRows(3);
    money.setTextMatrix(1, 2, QVariant::fromValue(Currency::fromUnits(1)));
    money.setTextMatrix(2, 2, QVariant::fromValue(Currency::fromUnits(-3)));
    money.Subtotal(-1, 2, {}, Qt::magenta, QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(money.cellValue(3, 2).toDouble(), -0.0002);
}

TEST(FlexGrid, MergesEqualCellsAndSortsByColumn)
{
    FlexGrid grid;
    fill(grid, {{QStringLiteral("B"), 3}, {QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
    grid.sortByColumn(2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("B"));
    grid.setMergeCol(1, true);
    grid.setMergeCells(FlexGrid::MergeFree);
    EXPECT_EQ(grid.rowSpan(2, 1), 2);
    EXPECT_EQ(grid.rowSpan(1, 1), 1);
    grid.setMergeCells(FlexGrid::MergeNever);
    EXPECT_EQ(grid.rowSpan(2, 1), 1);
}

TEST(FlexGrid, WidthsAndHeightsInTwipsWithTheirMaximums)
{
    FlexGrid grid;
    fill(grid, {{QString(200, QLatin1Char('x')), 1}});
    grid.setColWidthMax(4000);
    grid.autoSizeColumn(1, 300);
    EXPECT_NEAR(grid.ColWidth(1), 4000, ui::TwipsPerPixel);  // whole pixels
    grid.setRowHeightMax(1500);
    grid.setRowHeight(1, 3000);
    EXPECT_EQ(grid.RowHeight(1), 1500);
}

}  // namespace
TEST(FlexGrid, EditEventsAskBeforeAnEditorOpensAndFollowTheText)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(2);
    g.setFixedCols(0);
    g.setAllowUpdate(true);
    QList<QPoint> kysytyt;
    QList<QPoint> muokatut;
    g.BeforeEdit = [&](int r, int c) {
        kysytyt << QPoint(c, r);
        return c == 1;
    };
    g.AfterEdit = [&](int r, int c) { muokatut << QPoint(c, r); };
    g.setCurrentCell(1, 0);
    EXPECT_EQ(g.openCellEditor(), nullptr);
    g.setCurrentCell(1, 1);
    QLineEdit* muokkain = g.openCellEditor();
    ASSERT_NE(muokkain, nullptr);
    EXPECT_EQ(kysytyt, (QList<QPoint>{QPoint(0, 1), QPoint(1, 1)}));
    muokkain->setText(QStringLiteral("abc"));
    EXPECT_TRUE(muokatut.isEmpty());
    emit g.itemDelegate()->commitData(muokkain);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(muokatut, QList<QPoint>{QPoint(1, 1)});
}

}  // namespace zelvo::grid
