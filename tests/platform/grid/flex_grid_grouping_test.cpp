// Regrouping the flex grid: descending sort over key columns, column moves and styled subtotals.

#include "platform/grid/FlexGrid.h"
#include "platform/jet/Currency.h"

#include <gtest/gtest.h>

namespace zelvo::grid {
namespace {

// Heading row, a fixed column and the rows given from column 1 on.
void fill(FlexGrid& grid, const QStringList& headings, const QList<QVariantList>& rows)
{
    // Column 0 is the fixed one and stays empty, hence one column more than there are headings.
    // The grid gets its full size before the values go in.
    grid.setCols(int(headings.size()) + 1);
    grid.setRows(1 + int(rows.size()));
    for (int c = 0; c < headings.size(); ++c)
        grid.setTextMatrix(0, c + 1, headings[c]);
    grid.setRowValues(1, 1, rows);
}

// Collects what the cells show rather than their values, from row 1 on so that the heading stays
// out.
QStringList column(const FlexGrid& grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

TEST(FlexGridGrouping, DescendingSortComparesNumbersAsNumbersAndBreaksTiesToTheRight)
{
    FlexGrid grid;
    // Three rows tie on 9 and two of those tie again on "b", so the amounts 1 and 5 have to settle
    // their order.
    fill(grid, {QStringLiteral("Nro"), QStringLiteral("Nimi"), QStringLiteral("Euro")},
         {{9, QStringLiteral("b"), QVariant::fromValue(Currency::fromDouble(1).value())},
          {10, QStringLiteral("a"), QVariant::fromValue(Currency::fromDouble(2).value())},
          {9, QStringLiteral("c"), QVariant::fromValue(Currency::fromDouble(3).value())},
          {9, QStringLiteral("b"), QVariant::fromValue(Currency::fromDouble(5).value())},
          {100, QString(), QVariant()}});
    // The range starts at column 0, which is empty in each row and so ties throughout; Nro decides
    // next, then Nimi, then Euro.
    grid.sortDescending(0, grid.Cols() - 1);
    // 100 > 10 > 9 as numbers (as text "9" would come first).
    EXPECT_EQ(column(grid, 1), (QStringList{"100", "10", "9", "9", "9"}));
    EXPECT_EQ(column(grid, 2), (QStringList{"", "a", "c", "b", "b"}));
    EXPECT_EQ(grid.cellValue(4, 3).value<Currency>(), Currency::fromDouble(5).value());
    EXPECT_EQ(grid.cellValue(5, 3).value<Currency>(), Currency::fromDouble(1).value());
}

TEST(FlexGridGrouping, MovingAColumnTakesItsCellsFormatAndWidthAndTheHookMayCancel)
{
    FlexGrid grid;
    fill(grid, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {{1, 2, 3}, {4, 5, 6}});
    grid.setColFormat(1, QStringLiteral("0.0"));
    grid.setColumnWidth(1, 111);
    grid.setColumnWidth(3, 333);
    QList<std::pair<int, int>> moves;
    // The position comes by reference, and setting it to -1 refuses the move.
    grid.BeforeMoveColumn = [&](int col, int& position) {
        if (col == grid.Cols() - 1)
            position = -1;
    };
    grid.AfterMoveColumn = [&](int col, int position) { moves.append({col, position}); };

    // A goes from 1 to 3 while B and C each shift one to the left, so C's width of 333 is then
    // found at column 2.
    EXPECT_TRUE(grid.moveColumn(1, 3));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("B"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("C"));
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("A"));
    EXPECT_EQ(grid.ColFormat(3), QStringLiteral("0.0"));
    EXPECT_TRUE(grid.ColFormat(1).isEmpty());
    EXPECT_EQ(grid.columnWidth(3), 111);
    EXPECT_EQ(grid.columnWidth(2), 333);
    EXPECT_EQ(grid.cellValue(1, 3).toInt(), 1);
    EXPECT_EQ(grid.cellValue(2, 3).toInt(), 4);
    EXPECT_EQ(grid.cellValue(2, 1).toInt(), 5);

    // The last column may not move: nothing changes and no after-move follows.
    EXPECT_FALSE(grid.moveColumn(3, 1));
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("A"));
    EXPECT_EQ(moves, (QList<std::pair<int, int>>{{1, 3}}));
}

TEST(FlexGridGrouping, StyledSubtotalPassesKeepTheirOwnLook)
{
    FlexGrid grid;
    fill(grid, {QStringLiteral("Ryhmä"), QStringLiteral("Euro")},
         {{QStringLiteral("a"), 1.0}, {QStringLiteral("a"), 2.0}, {QStringLiteral("b"), 4.0}});
    // The grand total goes in first and the group totals after it: a, a, total 3, b, total 4,
    // grand total 7, which with the heading makes seven rows. The later pass must leave the grand
    // total last and out of the groups.
    grid.Subtotal(-1, 2, {}, QColor(1, 0, 0), Qt::white, true, QStringLiteral("Kaikki yhteensä"));
    grid.Subtotal(1, 2, {}, Qt::blue, Qt::white, true, QStringLiteral("yhteensä"));
    ASSERT_EQ(grid.Rows(), 7);
    // A group's total row answers with its group column, the grand total with -1 and an ordinary
    // row with -2.
    EXPECT_EQ(grid.subtotalGroup(3), 1);
    EXPECT_EQ(grid.subtotalGroup(6), -1);
    EXPECT_EQ(grid.subtotalGroup(1), -2);
    EXPECT_EQ(grid.cellValue(3, 2).toDouble(), 3.0);
    EXPECT_EQ(grid.cellValue(6, 2).toDouble(), 7.0);
    // Starts at 0 because the style of a total row covers the fixed column too.
    for (int c = 0; c < grid.Cols(); ++c) {
        EXPECT_EQ(grid.cellForeColor(6, c), QColor(Qt::white));
        EXPECT_TRUE(grid.cellFontAt(6, c).bold());
        EXPECT_EQ(grid.cellBackColor(3, c), QColor(Qt::blue));
    }
    EXPECT_FALSE(grid.cellFontAt(1, 1).bold());
}

}  // namespace
}  // namespace zelvo::grid
