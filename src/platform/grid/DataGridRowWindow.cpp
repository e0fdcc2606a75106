// The data grid's window of rows: the view holds only the rows shown, and the grid moves the
// window over all the rows as it scrolls and as the current cell moves.

#include "platform/grid/DataGrid.h"

#include "platform/grid/RowWindowModel.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace zelvo::grid {

int DataGrid::pageRows() const
{
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

void DataGrid::showRowsFrom(int first)
{
    if (!window_ || windowMoving_)
        return;
    const int rows = window_->source() ? window_->source()->rowCount() : 0;
    first = std::clamp(first, 0, std::max(0, rows - pageRows()));
    // The row partly shown below the whole ones is in the window too.
    const int size = pageRows() + 1;
    if (first != window_->first() || size != window_->size()) {
        windowMoving_ = true;
        QItemSelectionModel* selection = selectionModel();
        // Columns selected whole stay selected over the rows shown; selected cells stay on their
        // rows as far as those are shown.
        struct Selected {
            int top, bottom, left, right;
            bool wholeColumns;
        };
        QList<Selected> selected;
        for (const QItemSelectionRange& range : selection->selection())
            selected.append({range.top() + window_->first(), range.bottom() + window_->first(), range.left(), range.right(),
                             range.top() == 0 && range.bottom() == window_->rowCount() - 1});
        window_->setWindow(first, size);
        QItemSelection kept;
        const int last = window_->rowCount() - 1;
        for (const Selected& s : selected) {
            const int top = s.wholeColumns ? 0 : std::max(0, s.top - first);
            const int bottom = s.wholeColumns ? last : std::min(last, s.bottom - first);
            if (top <= bottom)
                kept.select(window_->index(top, s.left), window_->index(bottom, s.right));
        }
        selection->select(kept, QItemSelectionModel::ClearAndSelect);
        const int shownRow = currentRow_ - first;
        const bool shown = currentRow_ >= 0 && shownRow < window_->rowCount();
        selection->setCurrentIndex(shown ? window_->index(shownRow, std::max(0, currentCol_)) : QModelIndex(),
                                   QItemSelectionModel::NoUpdate);
        windowMoving_ = false;
    }
    rowScrollSet();
}

void DataGrid::showRow(int row, ScrollHint hint)
{
    const int page = pageRows();
    int first = firstShownRow();
    if (hint == PositionAtTop)
        first = row;
    else if (hint == PositionAtBottom)
        first = row - page + 1;
    else if (hint == PositionAtCenter)
        first = row - page / 2;
    else if (row < first)
        first = row;
    else if (row >= first + page)
        first = row - page + 1;
    showRowsFrom(first);
}

void DataGrid::rowScrollSet()
{
    const int rows = window_->source() ? window_->source()->rowCount() : 0;
    QScrollBar* bar = verticalScrollBar();
    viewFitting_ = true;
    bar->setRange(0, std::max(0, rows - pageRows()));
    bar->setPageStep(pageRows());
    bar->setSingleStep(1);
    bar->setValue(window_->first());
    verticalHeader()->setOffset(0);
    viewFitting_ = false;
}

void DataGrid::updateGeometries()
{
    if (!window_ || windowMoving_ || viewFitting_) {
        QTableView::updateGeometries();
        return;
    }
    // The view sets its scroll bar over the window's rows and scrolls the window by it; the
    // window stays unscrolled in the view, and the scroll bar is set again over all the rows.
    viewFitting_ = true;
    QTableView::updateGeometries();
    viewFitting_ = false;
    showRowsFrom(window_->first());
}

void DataGrid::scrollContentsBy(int dx, int dy)
{
    if (!window_) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    if (dx)
        QTableView::scrollContentsBy(dx, 0);
    if (dy && !viewFitting_)
        showRowsFrom(verticalScrollBar()->value());
}

void DataGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // An index of the window's rows or of all the rows (the grid's model()).
    const bool ofRows = window_ && index.isValid() && (index.model() == window_ || index.model() == window_->source());
    if (!ofRows) {
        QTableView::scrollTo(index, hint);
        return;
    }
    if (windowMoving_)
        return;
    const int row = index.row() + (index.model() == window_ ? window_->first() : 0);
    showRow(row, hint);
    // The row is shown whole now: the view scrolls only across the columns.
    viewFitting_ = true;
    QTableView::scrollTo(viewIndex(row, index.column()), EnsureVisible);
    viewFitting_ = false;
    rowScrollSet();
}

QModelIndex DataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!window_)
        return QTableView::moveCursor(action, modifiers);
    const int rows = window_->source() ? window_->source()->rowCount() : 0;
    if (rows == 0)
        return {};
    const int from = std::max(0, currentRow_);
    int to = from;
    switch (action) {
    case MoveUp:
        to = from - 1;
        break;
    case MoveDown:
        to = from + 1;
        break;
    case MovePageUp:
        to = from - pageRows();
        break;
    case MovePageDown:
        to = from + pageRows();
        break;
    default: {
        // Along the row the view moves among the columns of the current row, shown first; with
        // Ctrl, Home and End go to the first or the last row as well.
        showRow(from, EnsureVisible);
        const QModelIndex along = QTableView::moveCursor(action, modifiers);
        const bool corner = (modifiers & Qt::ControlModifier) && (action == MoveHome || action == MoveEnd);
        if (!corner || !along.isValid())
            return along;
        to = action == MoveHome ? 0 : rows - 1;
        showRow(to, EnsureVisible);
        return viewIndex(to, along.column());
    }
    }
    to = std::clamp(to, 0, rows - 1);
    showRow(to, EnsureVisible);
    return viewIndex(to, std::max(0, currentCol_));
}

}  // namespace zelvo::grid
