#pragma once
// The model of a data grid bound to an in-memory array: rows of text cells owned by the caller.
// Edits write into the array and report the cell (an edit of the add-new row appends a row first);
// re-binding reads the array again (its rows may
// have been replaced meanwhile). Cells take their style from a callback.

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zelvo::grid {

// Rows of cells; a row shorter than the grid's columns shows empty cells there.
using GridArray = std::vector<std::vector<QString>>;

// The style of one cell; what is left unset keeps the grid's default.
struct CellStyle {
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
    std::optional<bool> bold;
    std::optional<Qt::Alignment> alignment;
};
using CellStyleFunction = std::function<void(int row, int column, CellStyle& style)>;

class ArrayModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ArrayModel(GridArray& array, int columns, QObject* parent);

    GridArray& array() const { return array_; }
    void reload();
    void setColumnLocked(int column, bool locked);
    // An empty row after the last one takes new rows: typing into it appends a row to the array.
    void setAllowAddNew(bool on);
    void setCellStyle(CellStyleFunction style) { style_ = std::move(style); }
    // Removes a row of the array.
    void removeArrayRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

signals:
    // An edit was written into the array in place of the text `replaced`.
    void cellCommitted(int row, int column, const QString& replaced);

private:
    GridArray& array_;
    int columns_;
    std::vector<QString> captions_;
    std::vector<bool> locked_;
    bool allowAddNew_ = false;
    CellStyleFunction style_;
};

}  // namespace zelvo::grid
