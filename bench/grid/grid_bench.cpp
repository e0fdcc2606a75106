// Binds a data grid to a 100,000-row table and times what the user waits for: the grid opening,
// the jump to the last record, and the scroll bar dragged to its end.

#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Schema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary database with numbered rows, binds an ordered recordset to a grid and times
// three waits. Each clock is read only after processEvents, so that the layout and painting queued
// by the step count too. The exit code tells whether the grid truly reached and showed the last
// row, not whether it was fast.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    constexpr int Rows = 100000;

    QTemporaryDir kansio;
    auto db = jet::Database::create(kansio.filePath(QStringLiteral("Zelvo.mdb")));
    if (!db)
        return 1;
    jet::TableDef taulu(QStringLiteral("Vienti"));
    taulu.appendField({QStringLiteral("Tositenro"), jet::DataType::Long});
    taulu.appendField({QStringLiteral("Selite"), jet::DataType::Text, 60});
    taulu.appendField({QStringLiteral("Summa"), jet::DataType::Currency});
    if (!db->appendTableDef(taulu))
        return 1;
    {
        auto rs = db->openRecordset(QStringLiteral("Vienti"), jet::RecordsetType::Table);
        // One transaction holds all the inserts; otherwise each update would be committed by
        // itself.
        db->beginTrans();
        for (int i = 1; i <= Rows; ++i) {
            rs->addNew();
            rs->setValue(0, i);
            rs->setValue(1, QStringLiteral("Myyntilasku %1").arg(i));
            // Amounts cycle from 0.00 to 99.72: row 9973 gives 0.00 and row 10000 gives 0.27.
            rs->setValue(2, (i % 9973) / 100.0);
            rs->update();
        }
        db->commitTrans();
    }

    auto rs = db->openRecordset(QStringLiteral("Select * from Vienti order by Tositenro"), jet::RecordsetType::Dynaset);
    // Declared after the recordset it gets a bare pointer to, so it is destroyed before it.
    grid::DataGrid grid;
    grid.resize(800, 600);
    grid.show();
    QElapsedTimer kello;
    kello.start();
    grid.bind(rs.get());
    QApplication::processEvents();
    const double avaus = kello.elapsed() / 1000.0;

    kello.restart();
    grid.setBookmarkRow(Rows - 1);
    QApplication::processEvents();
    const double viimeinen = kello.elapsed() / 1000.0;
    // Grid rows count from 0 and Tositenro from 1, so row 99999 must read "100000".
    const bool viimeisellä = grid.row() == Rows - 1 && grid.cellText(Rows - 1, 0) == QString::number(Rows);

    // Back to the top before the clock restarts, so the drag covers the whole table and this move
    // isn't timed.
    grid.setBookmarkRow(0);
    QApplication::processEvents();
    kello.restart();
    QScrollBar* palkki = grid.verticalScrollBar();
    palkki->setValue(palkki->maximum());
    QApplication::processEvents();
    const double loppuun = kello.elapsed() / 1000.0;
    // Two pixels above the viewport's height is a point just inside its bottom edge, where the
    // last row must now lie.
    const bool lopussa = grid.rowAt(grid.viewport()->height() - 2) == Rows - 1;

    std::printf("rows %d, open %.3f s, last record %.3f s (%s), scroll bar end %.3f s (%s)\n", Rows, avaus, viimeinen,
                viimeisellä ? "reached" : "NOT REACHED", loppuun, lopussa ? "last row shown" : "NOT SHOWN");
    return viimeisellä && lopussa ? 0 : 1;
}
