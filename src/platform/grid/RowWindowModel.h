#pragma once
// The rows of a large model that a view shows at a time: a window of consecutive rows of the
// source, from its first row for as many rows as fit in the view. The view and its headers then
// hold only those rows, however many the source has; the grid that owns the view scrolls by
// moving the window. Row r of the window is row first() + r of the source; columns are the same.

#include <QAbstractTableModel>
#include <QPointer>

namespace zelvo::grid {

class RowWindowModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RowWindowModel(QAbstractItemModel* source, QObject* parent = nullptr);

    QAbstractItemModel* source() const { return source_; }
    int first() const { return first_; }
    int size() const { return size_; }
    // Shows `size` rows from the source's row `first` (fewer where the source ends).
    void setWindow(int first, int size);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

private:
    QModelIndex sourceIndex(const QModelIndex& index) const;
    // The rows the window shows of the source as it is now.
    int shownOfSource() const;
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void sourceReset();

    QPointer<QAbstractItemModel> source_;
    int first_ = 0;
    int size_ = 0;
    int shown_ = 0;  // the rows the window has told its views of
};

}  // namespace zelvo::grid
