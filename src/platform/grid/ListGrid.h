#pragma once
// The list grid: a recordset's records as a list under column headings, read as they are shown
// (a large result is never copied into the grid), with grand totals and sub-totals worked out by
// the database. It answers as a flex grid does: row 0 is the headings (the grid's header), data
// and total rows follow from row 1, column 0 is fixed and column c shows field c - 1.
//
// Totals asked for with Subtotal are worked out together when the grid is next read or shown, so
// that the totals of several columns cost one pass over the rows. With a cell writer and updates
// allowed, the data cells of fields are edited as text (a key typed on a cell opens its editor).

#include "platform/grid/CellEditing.h"
#include "platform/grid/GridCells.h"

#include <QTableView>

namespace zelvo::jet {
class Recordset;
}

namespace zelvo::grid {

class ListModel;

class ListGrid : public QTableView, public GridCells, public CellEditing {
    Q_OBJECT
public:
    explicit ListGrid(QWidget* parent = nullptr);

    // Shows the records of a recordset; the column formats stay when the fields are as before.
    void bind(jet::Recordset* recordset);
    jet::Recordset* recordset() const;
    ListModel& listModel() const { return *model_; }

    int Rows() const override;
    int Cols() const override;
    int FixedRows() const { return 1; }
    int FixedCols() const { return 1; }
    QString TextMatrix(int row, int col) const override;
    QVariant cellValue(int row, int col) const override;
    // Sets a heading (row 0); the rows below come from the recordset and are not set.
    void setTextMatrix(int row, int col, const QVariant& value) override;
    QString ColFormat(int col) const override;
    void setColFormat(int col, const QString& format) override;

    int ColWidth(int col) const override;
    void setColWidth(int col, int twips) override;
    int ColWidthMax() const override { return colWidthMax_; }
    void setColWidthMax(int twips) override { colWidthMax_ = twips; }
    // Measures the heading, the first rows and the total rows; while the rows are still to be
    // worked out, once they are, and then the total rows only when totals had been asked for.
    void autoSizeColumn(int col, int extraTwips = 0) override;
    int RowHeight(int row) const override;
    void setRowHeight(int row, int twips) override;
    void setRowHeightMax(int twips) override { rowHeightMax_ = twips; }
    void setWordWrap(bool on) override { QTableView::setWordWrap(on); }
    QFont cellFont() const override { return font(); }

    void Subtotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption) override;
    bool isSubtotalRow(int row) const override;
    void clearSubtotals() override;

    // Orders the data rows by the columns' values, the first column first (sub-totals go).
    void sortByColumns(const QList<int>& columns);
    // The first column whose heading is the name (any case); -1 when none.
    int columnOfHeading(const QString& name) const;

    int currentRow() const;
    void setCurrentCell(int row, int col);
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    void setRedraw(bool on) { setUpdatesEnabled(on); }
    // The totals asked for and the column sizes waiting for them, worked out now.
    void settle();

    // How many rows autoSizeColumn measures besides the headings and totals.
    static constexpr int MeasuredRows = 500;

signals:
    // A click on a cell, in grid rows (row 1 the first data row).
    void cellClicked(int row, int col);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void rememberMouse(const QPoint& pos);
    void settled() const { const_cast<ListGrid*>(this)->settle(); }
    void sizeColumn(int col, int extraTwips, bool withTotals);
    // Settles once the calls of the moment are done, so that the shown rows get their totals.
    void settleSoon();

    ListModel* model_;
    int colWidthMax_ = 0;
    int rowHeightMax_ = 0;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    struct PendingSize {
        int col;
        int extraTwips;
        bool withTotals;  // totals had been asked for: their rows are measured too
    };
    QList<PendingSize> pendingSizes_;
};

}  // namespace zelvo::grid
