/*
 * Serves a flex grid's cells to its view from a column store and tells the view about changes in
 * them. Cell changes gather into one pending range, sent when the event loop turns or just before
 * rows or columns move, since its row and column numbers hold only for the layout they were noted
 * in. The view's row count is kept apart from the store's, so the store can change in bulk first
 * and the view then follow step by step. Formats, edit masks and read-only marks are kept by
 * column number and renumbered when a column moves.
 */
#include "platform/grid/FlexGridModel.h"

#include "platform/grid/CellFormat.h"

#include <QBrush>

#include <utility>

namespace zelvo::grid {

namespace {

// Per-column settings renumbered for a column moved from `from` to `to`.
QMap<int, QString> movedColumns(const QMap<int, QString>& settings, int from, int to)
{
    // The result is a new map because the shifted keys overlap the old ones: moving column 1 to 3
    // sends its setting to 3, while those of 2 and 3 drop to 1 and 2.
    QMap<int, QString> moved;
    for (auto s = settings.cbegin(); s != settings.cend(); ++s)
        moved.insert(movedColumnIndex(s.key(), from, to), s.value());
    return moved;
}

}  // namespace

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void FlexGridModel::setFormat(int col, const QString& format)
{
    // The format is kept even for a column that does not exist yet, so it applies once the grid
    // grows to it.
    formats_[col] = format;
    if (col < 0 || col >= cells_.cols())
        return;
    cells_.dropShownTexts(col);
    noteChanged(0, shownRows_ - 1, col, col);
}

void FlexGridModel::setColEditable(int col, bool editable)
{
    if (editable)
        readOnlyCols_.remove(col);
    else
        readOnlyCols_.insert(col);
}

void FlexGridModel::setEditMask(int col, const QString& mask)
{
    if (mask.isEmpty())
        editMasks_.remove(col);
    else
        editMasks_[col] = mask;
}

QString FlexGridModel::text(int row, int col) const
{
    // The order matters: heading rows skip the column's format, and a text the cell carries of its
    // own wins over formatting its value.
    if (cells_.isEmpty(row, col))
        return QString();
    if (row < fixedRows_)
        return cells_.value(row, col).toString();
    if (const std::optional<QString> shown = cells_.shownText(row, col))
        return *shown;
    return formattedCell(cells_.value(row, col), formats_.value(col));
}

void FlexGridModel::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // The pending range goes out while its rows and columns still exist.
    flushChanges();
    const int oldCols = cells_.cols();
    if (cols < oldCols) {
        beginRemoveColumns({}, cols, oldCols - 1);
        cells_.resize(cells_.rows(), cols);
        endRemoveColumns();
    } else if (cols > oldCols) {
        beginInsertColumns({}, oldCols, cols - 1);
        cells_.resize(cells_.rows(), cols);
        endInsertColumns();
    }
    if (rows < shownRows_)
        removeRowsAt(rows, shownRows_ - rows);
    else if (rows > shownRows_)
        insertRowsAt(shownRows_, rows - shownRows_);
}

void FlexGridModel::insertRowsAt(int row, int count)
{
    if (count <= 0 || row < 0 || row > shownRows_)
        return;
    flushChanges();
    beginInsertRows({}, row, row + count - 1);
    cells_.insertRows(row, count);
    shownRows_ += count;
    endInsertRows();
}

void FlexGridModel::removeRowsAt(int row, int count)
{
    // A count reaching past the end is cut: with 10 rows, removing 5 from row 8 removes 2. A row
    // past the end makes the count negative, and nothing happens.
    count = std::min(count, shownRows_ - row);
    if (count <= 0 || row < 0)
        return;
    flushChanges();
    beginRemoveRows({}, row, row + count - 1);
    cells_.removeRows(row, count);
    shownRows_ -= count;
    endRemoveRows();
}

std::vector<int> FlexGridModel::insertRowsBefore(const std::vector<int>& before)
{
    flushChanges();
    const std::vector<int> inserted = cells_.insertRowsBefore(before);
    // The view is told of the rows one by one, in the order that gives each its final place.
    for (int row : inserted) {
        beginInsertRows({}, row, row);
        // The store already holds all the new rows here; the count shown grows by one per
        // announcement, as Qt expects between the begin and end calls.
        ++shownRows_;
        endInsertRows();
    }
    return inserted;
}

void FlexGridModel::keepRows(const std::vector<bool>& keep)
{
    // Dropped rows are gathered into runs of first and last row: keeping only rows 0 and 3 of five
    // gives the runs 1-2 and 4-4. Run 4-4 is announced first, taking the count from 5 to 4, then
    // 1-2, taking it to 2.
    std::vector<std::pair<int, int>> removed;
    for (int r = 0; r < int(keep.size()); ++r) {
        if (keep[size_t(r)])
            continue;
        if (!removed.empty() && removed.back().second == r - 1)
            removed.back().second = r;
        else
            removed.emplace_back(r, r);
    }
    if (removed.empty())
        return;
    flushChanges();
    cells_.keepRows(keep);
    // From the last run up, so that the runs above keep their places.
    for (auto run = removed.rbegin(); run != removed.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        shownRows_ -= run->second - run->first + 1;
        endRemoveRows();
    }
}

void FlexGridModel::moveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= cells_.cols() || to >= cells_.cols())
        return;
    flushChanges();
    // Qt wants the column before which the moved one lands, counted before the move. Moving column
    // 1 to 3 therefore passes 4, while moving 3 to 1 passes 1.
    beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to);
    cells_.moveColumn(from, to);
    formats_ = movedColumns(formats_, from, to);
    editMasks_ = movedColumns(editMasks_, from, to);
    QSet<int> readOnly;
    for (int col : std::as_const(readOnlyCols_))
        readOnly.insert(movedColumnIndex(col, from, to));
    readOnlyCols_ = readOnly;
    endMoveColumns();
}

void FlexGridModel::noteChanged(int firstRow, int lastRow, int firstCol, int lastCol)
{
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    // The pending range grows to the rectangle around both changes: cells (2,1) and (5,3) become
    // rows 2-5, columns 1-3. Unchanged cells inside are repainted too.
    if (changed_) {
        changed_->firstRow = std::min(changed_->firstRow, firstRow);
        changed_->lastRow = std::max(changed_->lastRow, lastRow);
        changed_->firstCol = std::min(changed_->firstCol, firstCol);
        changed_->lastCol = std::max(changed_->lastCol, lastCol);
    } else {
        changed_ = Range{firstRow, lastRow, firstCol, lastCol};
    }
    // At most one call waits in the event loop. If a flush happens earlier, that call stays queued
    // and sends whatever has been noted since, or nothing.
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushQueued_ = false;
                flushChanges();
            },
            Qt::QueuedConnection);
    }
}

void FlexGridModel::flushChanges()
{
    if (!changed_)
        return;
    // The range is taken out before the signal, so a change noted by a receiver starts a new range
    // instead of being lost.
    const Range range = *std::exchange(changed_, std::nullopt);
    const int lastRow = std::min(range.lastRow, shownRows_ - 1);
    const int lastCol = std::min(range.lastCol, cells_.cols() - 1);
    if (range.firstRow <= lastRow && range.firstCol <= lastCol)
        emit dataChanged(index(range.firstRow, range.firstCol), index(lastRow, lastCol));
}

bool FlexGridModel::replaceRows(int firstRow, int firstCol, const std::function<bool(jet::RowSink&)>& source)
{
    if (shownRows_ > firstRow)
        removeRowsAt(firstRow, shownRows_ - firstRow);
    // The rows are added to the store before the view hears of them all at once.
    const int before = cells_.rows();
    const bool done = cells_.appendRows(firstCol, source);
    // Rows that reached the store are announced whatever the source returned; the caller learns of
    // a failure only from the result.
    if (cells_.rows() > before) {
        beginInsertRows({}, before, cells_.rows() - 1);
        shownRows_ = cells_.rows();
        endInsertRows();
    }
    return done;
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownRows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cells_.cols();
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    // The check is against the store, not the count shown, because the store may already be
    // shorter while removed runs are still being announced.
    if (!index.isValid() || index.row() >= cells_.rows() || index.column() >= cells_.cols())
        return QVariant();
    const int row = index.row();
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::EditRole:
        return cells_.value(row, col);
    case Qt::ForegroundRole: {
        const QColor& fore = cells_.style(row, col).fore;
        // An empty answer leaves the choice to the view, so cells without a colour, font or
        // alignment of their own take the grid's.
        return fore.isValid() ? QVariant(QBrush(fore)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor& back = cells_.style(row, col).back;
        return back.isValid() ? QVariant(QBrush(back)) : QVariant();
    }
    case Qt::FontRole: {
        const std::optional<QFont>& font = cells_.style(row, col).font;
        return font ? QVariant(*font) : QVariant();
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment alignment = cells_.style(row, col).alignment;
        return alignment ? QVariant(int(alignment)) : QVariant();
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Only the column decides here; the row is not looked at.
    return readOnlyCols_.contains(index.column()) ? shown : shown | Qt::ItemIsEditable;
}

}  // namespace zelvo::grid
