#pragma once
// The flex grid: a text matrix with fixed heading rows and columns, a display format per column,
// widths and heights in twips, merging of equal adjacent cells, subtotal rows and sorting by a
// clicked column. Cells keep their values in a compact store by column (a million rows fit), or
// a grid filled from a query keeps only a key per row and reads the rows back as they are shown
// (keepKeysOnly); a column's format decides the text shown, worked out as a cell is drawn or read.

#include "platform/grid/CellEditing.h"
#include "platform/grid/GridCells.h"

#include <QColor>
#include <QHash>
#include <QTableView>
#include <functional>
#include <memory>

namespace zelvo::jet {
class RowSink;
}

namespace zelvo::grid {

class CellSource;
class CellStore;
class FlexCellDecor;
class FlexGridModel;

class FlexGrid : public QTableView, public CellEditing, public GridCells {
    Q_OBJECT
public:
    // Formats a value by a format text ("#####0.00", "dd.mm.yyyy"); the program installs its own.
    using Formatter = std::function<QString(const QVariant& value, const QString& format)>;
    static void setFormatter(Formatter formatter);

    enum MergeMode { MergeNever = 0, MergeFree = 1, MergeRestrictRows = 2, MergeRestrictColumns = 3, MergeRestrictAll = 4 };

    explicit FlexGrid(QWidget* parent = nullptr);

    // The grid's edit events: BeforeEdit may refuse an editor about to open on a cell (false);
    // AfterEdit follows the edited text's arrival in the cell.
    std::function<bool(int row, int col)> BeforeEdit;
    std::function<void(int row, int col)> AfterEdit;
    // The decorations drawn over the cells and beside their editors (owned by the grid).
    void setCellDecor(FlexCellDecor* decor) { decor_ = decor; }

    int Rows() const override { return rowCount(); }
    void setRows(int rows) { setRowCount(rows); }
    int Cols() const override { return columnCount(); }
    void setCols(int cols) { setColumnCount(cols); }
    int rowCount() const;
    void setRowCount(int rows);
    int columnCount() const;
    void setColumnCount(int cols);
    void insertRow(int row);
    void removeRow(int row);
    // Empties every cell (values, colours, fonts and subtotal marks); the rows stay.
    void clearContents();
    int FixedRows() const;
    void setFixedRows(int rows);
    int FixedCols() const;
    void setFixedCols(int cols);

    // The text shown in a cell (formatted by its column's format), and the value set.
    QString TextMatrix(int row, int col) const override;
    QVariant cellValue(int row, int col) const override;
    void setTextMatrix(int row, int col, const QVariant& value) override;
    // Sets the cells of rows[i] from (firstRow + i, firstCol) on, as setTextMatrix would; the rows
    // must exist. Made for filling a large grid: each cell is built before the grid takes it, and
    // the view repaints once instead of hearing of every cell.
    void setRowValues(int firstRow, int firstCol, const QList<QVariantList>& rows);
    // Replaces the rows below the fixed ones by those `source` hands to the sink one by one (each
    // from column `firstCol` on), in one pass; the view hears of them once. Returns what the
    // source returns.
    bool fillRows(int firstCol, const std::function<bool(jet::RowSink& rows)>& source);

    // Keeps of the rows filled only their keys in column `keyCol` and reads their cells back from
    // `source` as they are shown or read (CellStore::keepKeysOnly), for a grid of many rows; the
    // rows the program added, and every cell set afterwards, keep their values. The grid reads as
    // before. A fill keeps every value again.
    void keepKeysOnly(std::shared_ptr<CellSource> source, int keyCol, int firstCol);

    QString ColFormat(int col) const override;
    void setColFormat(int col, const QString& format) override;

    int ColWidth(int col) const override;
    void setColWidth(int col, int twips) override;
    int RowHeight(int row) const override;
    void setRowHeight(int row, int twips) override;
    int ColWidthMax() const override { return colWidthMax_; }
    void setColWidthMax(int twips) override { colWidthMax_ = twips; }
    int RowHeightMax() const { return rowHeightMax_; }
    void setRowHeightMax(int twips) override { rowHeightMax_ = twips; }
    bool WordWrap() const { return wordWrap(); }
    void setWordWrap(bool on) override { QTableView::setWordWrap(on); }
    // Sizes a column to its widest text plus `extraTwips`, at most ColWidthMax when that is set.
    void autoSizeColumn(int col, int extraTwips = 0) override;
    QFont cellFont() const override { return font(); }

    int MergeCells() const { return mergeCells_; }
    void setMergeCells(int mode);
    void setMergeCol(int col, bool merge);
    // Joins equal adjacent cells of the merged columns into spans.
    void applyMerge();

    // A cell's own colours, font and alignment; an invalid colour (no font) is the grid's own.
    void setCellBackColor(int row, int col, const QColor& colour);
    QColor cellBackColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& colour);
    void setRowForeColor(int row, const QColor& colour);
    // The fore colour of every row (headings too) whose cell in `col` is below zero read as a
    // number (as gridNumber(cellValue(row, col)) reads it).
    void setNegativeRowsForeColor(int col, const QColor& colour);
    QColor cellForeColor(int row, int col) const;
    void setCellFont(int row, int col, const QFont& font);
    void setCellBold(int row, int col, bool bold);
    QFont cellFontAt(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);

    // Whether the cells of a column may be edited (they may unless told otherwise).
    void setColEditable(int col, bool editable);
    // What may be typed into a column's cells (EditMask.h); empty, the default, takes anything.
    void setColEditMask(int col, const QString& mask);
    QString ColEditMask(int col) const;

    // Adds a subtotal row after every group of equal values in `groupOn` (-1: one grand total row
    // at the end) holding the sum of `totalOn`; `caption` ("%s" takes the group's value) goes into
    // the group column (the first data column for the grand total). Rows already added for the
    // same grouping get the new column's sum instead of new rows.
    void Subtotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption) override;
    bool isSubtotalRow(int row) const override;
    // Removes every subtotal row.
    void clearSubtotals() override;
    // The grouping column a subtotal row was made for (-1 the grand total); -2 for other rows.
    int subtotalGroup(int row) const;

    // Sorts the data rows by a column's values, ascending.
    void sortByColumn(int col);

    // Grouping (FlexGridGrouping.cpp). A subtotal pass whose rows take their own colours and
    // weight in every cell; the total shows in `format`.
    void Subtotal(int groupOn, int totalOn, const QString& format, const QColor& back, const QColor& fore, bool bold,
                  const QString& caption);
    // Sorts the data rows descending with the columns firstCol..lastCol as keys in that order:
    // two numbers, dates or money compare as such, anything else by its text.
    void sortDescending(int firstCol, int lastCol);
    // Moves a column with its cells, format, width and merge setting to `position`, the others
    // closing up. BeforeMoveColumn may change the position, -1 cancelling the move;
    // AfterMoveColumn hears of a move made. False when nothing moved.
    bool moveColumn(int col, int position);
    std::function<void(int col, int& position)> BeforeMoveColumn;
    std::function<void(int col, int position)> AfterMoveColumn;
    // While on, a heading cell dragged onto another column moves its column there.
    void setColumnsMovable(bool movable) { columnsMovable_ = movable; }

    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    void setRedraw(bool on) { setUpdatesEnabled(on); }

    // The current cell by row and column.
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int col);
    void setCurrentCell(int row, int col, QItemSelectionModel::SelectionFlags command);
    void scrollToCell(int row, int col, ScrollHint hint = EnsureVisible);
    QRect cellRect(int row, int col) const;

signals:
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    // A cell's value was set or edited (not by setRowValues or fillRows).
    void cellChanged(int row, int col);

protected:
    // Heading cells and subtotal rows are never edited; an edited cell keeps its text as its value.
    bool cellEditable(const QModelIndex& index) const override;
    QString editMask(const QModelIndex& index) const override;
    void paintOverCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    std::function<void()> editorButton(const QModelIndex& index) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rememberMouse(const QPoint& pos);
    const CellStore& store() const;
    bool isCell(int row, int col) const { return row >= 0 && row < rowCount() && col >= 0 && col < columnCount(); }
    // Runs a change on one cell's entry in the store and repaints the cell.
    template <typename Change>
    void changeCell(int row, int col, Change change);

    // The width of a column's widest text in pixels, kept until its cells, format or font change.
    int widestText(int col) const;
    struct MeasuredColumn {
        quint64 version;
        QString format;
        QFont font;
        int fixedRows;
        int widest;
        bool sameCells(const MeasuredColumn& other) const
        {
            return version == other.version && format == other.format && font == other.font && fixedRows == other.fixedRows;
        }
    };
    mutable QHash<int, MeasuredColumn> measuredColumns_;

    FlexGridModel* model_;
    int fixedCols_ = 1;
    int colWidthMax_ = 0;
    int rowHeightMax_ = 0;
    int mergeCells_ = MergeNever;
    QSet<int> mergeCols_;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    // The cell under the last press, for a heading dragged to another column.
    int pressRow_ = -1;
    int pressCol_ = -1;
    bool columnsMovable_ = false;
    FlexCellDecor* decor_ = nullptr;
};

}  // namespace zelvo::grid
