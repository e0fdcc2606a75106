// Regrouping a flex grid: subtotal passes with their own look, a descending sort over several key
// columns, and moving a column (also by dragging its heading) with a hook that may cancel it.

#include "platform/grid/CellStore.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridModel.h"

#include <QMouseEvent>
#include <algorithm>
#include <numeric>

namespace zelvo::grid {

namespace {

// Two cells that both hold a number, a day or money compare by value; others by their texts.
int compareGeneric(const FlexGrid& grid, const CellStore& cells, int rowA, int rowB, int col)
{
    const bool valueA = !cells.isEmpty(rowA, col) && !cells.isText(rowA, col) && cells.value(rowA, col).isValid();
    const bool valueB = !cells.isEmpty(rowB, col) && !cells.isText(rowB, col) && cells.value(rowB, col).isValid();
    if (valueA && valueB) {
        if (const int order = cells.compare(rowA, rowB, col); order != 0 || cells.sameValue(rowA, rowB, col))
            return order;
        // Values of two kinds (money beside a whole number) compare as numbers.
        const double a = cells.number(rowA, col);
        const double b = cells.number(rowB, col);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return grid.TextMatrix(rowA, col).compare(grid.TextMatrix(rowB, col), Qt::CaseInsensitive);
}

}  // namespace

void FlexGrid::Subtotal(int groupOn, int totalOn, const QString& format, const QColor& back, const QColor& fore, bool bold,
                        const QString& caption)
{
    Subtotal(groupOn, totalOn, format, back, caption);
    for (int r = FixedRows(); r < rowCount(); ++r) {
        if (subtotalGroup(r) != groupOn)
            continue;
        model_->changeCells(r, r, 0, columnCount() - 1, [&](CellStore& cells) {
            for (int c = 0; c < columnCount(); ++c) {
                cells.setForeColor(r, c, fore);
                QFont weighted = cellFontAt(r, c);
                weighted.setBold(bold);
                cells.setFont(r, c, weighted);
            }
        });
    }
}

void FlexGrid::sortDescending(int firstCol, int lastCol)
{
    const int first = FixedRows();
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, columnCount() - 1);
    if (first >= rowCount() || firstCol > lastCol)
        return;
    std::vector<int> order(size_t(rowCount() - first));
    std::iota(order.begin(), order.end(), 0);
    // Sorting compares rows far apart: a grid that reads its rows back takes them all in first.
    model_->keepAllValues();
    const CellStore& cells = store();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int col = firstCol; col <= lastCol; ++col) {
            if (const int c = compareGeneric(*this, cells, first + a, first + b, col); c != 0)
                return c > 0;
        }
        return false;
    });
    model_->changeCells(first, rowCount() - 1, 0, columnCount() - 1,
                        [&](CellStore& store) { store.reorderRows(first, order); });
    applyMerge();
}

bool FlexGrid::moveColumn(int col, int position)
{
    if (BeforeMoveColumn)
        BeforeMoveColumn(col, position);
    if (position < 0 || col < 0 || col >= columnCount() || position >= columnCount() || position == col)
        return false;
    std::vector<int> widths(static_cast<size_t>(columnCount()));
    for (int c = 0; c < columnCount(); ++c)
        widths[size_t(movedColumnIndex(c, col, position))] = columnWidth(c);
    QSet<int> merged;
    for (int c : std::as_const(mergeCols_))
        merged.insert(movedColumnIndex(c, col, position));
    model_->moveColumn(col, position);
    mergeCols_ = merged;
    measuredColumns_.clear();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, widths[size_t(c)]);
    applyMerge();
    if (AfterMoveColumn)
        AfterMoveColumn(col, position);
    return true;
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const int col = columnAt(event->position().toPoint().x());
    const bool headingDragged = columnsMovable_ && pressRow_ >= 0 && pressRow_ < FixedRows() && pressCol_ >= FixedCols()
        && col >= FixedCols() && col != pressCol_;
    const int from = pressCol_;
    pressRow_ = pressCol_ = -1;
    QTableView::mouseReleaseEvent(event);
    if (headingDragged)
        moveColumn(from, col);
}

}  // namespace zelvo::grid
