/*
 * Serves a recordset to Qt views as a table, reading it piece by piece. reload() fixes the row
 * count; after that value() asks block() for the rows around a cell, and block() asks
 * bookmarksReadTo() for the bookmarks that lead to them. The bookmarks form a growing prefix of
 * the rows, so row r has its bookmark at index r, and rowOfBookmark() searches the same list.
 * Edits go out through the writer or the adder, after which the touched block or the whole model
 * is read anew.
 */
#include "platform/grid/RecordsetModel.h"

#include "platform/jet/Dynaset.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace zelvo::grid {

QString gridText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // Money is tested ahead of the switch because the id of a custom metatype is assigned at run
    // time and cannot be a case label.
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>().toText().replace(QLatin1Char('.'), QLatin1Char(','));
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("d.M.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime t = value.toDateTime();
        // A time of midnight is shown as a bare date, so 5.3.2024 0:00:00 reads 5.3.2024.
        if (t.time() == QTime(0, 0))
            return t.date().toString(QStringLiteral("d.M.yyyy"));
        return t.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0,3.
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
        // Turns 1,5 into 1.5 before parsing. A text with both marks, such as 1.234,5, becomes
        // 1.234.5, does not parse and counts as 0.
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

namespace {

// Puts the recordset back where it stood before the model read from it.
class PositionKept {
public:
    explicit PositionKept(jet::Recordset& rs)
        : rs_(rs), current_(rs.hasCurrentRecord() ? rs.bookmark() : std::nullopt), wasBof_(rs.bof())
    {
    }
    ~PositionKept()
    {
        if (current_)
            rs_.setBookmark(*current_);
        else if (wasBof_)
            rs_.moveFirst();
    }
    PositionKept(const PositionKept&) = delete;
    PositionKept& operator=(const PositionKept&) = delete;

private:
    jet::Recordset& rs_;
    std::optional<qint64> current_;
    bool wasBof_;
};

}  // namespace

void RecordsetModel::reload()
{
    beginResetModel();
    bookmarks_.clear();
    blocks_.clear();
    blocksRead_ = 0;
    rows_ = 0;
    if (recordset_ && recordset_->isOpen())
        rows_ = int(std::max<qint64>(0, recordset_->fullRecordCount()));
    // Without an open recordset rows_ stays 0, and this flag then makes bookmarksReadTo() return
    // before it dereferences recordset_.
    allBookmarksRead_ = rows_ == 0;
    endResetModel();
}

bool RecordsetModel::bookmarksReadTo(int row) const
{
    if (row < bookmarks_.size() || allBookmarksRead_)
        return row < bookmarks_.size();
    jet::Recordset& rs = *recordset_;
    // A dynaset tells its bookmarks without reading its records: up to the end of the row's block.
    if (auto* dynaset = dynamic_cast<jet::Dynaset*>(&rs)) {
        const std::optional<qint64> after = bookmarks_.isEmpty() ? std::nullopt : std::optional(bookmarks_.last());
        // With 64 bookmarks known, row 130 wants 130 - 2 + 64 - 64 = 128 more, which reaches row
        // 191. Fewer marks than wanted mean the records have ended.
        const int wanted = row - row % BlockSize + BlockSize - int(bookmarks_.size());
        if (const auto marks = dynaset->bookmarksAfter(after, wanted)) {
            bookmarks_.append(*marks);
            allBookmarksRead_ = marks->size() < wanted;
            return row < bookmarks_.size();
        }
    }
    PositionKept kept(rs);
    // Resumes after the last known bookmark, or at the first record when none is known yet.
    bool on = bookmarks_.isEmpty() ? rs.moveFirst() : rs.setBookmark(bookmarks_.last()) && rs.moveNext();
    for (; on && !rs.eof(); on = rs.moveNext()) {
        const qint64 mark = rs.bookmark().value_or(0);
        bookmarks_.append(mark);
        if (row < bookmarks_.size())
            return true;
    }
    allBookmarksRead_ = true;
    return false;
}

const QList<QVariantList>& RecordsetModel::block(int row) const
{
    const int first = row - row % BlockSize;
    auto found = blocks_.constFind(first);
    if (found != blocks_.constEnd())
        return *found;
    QList<QVariantList> values;
    jet::Recordset& rs = *recordset_;
    const int end = std::min(rows_, first + BlockSize);
    bookmarksReadTo(end - 1);
    PositionKept kept(rs);
    // The block's rows follow one another in the recordset: one jump to its first row, then steps.
    // A row whose record is no longer there stays empty.
    bool on = first < bookmarks_.size() && rs.setBookmark(bookmarks_[first]);
    for (int r = first; r < end; ++r) {
        if (r > first)
            on = on && rs.moveNext() && !rs.eof();
        // A step may land on another record, for instance one added in between; the row's own
        // bookmark then brings the reading back in line.
        if (r < bookmarks_.size() && (!on || rs.bookmark() != bookmarks_[r]))
            on = rs.setBookmark(bookmarks_[r]);
        QVariantList rowValues;
        if (on && r < bookmarks_.size())
            for (int i = 0; i < rs.fieldCount(); ++i)
                rowValues.append(rs.value(i).value_or(QVariant()));
        values.append(rowValues);
    }
    ++blocksRead_;
    // Only the blocks of the rows lately shown are kept.
    if (blocks_.size() >= MaxBlocksKept)
        blocks_.clear();
    // The reference points into the cache and holds just until blocks_ changes again; value()
    // copies its cell out at once.
    return *blocks_.insert(first, values);
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_ + (adder_ ? 1 : 0);
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !recordset_ ? 0 : recordset_->fieldCount();
}

QVariant RecordsetModel::value(int row, int column) const
{
    // The adder's extra row has the index rows_, so it yields empty values without touching the
    // recordset.
    if (row < 0 || row >= rows_ || !recordset_ || !recordset_->isOpen())
        return QVariant();
    // Row 130 is entry 2 of the block that starts at 128. A row whose record is gone has an empty
    // list, hence the size check below.
    const QVariantList& values = block(row).at(row % BlockSize);
    return column >= 0 && column < values.size() ? values[column] : QVariant();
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

void RecordsetModel::setRowAdder(RowAdder adder)
{
    // Swapping one adder for another leaves the row count alone. Gaining or losing one changes
    // rowCount() by one, which views must learn by a reset.
    if (bool(adder) != bool(adder_)) {
        beginResetModel();
        adder_ = std::move(adder);
        endResetModel();
    } else {
        adder_ = std::move(adder);
    }
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (index.row() == rows_) {
        if (!adder_ || !adder_(index.column(), value))
            return false;
        reload();
        return true;
    }
    if (!writer_ || !writer_(index.row(), index.column(), value))
        return false;
    // Without its block the next value() reads the record again. The whole row is announced
    // because all its columns are read anew.
    blocks_.remove(index.row() - index.row() % BlockSize);
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const bool editable = index.row() == rows_ ? bool(adder_) : bool(writer_);
    return editable && index.isValid() ? flags | Qt::ItemIsEditable : flags;
}

int RecordsetModel::rowOfBookmark(qint64 bookmark) const
{
    // The bookmarks read are searched once each, more of them read until it is among them.
    for (qsizetype searched = 0;;) {
        if (const qsizetype found = bookmarks_.indexOf(bookmark, searched); found >= 0)
            return int(found);
        if (allBookmarksRead_ || !recordset_ || !recordset_->isOpen())
            return -1;
        // With 64 bookmarks searched, the next round reads up to row 127 and searches from index
        // 64. The loop ends at a match or when the records run out.
        searched = bookmarks_.size();
        bookmarksReadTo(int(searched) + BlockSize - 1);
    }
}

std::optional<qint64> RecordsetModel::bookmarkOfRow(int row) const
{
    // bookmarksReadTo() comes last because it needs an open recordset and a row in range. It can
    // still fail when fewer records are found than were counted.
    if (row < 0 || row >= rows_ || !recordset_ || !recordset_->isOpen() || !bookmarksReadTo(row))
        return std::nullopt;
    return bookmarks_[row];
}

}  // namespace zelvo::grid
