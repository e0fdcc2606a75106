#pragma once
// The choice list's rows as the data grid reads them: the grid keeps no data of its own and asks
// for each cell. With one column a cell is the whole row; with more, column c holds the (c+1)-th
// Tab-separated value of the row, empty beyond the row's values.

#include <QAbstractTableModel>
#include <QStringList>

namespace zelvo {

class ValintalistaMalli : public QAbstractTableModel {
    Q_OBJECT
public:
    ValintalistaMalli(const QStringList& rivit, QObject* parent = nullptr);

    // The columns and their captions; the rows are read again.
    void sarakkeetAseta(int sarakkeita, const QStringList& otsikot);
    // A row was appended to the list.
    void riviLisätty();
    // The cell text by the reading rule above.
    static QString solu(const QString& rivi, int sarake, int sarakkeita);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const QStringList& rivit_;
    int sarakkeita_ = 1;
    QStringList otsikot_;
    int näytetytRivit_ = 0;
};

}  // namespace zelvo
