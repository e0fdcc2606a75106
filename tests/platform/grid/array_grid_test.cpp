// The data grid bound to an in-memory array: editing, committing a pending edit, re-binding and
// cell styles.

#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace zelvo::grid {
namespace {

// Binds a DataGrid to a GridArray owned by the test and checks what passes between the two. The
// grid works on the test's own array: a committed edit, an added row and a deleted row show up in
// taulukko, and a test that replaces the rows itself calls ReBind before it asks the grid again.
// An edit goes through openCellEditor, a new text in the line edit and then Update, which moves
// the text into the array. Permissions such as setAllowUpdate and setAllowDelete are set before
// the action they govern.
TEST(ArrayDataGrid, PendingEditCommitsIntoTheArrayWithItsColumnReported)
{
    GridArray taulukko{{QStringLiteral("1910"), QStringLiteral("Pankki"), QStringLiteral("-100%")}};
    DataGrid grid;
    grid.bindArray(taulukko, 3);
    grid.setAllowUpdate(true);
    grid.setColumnCaption(2, QStringLiteral("Laskentakaava"));
    EXPECT_EQ(grid.columnCaption(2), QStringLiteral("Laskentakaava"));
    QList<int> päivitetyt;
    QObject::connect(&grid, &DataGrid::afterColUpdate, [&](int sarake) { päivitetyt << sarake; });

    EXPECT_FALSE(grid.Update());  // nothing pending
    grid.setCol(2);
    QLineEdit* muokkain = grid.openCellEditor();
    ASSERT_NE(muokkain, nullptr);
    muokkain->setText(QStringLiteral("50%"));
    EXPECT_EQ(taulukko[0][2], QStringLiteral("-100%"));  // not before the commit
    EXPECT_TRUE(grid.Update());
    EXPECT_FALSE(grid.EditActive());
    EXPECT_EQ(taulukko[0][2], QStringLiteral("50%"));
    EXPECT_EQ(päivitetyt, QList<int>{2});
}

TEST(ArrayDataGrid, ReBindShowsReplacedRowsAndLockedColumnsStayUnedited)
{
    GridArray taulukko{{QStringLiteral("1910"), QStringLiteral("Pankki")}};
    DataGrid grid;
    // Three columns are bound over a row of two values, which leaves column 2 of row 0 with
    // nothing behind it.
    grid.bindArray(taulukko, 3);
    grid.setAllowUpdate(true);
    grid.setColumnLocked(1, true);
    grid.setCol(1);
    EXPECT_EQ(grid.openCellEditor(), nullptr);
    EXPECT_EQ(grid.cellText(0, 2), QString());  // a short row shows empty cells

    taulukko = {{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")}};
    grid.ReBind();
    EXPECT_EQ(grid.ApproxCount(), 3);
    EXPECT_EQ(grid.cellText(2, 0), QStringLiteral("C"));
    taulukko.clear();
    grid.ReBind();
    EXPECT_EQ(grid.ApproxCount(), 0);
    // With no rows left there is no current row, which row() reports as -1.
    EXPECT_EQ(grid.row(), -1);
}

TEST(ArrayDataGrid, TypingIntoTheAddNewRowAppendsARow)
{
    GridArray taulukko{{QStringLiteral("1910"), QString(), QStringLiteral("-100%")}};
    DataGrid grid;
    grid.bindArray(taulukko, 3);
    grid.setAllowUpdate(true);
    grid.setAllowAddNew(true);
    // The model counts the add-new row and ApproxCount does not, so one array row gives 2 and 1.
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.ApproxCount(), 1);
    // Bookmarks are row numbers here: 1 is the add-new row, just past array row 0.
    EXPECT_TRUE(grid.setBookmark(1));
    grid.setCol(2);
    QLineEdit* muokkain = grid.openCellEditor();
    ASSERT_NE(muokkain, nullptr);
    muokkain->setText(QString());
    grid.Update();
    EXPECT_EQ(taulukko.size(), 1u);  // nothing typed, nothing added
    muokkain = grid.openCellEditor();
    ASSERT_NE(muokkain, nullptr);
    muokkain->setText(QStringLiteral("50%"));
    grid.Update();
    ASSERT_EQ(taulukko.size(), 2u);
    // The new row is filled to the three bound columns, with empty strings before the typed value.
    EXPECT_EQ(taulukko[1], (std::vector<QString>{QString(), QString(), QStringLiteral("50%")}));
    EXPECT_EQ(grid.model()->rowCount(), 3);
}

TEST(ArrayDataGrid, CellStylesComeFromTheCallback)
{
    GridArray taulukko{{QStringLiteral("1910"), QStringLiteral("Pankki")}};
    DataGrid grid;
    grid.bindArray(taulukko, 2);
    grid.setCellStyle([](int, int sarake, CellStyle& tyyli) {
        if (sarake == 0) {
            tyyli.alignment = Qt::AlignRight | Qt::AlignVCenter;
            tyyli.bold = true;
        }
    });
    const QModelIndex eka = grid.model()->index(0, 0);
    EXPECT_EQ(eka.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(eka.data(Qt::FontRole).value<QFont>().bold());
    // A cell the callback leaves alone gives no font, so the view's own font applies to it.
    EXPECT_FALSE(grid.model()->index(0, 1).data(Qt::FontRole).isValid());
}

TEST(ArrayDataGrid, DeleteRemovesTheCurrentRowOnlyWhereAllowedAndNotWhileEditing)
{
    GridArray taulukko{{QStringLiteral("A")}, {QStringLiteral("B")}};
    DataGrid grid;
    grid.bindArray(taulukko, 2);
    grid.setAllowUpdate(true);
    grid.setAllowAddNew(true);
    QList<int> poistetut;
    QObject::connect(&grid, &DataGrid::afterDelete, [&](int rivi) { poistetut << rivi; });
    const auto poista = [&] {
        QKeyEvent painallus(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // sendEvent runs the key handling before it returns, so the array can be checked right
        // after poista().
        QApplication::sendEvent(&grid, &painallus);
    };
    ASSERT_TRUE(grid.setBookmark(0));
    poista();
    EXPECT_EQ(taulukko.size(), 2u);  // not allowed

    grid.setAllowDelete(true);
    grid.openCellEditor();
    poista();
    EXPECT_EQ(taulukko.size(), 2u);  // the editor takes the key
    // Update closes the editor, and the same key then reaches the row: A goes and B moves up to
    // index 0.
    grid.Update();
    poista();
    ASSERT_EQ(taulukko.size(), 1u);
    EXPECT_EQ(taulukko[0][0], QStringLiteral("B"));
    // One entry after three presses: the two refused ones emitted nothing.
    EXPECT_EQ(poistetut, QList<int>{0});
    EXPECT_EQ(grid.model()->rowCount(), 2);  // B and the add-new row

    ASSERT_TRUE(grid.setBookmark(1));  // the add-new row is no row of the array
    poista();
    EXPECT_EQ(taulukko.size(), 1u);
}

}  // namespace
}  // namespace zelvo::grid
