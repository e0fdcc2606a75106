#pragma once
// The model of a list grid: the records of a recordset as rows read only as they are shown, under
// a fixed column 0, with total rows among them. Grand totals come from one aggregate query that
// SQLite runs over the recordset's query; sub-totals (groups of equal neighbouring values, each
// level within the groups of the levels added before it) from one pass over the query's rows in
// their order, reading only the grouping and summed fields. Money is summed exactly.
//
// Model rows count from 0 (the list grid puts its headings in row 0 above them); column c >= 1
// shows field c - 1.

#include <QAbstractTableModel>
#include <QColor>
#include <QMap>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace zelvo::jet {
class Recordset;
}

namespace zelvo::grid {

class RecordsetModel;

class ListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListModel(QObject* parent = nullptr);
    ~ListModel() override;

    // Shows the records of a recordset (nullptr: none); totals asked for before go. The column
    // formats stay when the fields are named as before.
    void bind(jet::Recordset* recordset);
    jet::Recordset* recordset() const { return recordset_; }

    // Asks for a total row of the sum of `totalOn` after every group of `groupOn` (-1: the grand
    // total at the end); worked out by settle(). A total asked for again as it is changes nothing.
    void addTotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption);
    void clearTotals();
    bool hasTotals() const { return !totalColumns_.empty(); }
    // Works out the rows and totals asked for since the last time; the rows are replaced.
    void settle();
    bool pending() const { return pending_; }

    // Orders the data rows by the columns' values (the first column first); total rows other than
    // the grand total go, as their groups would no longer stand together.
    void sortByColumns(const QList<int>& columns);

    int dataRowCount() const { return dataRows_; }
    bool isTotalRow(int row) const;
    QVariant value(int row, int col) const;
    QString text(int row, int col) const;
    QString heading(int col) const;
    void setHeading(int col, const QString& text);
    QString format(int col) const { return formats_.value(col); }
    void setFormat(int col, const QString& format);

    // Makes the data cells of fields editable: an edit goes to the writer (the record's bookmark,
    // the field, the value), which saves it into the record and returns whether it did; the row is
    // then read again, and the totals are worked out again when the column is summed or grouped.
    using CellWriter = std::function<bool(qint64 bookmark, int field, const QVariant& value)>;
    void setCellWriter(CellWriter writer);
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Level {
        int groupOn;
        QColor colour;
        QString caption;
    };
    struct TotalColumn {
        int col;
        QString format;
    };
    struct TotalRow {
        qint64 dataBefore;  // data rows above it
        int groupOn;        // -1 for the grand total
        QString groupText;
        QVariantList sums;  // one per total column
    };
    class Sums;

    // The position of a row among the total rows: the index of its total row, or -1 and the data
    // row it shows.
    std::pair<int, int> locate(int row) const;
    int recordRow(int dataRow) const;
    QVariant recordValue(int dataRow, int col) const;
    int totalColumnIndex(int col) const;
    // The rows worked out into `totals_`; false when the recordset could not give them.
    bool computeGrandTotal();
    bool computeGroups();
    QVariant totalValue(const Sums& sums, int k) const;
    void replaceRows(const std::function<void()>& change);
    // The records' model, made when first needed, with the cell writer handed on.
    void makeRecords();

    jet::Recordset* recordset_ = nullptr;
    std::unique_ptr<RecordsetModel> records_;
    int dataRows_ = 0;
    bool pending_ = false;
    bool emptied_ = false;  // no rows while they are being replaced
    std::vector<Level> levels_;
    bool grandTotal_ = false;
    Level grand_;
    std::vector<TotalColumn> totalColumns_;
    std::vector<TotalRow> totals_;
    std::vector<int> order_;  // data row -> record row, empty when in the query's order
    QStringList headings_;
    QMap<int, QString> formats_;
    CellWriter writer_;
};

}  // namespace zelvo::grid
