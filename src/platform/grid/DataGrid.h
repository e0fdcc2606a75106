#pragma once
// The data grid: rows of a recordset (bound) or of tab-separated texts (unbound), with a current
// row and column, bookmarks, two splits whose selected columns the search keys read, captions and
// widths by column. A bound grid and its recordset stand on the same record: moving in the grid
// moves the recordset, and followRecordset() shows the record that the recordset moved to.
// Cells are edited (while updates are allowed) on unbound rows and in the array mode, where the
// grid shows and edits an in-memory array of the caller's; a recordset is shown read-only.
// A grid over large results can hold in its view only the rows that fit in it (setRowWindow):
// the view's model is then a window of the rows, which the grid scrolls itself, and the grid's
// rows, model() and current row are those of all the rows, not of the window.

#include "platform/grid/ArrayModel.h"
#include "platform/grid/CellEditing.h"
#include "platform/ui/SidomatonRuudukko.h"

#include <QStringList>
#include <QTableView>
#include <array>
#include <optional>

class QStandardItemModel;

namespace zelvo::jet {
class Recordset;
}

namespace zelvo::grid {

class RecordsetModel;
class RowWindowModel;

// A split's column selection; -1 when no column is selected.
struct GridSplit {
    int selStartCol = -1;
    int selEndCol = -1;
};

class DataGrid : public QTableView, public ui::SidomatonRuudukko, public CellEditing {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Bound: the grid shows the recordset (not owned), standing on its current record.
    void bind(jet::Recordset* recordset);
    // A bound grid's view holds only the rows shown; takes effect at the next bind.
    void setRowWindow(bool on) { rowWindow_ = on; }
    bool rowWindowed() const { return rowWindow_; }
    // The model of all the grid's rows; the view's own model shows a window of them when the
    // rows are held by a window.
    QAbstractItemModel* model() const;
    // The grid's row at the top of the view.
    int firstShownRow() const;
    // The view's index of the grid's cell; invalid when the cell is not shown.
    QModelIndex viewIndex(int row, int column) const;
    // Makes the cell current, scrolling it into view.
    void setCurrentCell(int row, int column);
    // With a window of rows, the window moves to show the index's row as the hint asks.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    jet::Recordset* recordset() const;
    // Unbound: each text is a row, its columns separated by tabs; a bookmark is the row from 0.
    void setRows(const QStringList& rows, const QStringList& captions = {});
    bool isBound() const { return recordsetModel_ != nullptr; }
    // The model of the bound recordset; nullptr when not bound.
    RecordsetModel* recordsetModel() const { return recordsetModel_; }
    // Array mode: the grid shows the array (not owned) with that many columns; edits write into it.
    void bindArray(GridArray& array, int columns);
    bool isArrayBound() const { return arrayModel_ != nullptr; }
    // Reads the bound recordset or array again, keeping the current cell where it still exists.
    void ReBind();
    // Array mode: a locked column is never edited.
    void setColumnLocked(int column, bool locked);
    // Array mode: an empty last row takes new rows.
    void setAllowAddNew(bool on);
    // Array mode: the Delete key on a row that is not being edited removes that row from the array.
    void setAllowDelete(bool on) { allowDelete_ = on; }
    // Array mode: the style of each cell, asked whenever a cell is drawn.
    void setCellStyle(CellStyleFunction style);

    // Reads the recordset's rows again (after writes) and stands on its current record.
    void refresh();
    // Shows the recordset's current record as the grid's current row.
    void followRecordset();

    int row() const;  // the current row, -1 when none
    int col() const;
    std::optional<qint64> bookmark() const;
    // A bound grid: the record's bookmark; an unbound grid: the row. False when there is no such row.
    bool setBookmark(qint64 bookmark);
    QString cellText(int row, int column) const;
    QString columnCaption(int column) const;
    void setColumnCaption(int column, const QString& caption);
    void setColumnWidthTwips(int column, int twips);
    // A grid of several views over the same rows answers for all of them: a column is shown when
    // one view shows it, and it is as wide as it is there.
    virtual int columnWidthTwips(int column) const;
    virtual bool columnShown(int column) const { return !isColumnHidden(column); }

    GridSplit& split(int i) { return splits_.at(i); }
    const GridSplit& split(int i) const { return splits_.at(i); }

    // ui::SidomatonRuudukko
    int32_t ApproxCount() const override;
    int32_t ColumnsCount() const override;
    void setCol(int32_t sarake) override;
    void setBookmarkRow(int32_t rivi) override;

signals:
    // The current row or column changed (the row and column that were current before).
    void rowColChange(int lastRow, int lastCol);
    // Array mode: an edit of the cell was written into the array in place of the text `replaced`
    // (the current row may already be another one when the edit ended by moving away); -1 when
    // the row is not told.
    void afterColUpdate(int column, int row = -1, const QString& replaced = QString());
    // Array mode: the row was removed from the array.
    void afterDelete(int row);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void attach(QAbstractItemModel* model);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // The rows that fit in the view whole (at least one).
    int pageRows() const;
    // Moves the window to show the rows from `first` on, as many as fit, keeping the current
    // cell and the selected cells on their rows (whole columns stay whole) as far as shown.
    void showRowsFrom(int first);
    void showRow(int row, ScrollHint hint);
    // The scroll bar over all the rows, standing on the first row shown.
    void rowScrollSet();

    RecordsetModel* recordsetModel_ = nullptr;
    RowWindowModel* window_ = nullptr;
    bool rowWindow_ = false;
    // With a window: the current cell among all the rows (it may be scrolled out of the window).
    int currentRow_ = -1;
    int currentCol_ = -1;
    // The view's current cell moves only because the window moved.
    bool windowMoving_ = false;
    // The view sets its scroll bar over the window's rows: that scrolls no rows.
    bool viewFitting_ = false;
    ArrayModel* arrayModel_ = nullptr;
    QStandardItemModel* rowsModel_ = nullptr;
    std::array<GridSplit, 2> splits_;
    bool following_ = false;
    bool allowDelete_ = false;
};

}  // namespace zelvo::grid
