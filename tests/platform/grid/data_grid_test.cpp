// The data grid bound to a recordset and unbound over tab-separated rows.

#include "platform/grid/DataGrid.h"
#include "platform/grid/RecordsetModel.h"

#include "../jet/JetTestSupport.h"

namespace zelvo::grid {
namespace {

class DataGridTest : public jet::test::JetTest {};

TEST_F(DataGridTest, BoundGridFollowsItsRecordsetBothWays)
{
    createAccounts();
    for (int i = 0; i < 5; ++i)
        addAccount(QString::number(1000 + i), QStringLiteral("Tili %1").arg(i), 10.5 * i);
    auto rs = db->openRecordset(QStringLiteral("Tilit"));
    ASSERT_TRUE(rs->setIndex(QStringLiteral("Tilinro")));
    rs->moveFirst();
    rs->moveNext();
    rs->moveNext();

    DataGrid grid;
    grid.bind(rs.get());
    EXPECT_EQ(grid.row(), 2);  // stands on the recordset's record
    EXPECT_EQ(grid.ColumnsCount(), 5);
    EXPECT_EQ(grid.ApproxCount(), 5);
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("10,5"));
    EXPECT_EQ(grid.columnCaption(1), QStringLiteral("Tilin_nimi"));

    // The grid moves: the recordset moves with it.
    grid.setBookmarkRow(4);
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QStringLiteral("1004"));
    // The recordset moves: the grid follows.
    rs->moveFirst();
    grid.followRecordset();
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.bookmark(), rs->bookmark());

    grid.setColumnCaption(1, QStringLiteral("Tilin nimi"));
    EXPECT_EQ(grid.columnCaption(1), QStringLiteral("Tilin nimi"));
}

TEST_F(DataGridTest, ModelKnowsEveryRowAtOnceAndReadsValuesOnlyForRowsShown)
{
    createAccounts();
    auto rs = db->openRecordset(QStringLiteral("Tilit"));
    constexpr int Rows = RecordsetModel::BlockSize * 4 + 10;
    for (int i = 0; i < Rows; ++i) {
        rs->addNew();
        rs->setValue(QStringLiteral("Tilinro"), QString::number(i));
        rs->update();
    }
    rs->moveLast();
    const auto last = rs->bookmark();
    rs->moveFirst();
    rs->moveNext();
    RecordsetModel model(rs.get());
    EXPECT_EQ(model.rowCount(), Rows);
    EXPECT_EQ(model.rowOfBookmark(*last), Rows - 1);
    EXPECT_EQ(model.blocksRead(), 0);
    EXPECT_EQ(model.value(Rows - 1, 0).toString(), QString::number(Rows - 1));
    EXPECT_EQ(model.value(Rows - 2, 0).toString(), QString::number(Rows - 2));
    EXPECT_EQ(model.blocksRead(), 1) << "the last block only";
    // Reading left the recordset where it stood.
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QStringLiteral("1"));

    // A grid over it reaches the last record at once.
    DataGrid grid;
    grid.bind(rs.get());
    grid.setBookmarkRow(Rows - 1);
    EXPECT_EQ(grid.row(), Rows - 1);
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QString::number(Rows - 1));
}

TEST(UnboundDataGrid, RowsAreTabSeparatedAndBookmarksAreRowNumbers)
{
    DataGrid grid;
    QList<std::pair<int, int>> changes;
    QObject::connect(&grid, &DataGrid::rowColChange, [&](int r, int c) { changes.append({r, c}); });
    grid.setRows({QStringLiteral("1000\tKassa"), QStringLiteral("1910\tPankki")}, {QStringLiteral("Nro"), QStringLiteral("Nimi")});
    EXPECT_EQ(grid.ApproxCount(), 2);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("Pankki"));
    EXPECT_TRUE(grid.setBookmark(1));
    EXPECT_EQ(grid.bookmark(), 1);
    EXPECT_FALSE(grid.setBookmark(2));
    grid.setCol(1);
    EXPECT_EQ(grid.col(), 1);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), std::make_pair(1, 0));
}

}  // namespace
}  // namespace zelvo::grid
