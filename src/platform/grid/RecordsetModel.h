#pragma once
// A table model over a recordset: one row per record, one column per field. Opening only counts
// the records, so the row count (and with it the scroll bar) is known at once; the records'
// bookmarks are read in order as far as rows are asked for, and their values in blocks as rows are
// shown, so a large table is never read into memory at once. The model moves the recordset only
// while reading and puts it back on the record that was current.

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zelvo::jet {
class Recordset;
}

namespace zelvo::grid {

class RecordsetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Rows whose values are read together.
    static constexpr int BlockSize = 64;
    static constexpr int MaxBlocksKept = 64;

    explicit RecordsetModel(jet::Recordset* recordset, QObject* parent = nullptr);

    jet::Recordset* recordset() const { return recordset_; }
    // Reads the rows again from the start (after the recordset's rows have changed).
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column's caption in place of its field name.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    // The row of a record's bookmark; -1 when not among the rows.
    int rowOfBookmark(qint64 bookmark) const;
    std::optional<qint64> bookmarkOfRow(int row) const;
    QVariant value(int row, int column) const;
    // Makes the cells editable: an edit goes to the writer (row, column, value), which saves it
    // into the record and returns whether it did; the row is then read again.
    using CellWriter = std::function<bool(int row, int column, const QVariant& value)>;
    void setCellWriter(CellWriter writer) { writer_ = std::move(writer); }
    // An empty last row takes new records: a value typed into it goes to the adder (column,
    // value), which adds the record and returns whether it did; the rows are then read again.
    using RowAdder = std::function<bool(int column, const QVariant& value)>;
    void setRowAdder(RowAdder adder);
    bool hasRowAdder() const { return bool(adder_); }
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // How many blocks of values have been read since the last reload.
    int blocksRead() const { return blocksRead_; }

private:
    // The values of the block that holds the row, read when first needed.
    const QList<QVariantList>& block(int row) const;
    // Reads the bookmarks of the next records until the row's is known; false when the records
    // end before it.
    bool bookmarksReadTo(int row) const;

    jet::Recordset* recordset_;
    int rows_ = 0;
    mutable QList<qint64> bookmarks_;
    mutable bool allBookmarksRead_ = true;
    mutable QHash<int, QList<QVariantList>> blocks_;
    mutable int blocksRead_ = 0;
    QMap<int, QString> captions_;
    CellWriter writer_;
    RowAdder adder_;
};

// The text a grid shows for a stored value: dates as d.m.yyyy, numbers with a decimal comma.
QString gridText(const QVariant& value);
// A value as a number for sums (money, numbers, texts with a decimal comma); 0 when it is none.
double gridNumber(const QVariant& value);

}  // namespace zelvo::grid
