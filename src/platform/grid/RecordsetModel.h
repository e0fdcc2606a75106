#pragma once
// A table model over a recordset: one row per record, one column per field. Rows are fetched in
// steps as the view scrolls, so a large table is never read into memory at once. The model moves
// the recordset only while fetching and puts it back on the record that was current.

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QVariantList>
#include <optional>

namespace zelvo::jet {
class Recordset;
}

namespace zelvo::grid {

class RecordsetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int FetchStep = 200;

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
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    // Every row read (the whole recordset).
    void fetchAll();
    // The row of a record's bookmark, fetching as far as needed; -1 when not among the rows.
    int rowOfBookmark(qint64 bookmark);
    std::optional<qint64> bookmarkOfRow(int row) const;
    QVariant value(int row, int column) const;

private:
    struct Row {
        qint64 bookmark = 0;
        QVariantList values;
    };
    // Reads up to `count` rows after the last one read.
    QList<Row> readRows(int count);
    // Moves the recordset to the record after the bookmarked one.
    bool standAfter(qint64 bookmark);

    jet::Recordset* recordset_;
    QList<Row> rows_;
    QMap<int, QString> captions_;
    bool allRead_ = false;
};

// The text a grid shows for a stored value: dates as d.m.yyyy, numbers with a decimal comma.
QString gridText(const QVariant& value);
// A value as a number for sums (money, numbers, texts with a decimal comma); 0 when it is none.
double gridNumber(const QVariant& value);

}  // namespace zelvo::grid
