#pragma once
// The model behind a flex grid: its cells in a compact store, each shown under its column's format
// (heading rows as they are), coloured and set in the fonts the cells were given. Changes to the
// store go through here so that the view hears of them; bulk changes tell it once.

#include "platform/grid/CellStore.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

namespace zelvo::jet {
class RowSink;
}

namespace zelvo::grid {

class FlexGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FlexGridModel(QObject* parent = nullptr);

    const CellStore& cells() const { return cells_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows) { fixedRows_ = rows; }
    QString format(int col) const { return formats_.value(col); }
    // A new format shows the column's cells by it, subtotal rows' own texts included.
    void setFormat(int col, const QString& format);

    void setColEditable(int col, bool editable);
    QString editMask(int col) const { return editMasks_.value(col); }
    void setEditMask(int col, const QString& mask);

    // The text a cell shows; nothing for a cell never set.
    QString text(int row, int col) const;

    void resize(int rows, int cols);
    void insertRowsAt(int row, int count);
    void removeRowsAt(int row, int count);
    // As CellStore::insertRowsBefore, telling the view of each row inserted.
    std::vector<int> insertRowsBefore(const std::vector<int>& before);
    // As CellStore::keepRows, telling the view of each run of rows removed.
    void keepRows(const std::vector<bool>& keep);
    // As CellStore::moveColumn; the column's format, editability and edit mask go with it.
    void moveColumn(int from, int to);
    // Runs `change` on the store and tells the view that the cells in the rows and columns given
    // changed. The change keeps the number of rows and columns.
    template <typename Change>
    void changeCells(int firstRow, int lastRow, int firstCol, int lastCol, Change change)
    {
        change(cells_);
        noteChanged(firstRow, lastRow, firstCol, lastCol);
    }
    // As CellStore::keepKeysOnly: the cells show as they did.
    void keepKeysOnly(std::shared_ptr<CellSource> source, int keyCol, int firstCol)
    {
        cells_.keepKeysOnly(std::move(source), keyCol, firstCol);
    }
    void keepAllValues() { cells_.keepAllValues(); }
    // Replaces the rows from `firstRow` on by those a source adds (see FlexGrid::fillRows).
    bool replaceRows(int firstRow, int firstCol, const std::function<bool(jet::RowSink&)>& source);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Cells changed one by one (a red row, a bold heading) are told to the view together, as one
    // range, once the event loop turns or before rows or columns come or go.
    void noteChanged(int firstRow, int lastRow, int firstCol, int lastCol);
    void flushChanges();

    CellStore cells_;
    struct Range {
        int firstRow, lastRow, firstCol, lastCol;
    };
    std::optional<Range> changed_;
    bool flushQueued_ = false;
    // The rows the view has been told of; differs from the store's only while rows are being
    // inserted or removed in bulk.
    int shownRows_ = 0;
    int fixedRows_ = 1;
    QMap<int, QString> formats_;
    QMap<int, QString> editMasks_;
    QSet<int> readOnlyCols_;
};

}  // namespace zelvo::grid
