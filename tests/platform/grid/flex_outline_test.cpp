// The flex grid's outline rows, cell decorations, in-place editor with a "..." button and text spill.

#include "platform/grid/FlexCellDecor.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexOutline.h"
#include "platform/grid/FlexTextSpill.h"

#include <QLineEdit>
#include <QStyleOptionViewItem>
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
    o.setNode(0, 0);
    o.setNode(1, 1);
    o.setNode(3, 2);
    o.setNode(5, 1);
    EXPECT_EQ(o.groupEnd(0), 7);
    EXPECT_EQ(o.groupEnd(1), 4);
    EXPECT_EQ(o.groupEnd(3), 4);
    EXPECT_EQ(o.groupEnd(5), 7);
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
    t.setTextMatrix(3, 2, QStringLiteral("Vuosisaldo"));
    FlexCellDecor k(t);
    k.decorateColumn(2);
    QList<std::pair<int, int>> painettu;
    k.ellipsisClicked = [&painettu](int rivi, int sarake) { painettu.append({rivi, sarake}); };
    const QModelIndex kohta = t.model()->index(3, 2);
    std::unique_ptr<QWidget> muokkain(k.createEditor(t.viewport(), QStyleOptionViewItem(), kohta));
    k.setEditorData(muokkain.get(), kohta);
    auto* teksti = muokkain->findChild<QLineEdit*>();
    ASSERT_TRUE(teksti);
    EXPECT_EQ(teksti->text(), "Vuosisaldo");
    auto* nappi = muokkain->findChild<QToolButton*>();
    ASSERT_TRUE(nappi);
    EXPECT_EQ(nappi->text(), "...");
    nappi->click();
    EXPECT_EQ(painettu, (QList<std::pair<int, int>>{{3, 2}}));
    teksti->setText(QStringLiteral("Saldo 2011"));
    k.setModelData(muokkain.get(), t.model(), kohta);
    EXPECT_EQ(t.TextMatrix(3, 2), "Saldo 2011");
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
    EXPECT_EQ(t.columnSpan(0, 1), 2);  // stops at the next text
    EXPECT_EQ(t.columnSpan(1, 0), 1);  // fits
}

}  // namespace
}  // namespace zelvo::grid
