/*
 * Shows the caller's array to Qt's views as a flat table, without a copy of the cells. The row
 * after the last one of the array, when allowed, exists only in the model's row count; setData()
 * turns it into a real row at the first text typed there. Changes of the row count are announced
 * to the views by a reset or by begin and end calls around the change, and captions, locks and
 * styles are kept apart from the array.
 */
#include "platform/grid/ArrayModel.h"

#include <QFont>
#include <utility>

namespace zelvo::grid {

ArrayModel::ArrayModel(GridArray& array, int columns, QObject* parent)
    : QAbstractTableModel(parent), array_(array), columns_(columns), captions_(columns), locked_(columns, false)
{
}

// To be called after the array's rows were replaced from outside: the reset makes the views drop
// their indexes and ask for the row count again.
void ArrayModel::reload()
{
    beginResetModel();
    endResetModel();
}

void ArrayModel::setColumnLocked(int column, bool locked)
{
    if (column >= 0 && column < columns_)
        locked_[column] = locked;
}

void ArrayModel::setAllowAddNew(bool on)
{
    // The row count changes by one with this flag, so the views must start over.
    beginResetModel();
    allowAddNew_ = on;
    endResetModel();
}

void ArrayModel::removeArrayRow(int row)
{
    // The add-new row has the index array_.size() and is refused here, as it has nothing to erase.
    if (row < 0 || row >= int(array_.size()))
        return;
    beginRemoveRows({}, row, row);
    array_.erase(array_.begin() + row);
    endRemoveRows();
}

int ArrayModel::rowCount(const QModelIndex& parent) const
{
    // Three rows in the array give 4 with the add-new row. A cell has no children, hence 0 under a
    // valid parent.
    return parent.isValid() ? 0 : int(array_.size()) + (allowAddNew_ ? 1 : 0);
}

int ArrayModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant ArrayModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() > int(array_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (index.row() == int(array_.size()))
            return QString();  // the add-new row
        const std::vector<QString>& row = array_[index.row()];
        return index.column() < int(row.size()) ? row[index.column()] : QString();
    }
    if (!style_ || (role != Qt::ForegroundRole && role != Qt::BackgroundRole && role != Qt::FontRole
                    && role != Qt::TextAlignmentRole))
        return {};
    CellStyle style;
    // The callback is also asked about the add-new row, whose index equals the array's size, so it
    // must check the row before it reads the array.
    style_(index.row(), index.column(), style);
    switch (role) {
    case Qt::ForegroundRole:
        return style.foreColor ? QVariant(*style.foreColor) : QVariant();
    case Qt::BackgroundRole:
        return style.backColor ? QVariant(*style.backColor) : QVariant();
    case Qt::FontRole:
        if (!style.bold)
            return {};
        {
            // Only the bold attribute is set on this font; the delegate fills in the rest from the
            // view's font.
            QFont font;
            font.setBold(*style.bold);
            return font;
        }
    default:
        return style.alignment ? QVariant(int(*style.alignment)) : QVariant();
    }
}

bool ArrayModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() > int(array_.size()))
        return false;
    if (index.row() == int(array_.size())) {
        // Typing nothing into the add-new row adds nothing.
        if (value.toString().isEmpty())
            return false;
        // The add-new row becomes a row of the array, and a new add-new row follows it.
        beginInsertRows({}, index.row() + 1, index.row() + 1);
        // With 3 rows the edited add-new row is row 3 and becomes the array's fourth row; the row
        // announced as inserted is 4, the next add-new row. The edited index thus stays valid.
        array_.emplace_back(columns_);
        endInsertRows();
    }
    std::vector<QString>& row = array_[index.row()];
    // A row may be shorter than the grid and must reach the column before it is written.
    if (int(row.size()) < columns_)
        row.resize(columns_);
    const QString replaced = std::exchange(row[index.column()], value.toString());
    emit dataChanged(index, index);
    // Sent last, when the array holds the new text and the views know of it; `replaced` is a copy
    // of its own, and `row` is not used after the signals.
    emit cellCommitted(index.row(), index.column(), replaced);
    return true;
}

Qt::ItemFlags ArrayModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !locked_[index.column()])
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ArrayModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_)
        return captions_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ArrayModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_)
        return false;
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace zelvo::grid
