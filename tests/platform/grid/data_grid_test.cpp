// The data grid bound to a recordset and unbound over tab-separated rows.

#include "platform/grid/DataGrid.h"
#include "platform/grid/RecordsetModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "../jet/JetTestSupport.h"

#include <sqlite3.h>

namespace zelvo::grid {
namespace {

// Checks DataGrid and its RecordsetModel over a database of accounts: the grid and the recordset
// keep to the same record, the model reads values in blocks on demand, and a grid with a row
// window shows a few rows of many. Accounts are numbered from 1000 in many of the tests, so a row
// number can be checked against the account number read there. The fixture fills the table, opens
// the recordset and binds it to a grid already shown, and it keeps the recordset because the grid
// refers to it. The last test needs no database and gives the grid its rows as text.
class DataGridTest : public jet::test::JetTest {
protected:
    // The accounts 1000… of `rows` rows, in a shown grid of 300 × 200 pixels that holds a window of
    // them; the recordset outlives the test's grid.
    std::unique_ptr<jet::Recordset>& windowOfAccounts(DataGrid& grid, int rows)
    {
        createAccounts();
        // One transaction around the inserts saves SQLite a commit for each row.
        EXPECT_TRUE(db->beginTrans());
        for (int i = 0; i < rows; ++i)
            addAccount(QString::number(1000 + i), QStringLiteral("Tili %1").arg(i));
        EXPECT_TRUE(db->commitTrans());
        accounts_ = db->openRecordset(QStringLiteral("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro"));
        grid.setRowWindow(true);
        grid.resize(300, 200);
        grid.show();
        grid.bind(accounts_.get());
        return accounts_;
    }

private:
    // A member is destroyed after the locals of the test body, so the grid goes first and the
    // recordset it was bound to after it.
    std::unique_ptr<jet::Recordset> accounts_;
};

TEST_F(DataGridTest, BoundGridFollowsItsRecordsetBothWays)
{
    createAccounts();
    for (int i = 0; i < 5; ++i)
        addAccount(QString::number(1000 + i), QStringLiteral("Tili %1").arg(i), 10.5 * i);
    auto rs = db->openRecordset(QStringLiteral("Tilit"));
    // The index puts the table in account order, so two moves from the first record reach 1002,
    // which is row 2.
    ASSERT_TRUE(rs->setIndex(QStringLiteral("Tilinro")));
    rs->moveFirst();
    rs->moveNext();
    rs->moveNext();

    DataGrid grid;
    grid.bind(rs.get());
    EXPECT_EQ(grid.row(), 2);  // stands on the recordset's record
    EXPECT_EQ(grid.ColumnsCount(), 5);
    EXPECT_EQ(grid.ApproxCount(), 5);
    // Account 1001 has the balance 10.5 * 1, shown with a decimal comma.
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("10,5"));
    EXPECT_EQ(grid.columnCaption(1), QStringLiteral("Tilin_nimi"));

    // The grid moves: the recordset moves with it.
    grid.setBookmarkRow(4);
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QStringLiteral("1004"));
    // The recordset moves: the grid follows.
    rs->moveFirst();
    // The position is compared only after this call, which brings the grid to the record the
    // recordset now stands on.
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
    // The 10 rows past four whole blocks make a short last block. Rows - 1 and Rows - 2 both lie
    // in it, which is why reading the two values counts as one block.
    constexpr int Rows = RecordsetModel::BlockSize * 4 + 10;
    for (int i = 0; i < Rows; ++i) {
        rs->addNew();
        rs->setValue(QStringLiteral("Tilinro"), QString::number(i));
        rs->update();
    }
    rs->moveLast();
    const auto last = rs->bookmark();
    rs->moveFirst();
    // Stands on the second record, account 1, so that a model that moved the recordset and did not
    // put it back would show in the check further down.
    rs->moveNext();
    RecordsetModel model(rs.get());
    EXPECT_EQ(model.rowCount(), Rows);
    EXPECT_EQ(model.rowOfBookmark(*last), Rows - 1);
    // Counting the rows and finding the row of a bookmark have read no block of values.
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

TEST_F(DataGridTest, ModelOverADynasetReadsItsRowsOnlyAsFarAsAskedAndTheSameAsAWalk)
{
    createAccounts();
    constexpr int Rows = RecordsetModel::BlockSize * 3 + 5;
    for (int i = 0; i < Rows; ++i)
        addAccount(QString::number(1000 + i), QStringLiteral("Tili %1").arg(i), i);
    const QString query = QStringLiteral("SELECT Tilinro, Tilin_nimi, Saldo FROM Tilit ORDER BY Tilinro DESC");
    auto rs = db->openRecordset(query);
    RecordsetModel model(rs.get());
    EXPECT_EQ(model.rowCount(), Rows);
    // A dynaset's recordCount grows with the records reached, so it tells how far the model has
    // read; 1 is the record it opened on.
    EXPECT_EQ(rs->recordCount(), 1) << "counting read no rows";
    // The order is descending: row 0 holds the highest number, 1000 + Rows - 1, and row 1 the one
    // below it.
    EXPECT_EQ(model.value(1, 0).toString(), QString::number(1000 + Rows - 2));
    EXPECT_LE(rs->recordCount(), RecordsetModel::BlockSize) << "the first block only";

    // Every row, read on demand in any order, is the record a walk of the query finds there.
    auto walk = db->openRecordset(query);
    QList<QVariantList> walked;
    for (walk->moveFirst(); !walk->eof(); walk->moveNext())
        walked.append({*walk->value(0), *walk->value(1), *walk->value(2)});
    ASSERT_EQ(walked.size(), Rows);
    // Takes the last row first, then the edges of the first block and a row in the middle, so that
    // neither a fixed direction nor a block boundary can hide a wrong row.
    for (int r : {Rows - 1, 0, RecordsetModel::BlockSize, Rows / 2, RecordsetModel::BlockSize - 1})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(model.value(r, c), walked[r][c]) << r << "," << c;
    // Rows is one past the last row, which has no bookmark.
    EXPECT_EQ(model.bookmarkOfRow(Rows), std::nullopt);

    // A bookmark not reached yet is found by reading on.
    auto fresh = db->openRecordset(query);
    // Uses a recordset of its own, since the reads above have already taken the first one to its
    // last row.
    RecordsetModel other(fresh.get());
    fresh->moveLast();
    const qint64 last = *fresh->bookmark();
    // Goes back to the first record before the search, so the check after it can tell that the
    // search did not leave the recordset at the end.
    fresh->moveFirst();
    EXPECT_EQ(other.rowOfBookmark(last), Rows - 1);
    EXPECT_EQ(text(*fresh, QStringLiteral("Tilinro")), QString::number(1000 + Rows - 1)) << "left where it stood";
}

TEST_F(DataGridTest, ModelOverADynasetShowsRowsNotReadYetAsTheTableHoldsThemAfterAWrite)
{
    createAccounts();
    // The third block holds just three rows: Rows - 3 stays as it was, Rows - 2 is deleted and
    // Rows - 1 is changed.
    constexpr int Rows = RecordsetModel::BlockSize * 2 + 3;
    for (int i = 0; i < Rows; ++i)
        addAccount(QString::number(1000 + i), QStringLiteral("Tili %1").arg(i));
    auto rs = db->openRecordset(QStringLiteral("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro"));
    RecordsetModel model(rs.get());
    // Reads the first block before the writes; the rows changed below lie outside it and are first
    // read after them.
    EXPECT_EQ(model.value(0, 1).toString(), QStringLiteral("Tili 0"));
    // The first row of the second block and the last one changed, the one before the last deleted.
    const int edge = RecordsetModel::BlockSize;
    for (int i : {edge, Rows - 1})
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Tilit SET Tilin_nimi = 'Muutettu' WHERE Tilinro = '%1'").arg(1000 + i)));
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Tilit WHERE Tilinro = '%1'").arg(1000 + Rows - 2)));
    EXPECT_EQ(model.rowCount(), Rows) << "the rows of the query as it ran";
    EXPECT_EQ(model.value(Rows - 1, 1).toString(), QStringLiteral("Muutettu"));
    EXPECT_EQ(model.value(Rows - 2, 0), QVariant()) << "a deleted record's row stays empty";
    // The neighbour of the deleted record keeps its own row: the gap is not closed by moving rows
    // up.
    EXPECT_EQ(model.value(Rows - 3, 1).toString(), QStringLiteral("Tili %1").arg(Rows - 3));
    EXPECT_EQ(model.value(edge, 1).toString(), QStringLiteral("Muutettu"));
    EXPECT_EQ(model.value(edge + 1, 0).toString(), QString::number(1000 + edge + 1));
}

// Counts the statements the engine starts.
int startedStatements(unsigned, void* counter, void*, void*)
{
    // SQLite passes back the pointer given to sqlite3_trace_v2, here the test's int, which must
    // live as long as the trace is on.
    ++*static_cast<int*>(counter);
    return 0;
}

TEST_F(DataGridTest, TheLastRowAfterAWriteIsReadWithoutReadingTheRowsOnTheWay)
{
    createAccounts();
    constexpr int Rows = RecordsetModel::BlockSize * 8;
    ASSERT_TRUE(db->beginTrans());
    for (int i = 0; i < Rows; ++i)
        addAccount(QString::number(1000 + i), QStringLiteral("Tili %1").arg(i));
    ASSERT_TRUE(db->commitTrans());
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Tilit ORDER BY Tilinro"));
    RecordsetModel model(rs.get());
    // The record the dynaset stands on is found among the first rows, without reading on.
    EXPECT_EQ(model.rowOfBookmark(*rs->bookmark()), 0);
    EXPECT_LE(rs->recordCount(), RecordsetModel::BlockSize);
    EXPECT_EQ(model.value(0, 0).toString(), QStringLiteral("1000"));
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Tilit SET Tilin_nimi = 'Viimeinen' WHERE Tilinro = '%1'").arg(1000 + Rows - 1)));
    int statements = 0;
    // The trace starts after the UPDATE, so only statements started by the two reads below are
    // counted.
    sqlite3_trace_v2(db->handle(), SQLITE_TRACE_STMT, startedStatements, &statements);
    EXPECT_EQ(model.value(Rows - 1, 1).toString(), QStringLiteral("Viimeinen"));
    EXPECT_EQ(model.value(Rows - 2, 1).toString(), QStringLiteral("Tili %1").arg(Rows - 2));
    // An empty mask and no callback end the trace before the counter goes out of scope, while the
    // database stays open.
    sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
    EXPECT_LE(statements, 2) << "the last block's rows read together, not each row on the way";
}

// Presses a key on the grid, as the user does.
void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    // sendEvent handles the key before it returns, so callers can check the grid at once; the
    // event may live on the stack.
    QApplication::sendEvent(&widget, &down);
}

TEST_F(DataGridTest, AWindowOfRowsHoldsOnlyTheRowsShownAndReachesEveryRow)
{
    constexpr int Rows = 500;
    DataGrid grid;
    auto& rs = windowOfAccounts(grid, Rows);
    QApplication::processEvents();
    // The qualified call gives the view's own model, whose row 0 is the first row shown.
    // grid.model() counts the whole recordset instead: 500 rows against page + 1.
    const QAbstractItemModel& shown = *grid.QTableView::model();
    const int page = grid.verticalScrollBar()->pageStep();
    // The steps below rely on it: with the window at 53, row 55 is the third one shown and must
    // still fit.
    ASSERT_GT(page, 2);
    EXPECT_EQ(grid.model()->rowCount(), Rows);
    EXPECT_EQ(shown.rowCount(), page + 1) << "the rows that fit and the one partly shown";
    EXPECT_EQ(grid.verticalHeader()->count(), page + 1);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), Rows - page);
    EXPECT_EQ(grid.row(), 0);

    // To the last row: it is shown, current, and the recordset stands on it.
    grid.setBookmarkRow(Rows - 1);
    EXPECT_EQ(grid.row(), Rows - 1);
    // The last page is full: with a page of 6 the window would start at 494 and end at row 499.
    EXPECT_EQ(grid.firstShownRow(), Rows - page);
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QString::number(1000 + Rows - 1));
    // viewIndex turns a recordset row into an index of the window, the form in which
    // currentIndex() gives it.
    EXPECT_EQ(grid.currentIndex(), grid.viewIndex(Rows - 1, 0));
    EXPECT_EQ(grid.currentIndex().data().toString(), QString::number(1000 + Rows - 1));
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));

    // The scroll bar moves the rows shown; the current row stays, out of sight.
    grid.verticalScrollBar()->setValue(200);
    EXPECT_EQ(grid.firstShownRow(), 200);
    EXPECT_EQ(shown.index(0, 0).data().toString(), QString::number(1200));
    // Scrolling changes which records the window's rows hold rather than shifting the header, so
    // its offset stays 0.
    EXPECT_EQ(grid.verticalHeader()->offset(), 0);
    EXPECT_EQ(grid.row(), Rows - 1);
    // The view has no index for a row outside the window, while row() still names it; code that
    // needs the current record must ask row().
    EXPECT_FALSE(grid.currentIndex().isValid());
    EXPECT_EQ(grid.cellText(Rows - 1, 1), QStringLiteral("Tili %1").arg(Rows - 1));

    // Keys move from the current row, bringing it back into sight.
    QList<std::pair<int, int>> changes;
    QObject::connect(&grid, &DataGrid::rowColChange, [&](int r, int c) { changes.append({r, c}); });
    press(grid, Qt::Key_Up);
    EXPECT_EQ(grid.row(), Rows - 2);
    EXPECT_EQ(grid.currentIndex().data().toString(), QString::number(1000 + Rows - 2));
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QString::number(1000 + Rows - 2));
    ASSERT_EQ(changes.size(), 1);
    // The signal carries the position that was left, row 499 and column 0, and it comes once
    // although the window moved too.
    EXPECT_EQ(changes[0], std::make_pair(Rows - 1, 0));
    press(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.firstShownRow(), 0);
    // Rows 0 to page - 1 fit at first. With a page of 6 the sixth press reaches row 6, just past
    // them, and the window starts at 1.
    for (int i = 0; i < page; ++i)
        press(grid, Qt::Key_Down);
    EXPECT_EQ(grid.row(), page);
    EXPECT_EQ(grid.firstShownRow(), 1) << "one row scrolled in at the bottom";
    press(grid, Qt::Key_PageDown);
    // Page down moves the current row by one page, from page to 2 * page.
    EXPECT_EQ(grid.row(), 2 * page);
    EXPECT_EQ(grid.currentIndex().data().toString(), QString::number(1000 + 2 * page));
    press(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), Rows - 1);
    EXPECT_EQ(text(*rs, QStringLiteral("Tilinro")), QString::number(1000 + Rows - 1));

    // A column selected whole stays selected as the rows scroll; a selected cell stays on its row.
    grid.selectColumn(1);
    grid.verticalScrollBar()->setValue(50);
    EXPECT_EQ(grid.selectionModel()->selectedColumns().size(), 1);
    EXPECT_TRUE(grid.selectionModel()->isColumnSelected(1));
    grid.clearSelection();
    grid.setCurrentCell(55, 0);
    ASSERT_TRUE(grid.selectionModel()->isSelected(grid.viewIndex(55, 0)));
    grid.verticalScrollBar()->setValue(53);
    const QModelIndexList cells = grid.selectionModel()->selectedIndexes();
    ASSERT_EQ(cells.size(), 1);
    // The selection follows the record: account 1055 was in window row 5 and is now in row 2.
    EXPECT_EQ(cells[0].data().toString(), QString::number(1055));
    EXPECT_EQ(grid.currentIndex(), cells[0]);

    // The rows read again (after a write) keep the window's place where it still is.
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Tilit WHERE Tilinro >= '1100'")));
    // rs refers to the fixture's pointer, so this destroys the old recordset and keeps the new one
    // past the grid's life. The grid must be bound again before it is used.
    rs = db->openRecordset(QStringLiteral("SELECT Tilinro, Tilin_nimi FROM Tilit ORDER BY Tilinro"));
    grid.bind(rs.get());
    grid.setBookmarkRow(99);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 100 - page);
    EXPECT_EQ(grid.currentIndex().data().toString(), QStringLiteral("1099"));
}

TEST_F(DataGridTest, AWindowOfRowsEditsAndAddsRowsOfTheRecordset)
{
    DataGrid grid;
    windowOfAccounts(grid, 100);
    QList<std::pair<int, QString>> written;
    QList<QString> added;
    // The writer and the adder only note what they are given and report success, so the test sees
    // which of them each edit reaches and with which row.
    grid.recordsetModel()->setCellWriter([&](int r, int, const QVariant& v) {
        written.append({r, v.toString()});
        return true;
    });
    grid.recordsetModel()->setRowAdder([&](int, const QVariant& v) {
        added.append(v.toString());
        return true;
    });
    QApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 101) << "the rows and the row for a new one";
    grid.setCurrentCell(70, 1);
    // The index is one of the window, yet the writer must get recordset row 70; a row counted from
    // the top of the window would be smaller.
    ASSERT_TRUE(grid.QTableView::model()->setData(grid.currentIndex(), QStringLiteral("Uusi nimi")));
    press(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 100);
    // Row 100 is the one past the 100 records, so its value goes to the adder and leaves written
    // with a single entry.
    ASSERT_TRUE(grid.QTableView::model()->setData(grid.viewIndex(100, 0), QStringLiteral("2000")));
    EXPECT_EQ(written, (QList<std::pair<int, QString>>{{70, QStringLiteral("Uusi nimi")}}));
    EXPECT_EQ(added, QList<QString>{QStringLiteral("2000")});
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
    // Two rows have the bookmarks 0 and 1; 2 is refused.
    EXPECT_FALSE(grid.setBookmark(2));
    grid.setCol(1);
    EXPECT_EQ(grid.col(), 1);
    ASSERT_FALSE(changes.isEmpty());
    // setCol(1) moved from row 1, column 0, and the signal again reports the place left, not the
    // new one.
    EXPECT_EQ(changes.last(), std::make_pair(1, 0));
}

}  // namespace
}  // namespace zelvo::grid
