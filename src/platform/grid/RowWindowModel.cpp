/*
 * Forwards cell reads, edits and headers to a source model with the row shifted by first_, so no
 * cell values are held here. setWindow() moves or resizes the window and tells the views what
 * changed, while the source's signals arrive in sourceReset() and sourceDataChanged(). rowCount()
 * answers from shown_, so shown_ must change just when the views are told.
 */
#include "platform/grid/RowWindowModel.h"

#include <algorithm>

namespace zelvo::grid {

RowWindowModel::RowWindowModel(QAbstractItemModel* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source)
{
    // The source changes its rows by a reset; a value by a change of its cells.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // Completes the reset begun by the lambda above; the two signals must come as a pair.
    connect(source, &QAbstractItemModel::modelReset, this, &RowWindowModel::sourceReset);
    connect(source, &QAbstractItemModel::dataChanged, this, &RowWindowModel::sourceDataChanged);
    connect(source, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation, int first, int last) {
        if (orientation == Qt::Horizontal)
            emit headerDataChanged(orientation, first, last);
    });
}

int RowWindowModel::shownOfSource() const
{
    const int rows = source_ ? source_->rowCount() : 0;
    // With 100 source rows, first_ 90 and size_ 20 this gives 10; a window starting past the end
    // gives 0.
    return std::clamp(rows - first_, 0, size_);
}

void RowWindowModel::setWindow(int first, int size)
{
    first = std::max(0, first);
    size = std::max(0, size);
    if (first == first_ && size == size_)
        return;
    const bool moved = first != first_;
    first_ = first;
    size_ = size;
    const int now = shownOfSource();
    if (now < shown_) {
        // Going from 20 rows to 10, rows 10 to 19 are removed. shown_ changes between begin and
        // end, as Qt expects of rowCount().
        beginRemoveRows({}, now, shown_ - 1);
        shown_ = now;
        endRemoveRows();
    } else if (now > shown_) {
        beginInsertRows({}, shown_, now - 1);
        shown_ = now;
        endInsertRows();
    }
    // The row numbers stay but stand for other source rows, so cells and row headers must be read
    // again.
    if (moved && shown_ > 0) {
        emit dataChanged(index(0, 0), index(shown_ - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, shown_ - 1);
    }
}

void RowWindowModel::sourceReset()
{
    shown_ = shownOfSource();
    endResetModel();
}

void RowWindowModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // With first_ 50 and 20 rows shown, a change of source rows 45 to 55 becomes rows 0 to 5. One
    // outside the window leaves top above bottom and is dropped.
    const int top = std::max(topLeft.row() - first_, 0);
    const int bottom = std::min(bottomRight.row() - first_, shown_ - 1);
    if (top <= bottom)
        emit dataChanged(index(top, topLeft.column()), index(bottom, bottomRight.column()), roles);
}

QModelIndex RowWindowModel::sourceIndex(const QModelIndex& index) const
{
    return index.isValid() && source_ ? source_->index(first_ + index.row(), index.column()) : QModelIndex();
}

int RowWindowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

int RowWindowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !source_ ? 0 : source_->columnCount();
}

QVariant RowWindowModel::data(const QModelIndex& index, int role) const
{
    const QModelIndex inSource = sourceIndex(index);
    return inSource.isValid() ? inSource.data(role) : QVariant();
}

bool RowWindowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex inSource = sourceIndex(index);
    // No signal is sent here: the source's own dataChanged comes back through sourceDataChanged().
    return inSource.isValid() && source_->setData(inSource, value, role);
}

Qt::ItemFlags RowWindowModel::flags(const QModelIndex& index) const
{
    const QModelIndex inSource = sourceIndex(index);
    return inSource.isValid() ? source_->flags(inSource) : Qt::NoItemFlags;
}

QVariant RowWindowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!source_)
        return QVariant();
    return source_->headerData(orientation == Qt::Vertical ? first_ + section : section, orientation, role);
}

bool RowWindowModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    return orientation == Qt::Horizontal && source_ && source_->setHeaderData(section, orientation, value, role);
}

}  // namespace zelvo::grid
