#include "platform/grid/RecordsetModel.h"

#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <QDateTime>

namespace zelvo::grid {

QString gridText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>().toText().replace(QLatin1Char('.'), QLatin1Char(','));
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime t = value.toDateTime();
        if (t.time() == QTime(0, 0))
            return t.date().toString(QStringLiteral("d.M.yyyy"));
        return t.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

double gridNumber(const QVariant& value)
{
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>().toDouble();
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? d : 0.0;
    }
    return value.toDouble();
}

RecordsetModel::RecordsetModel(jet::Recordset* recordset, QObject* parent)
    : QAbstractTableModel(parent), recordset_(recordset)
{
    reload();
}

void RecordsetModel::reload()
{
    beginResetModel();
    rows_.clear();
    allRead_ = recordset_ == nullptr || !recordset_->isOpen();
    if (!allRead_)
        rows_ = readRows(FetchStep);
    endResetModel();
}

bool RecordsetModel::standAfter(qint64 bookmark)
{
    jet::Recordset& rs = *recordset_;
    return rs.setBookmark(bookmark) && rs.moveNext();
}

QList<RecordsetModel::Row> RecordsetModel::readRows(int count)
{
    QList<Row> read;
    jet::Recordset& rs = *recordset_;
    const std::optional<qint64> current = rs.hasCurrentRecord() ? rs.bookmark() : std::nullopt;
    const bool wasBof = rs.bof();
    bool on = rows_.isEmpty() ? rs.moveFirst() : standAfter(rows_.last().bookmark);
    while (on && !rs.eof() && read.size() < count) {
        Row row;
        row.bookmark = rs.bookmark().value_or(0);
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.values.append(rs.value(i).value_or(QVariant()));
        read.append(row);
        on = rs.moveNext();
    }
    if (!on || rs.eof())
        allRead_ = true;
    // Back to where the recordset stood.
    if (current)
        rs.setBookmark(*current);
    else if (wasBof)
        rs.moveFirst();
    return read;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !recordset_ ? 0 : recordset_->fieldCount();
}

QVariant RecordsetModel::value(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= rows_[row].values.size())
        return QVariant();
    return rows_[row].values[column];
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return gridText(value(index.row(), index.column()));
    if (role == Qt::EditRole)
        return value(index.row(), index.column());
    return QVariant();
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !recordset_ || section >= recordset_->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions_.value(section, recordset_->field(section).def.name);
}

bool RecordsetModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount() || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool RecordsetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !allRead_;
}

void RecordsetModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || allRead_)
        return;
    const QList<Row> more = readRows(FetchStep);
    if (more.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + more.size() - 1));
    rows_.append(more);
    endInsertRows();
}

void RecordsetModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

int RecordsetModel::rowOfBookmark(qint64 bookmark)
{
    for (int row = 0;; ++row) {
        if (row >= rows_.size()) {
            if (!canFetchMore())
                return -1;
            fetchMore();
            if (row >= rows_.size())
                return -1;
        }
        if (rows_[row].bookmark == bookmark)
            return row;
    }
}

std::optional<qint64> RecordsetModel::bookmarkOfRow(int row) const
{
    if (row < 0 || row >= rows_.size())
        return std::nullopt;
    return rows_[row].bookmark;
}

}  // namespace zelvo::grid
