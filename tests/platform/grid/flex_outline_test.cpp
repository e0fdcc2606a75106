// The flex grid's outline rows, cell decorations, in-place editor with a "..." button and text spill.

#include "platform/grid/FlexCellDecor.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexOutline.h"
#include "platform/grid/FlexTextSpill.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zelvo::grid {
namespace {

TEST(FlexOutline, ANodesGroupReachesTheNextNodeOfTheSameOrAnOuterLevel)
{
    FlexGrid t;
    t.setRows(8);
    t.setCols(2);
    FlexOutline o(t);
    // The nodes stand on rows 0, 1, 3 and 5 with levels 0, 1, 2 and 1. Row 5 is the next node of
    // level 1 or lower after both row 1 and row 3, so both groups end at row 4. Rows 0 and 5 meet
    // no such node and run to the last row, 7.
    o.setNode(0, 0);
    o.setNode(1, 1);
    o.setNode(3, 2);
    o.setNode(5, 1);
    EXPECT_EQ(o.groupEnd(0), 7);
    EXPECT_EQ(o.groupEnd(1), 4);
    EXPECT_EQ(o.groupEnd(3), 4);
    EXPECT_EQ(o.groupEnd(5), 7);
    // Folding hides rows 2 to 4, the inner node on row 3 among them, while the node's own row 1
    // stays visible so that it can be unfolded.
    o.toggle(1);
    const QList<bool> piilossa{false, false, true, true, true, false, false, false};
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(t.isRowHidden(r), piilossa[r]) << r;
    o.toggle(1);
    for (int r = 0; r < 8; ++r)
        EXPECT_FALSE(t.isRowHidden(r)) << r;
    o.clear();
    EXPECT_FALSE(o.isNode(0));
}

// Subtotal rows as nodes below their groups: a group reaches up to the previous node of the same or
// an outer level, never into the heading row, and an outer group folds the inner ones as they are.
TEST(FlexOutline, SubtotalNodesCloseTheRowsAboveThem)
{
    FlexGrid t;
    t.setRows(4);
    t.setCols(3);
    for (int r = 1; r < 4; ++r) {
        t.setTextMatrix(r, 1, r < 3 ? QStringLiteral("A") : QStringLiteral("B"));
        t.setTextMatrix(r, 2, r);
    }
    // Grouping -1 is the grand total. The groupings may be asked for in this order, outermost
    // first, and each total row still lands below the rows it sums.
    t.Subtotal(-1, 2, QStringLiteral("0"), QColor(), QStringLiteral("Kaikki"));
    t.Subtotal(1, 2, QStringLiteral("0"), QColor(), QStringLiteral("%s yht"));
    // 1 A, 2 A, 3 "A yht", 4 B, 5 "B yht", 6 "Kaikki".
    ASSERT_EQ(t.Rows(), 7);
    FlexOutline o(t, FlexOutline::NodePlace::ClosesGroup);
    // Levels come from the groupings: -1 gives level 0 and column 1 gives level 2. An ordinary row
    // such as 2 answers -1.
    o.setSubtotalNodes();
    EXPECT_EQ((QList<int>{o.level(3), o.level(5), o.level(6), o.level(2)}), (QList<int>{2, 2, 0, -1}));
    // Row 5 starts at 4 because node 3 has the same level. Row 6 passes both inner nodes and stops
    // at 1, just under the heading row.
    EXPECT_EQ((QList<int>{o.groupStart(3), o.groupEnd(3), o.groupStart(5), o.groupStart(6)}), (QList<int>{1, 3, 4, 1}));
    auto piilossa = [&t] {
        QList<int> rivit;
        for (int r = 0; r < t.Rows(); ++r)
            if (t.isRowHidden(r))
                rivit << r;
        return rivit;
    };
    o.toggle(3);
    EXPECT_EQ(piilossa(), (QList<int>{1, 2}));
    o.toggle(6);
    EXPECT_EQ(piilossa(), (QList<int>{1, 2, 3, 4, 5}));
    // Unfolding the outer node brings back rows 3 to 5 but leaves 1 and 2 hidden, as node 3 is
    // still folded.
    o.toggle(6);
    EXPECT_EQ(piilossa(), (QList<int>{1, 2}));
    // Setting the nodes anew also unfolds, so no row stays hidden from the earlier toggles.
    o.setSubtotalNodes();
    EXPECT_TRUE(piilossa().isEmpty());
}

TEST(FlexCellDecor, PicturesAndBordersStayWithTheirCells)
{
    FlexGrid t;
    t.setRows(3);
    t.setCols(3);
    FlexCellDecor k(t);
    k.decorateColumn(1);
    QPixmap kuva(4, 4);
    kuva.fill(Qt::red);
    k.setPicture(1, 1, kuva);
    k.setTopBorder(2, 1, Qt::black);
    EXPECT_TRUE(k.hasPicture(1, 1));
    EXPECT_FALSE(k.hasPicture(1, 2));
    EXPECT_TRUE(k.hasTopBorder(2, 1));
    k.clearPicture(1, 1);
    EXPECT_FALSE(k.hasPicture(1, 1));
}

TEST(FlexCellDecor, TheEditorsEllipsisButtonReportsItsCellAndTheTextIsKept)
{
    FlexGrid t;
    t.setRows(4);
    t.setCols(3);
    t.setAllowUpdate(true);
    t.setTextMatrix(3, 2, QStringLiteral("Vuosisaldo"));
    auto* k = new FlexCellDecor(t);
    k->decorateColumn(2);
    QList<std::pair<int, int>> painettu;
    k->ellipsisClicked = [&painettu](int rivi, int sarake) { painettu.append({rivi, sarake}); };
    // The editor opens on the current cell, so the cell has to be chosen first.
    t.setCurrentIndex(t.model()->index(3, 2));
    QLineEdit* teksti = t.openCellEditor();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(teksti->text(), "Vuosisaldo");
    // The button is a child of the line edit itself, which is how it is found here and how its
    // absence is checked below.
    auto* nappi = teksti->findChild<QToolButton*>();
    ASSERT_TRUE(nappi);
    EXPECT_EQ(nappi->text(), "...");
    nappi->click();
    EXPECT_EQ(painettu, (QList<std::pair<int, int>>{{3, 2}}));
    teksti->setText(QStringLiteral("Saldo 2011"));
    // Moving to another cell closes the edit and writes its text to the cell that was left, (3,
    // 2).
    t.setCurrentIndex(t.model()->index(2, 2));
    EXPECT_EQ(t.TextMatrix(3, 2), "Saldo 2011");

    // A column without decorations edits in a plain editor.
    t.setCurrentIndex(t.model()->index(3, 1));
    ASSERT_TRUE(t.openCellEditor());
    EXPECT_FALSE(t.openCellEditor()->findChild<QToolButton*>());
}

TEST(FlexTextSpill, ATextTooWideForItsCellSpansTheEmptyCellsBesideIt)
{
    FlexGrid t;
    t.setRows(2);
    t.setCols(5);
    for (int c = 0; c < 5; ++c)
        t.setColWidth(c, 300);
    t.setTextMatrix(0, 1, QStringLiteral("Pitkä teksti joka ei mahdu"));
    t.setTextMatrix(0, 3, QStringLiteral("x"));
    t.setTextMatrix(1, 0, QStringLiteral("y"));
    spillTexts(t);
    // Column 2 is empty and column 3 holds "x", so the text takes columns 1 and 2.
    EXPECT_EQ(t.columnSpan(0, 1), 2);  // stops at the next text
    EXPECT_EQ(t.columnSpan(1, 0), 1);  // fits
}

}  // namespace
}  // namespace zelvo::grid
