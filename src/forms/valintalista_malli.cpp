#include "forms/valintalista_malli.h"

namespace zelvo {

ValintalistaMalli::ValintalistaMalli(const QStringList& rivit, QObject* parent)
    : QAbstractTableModel(parent), rivit_(rivit), näytetytRivit_(int(rivit.size()))
{
}

void ValintalistaMalli::sarakkeetAseta(int sarakkeita, const QStringList& otsikot)
{
    beginResetModel();
    sarakkeita_ = sarakkeita < 1 ? 1 : sarakkeita;
    otsikot_ = otsikot;
    näytetytRivit_ = int(rivit_.size());
    endResetModel();
}

void ValintalistaMalli::riviLisätty()
{
    const int uusia = int(rivit_.size()) - näytetytRivit_;
    if (uusia <= 0)
        return;
    beginInsertRows(QModelIndex(), näytetytRivit_, näytetytRivit_ + uusia - 1);
    näytetytRivit_ = int(rivit_.size());
    endInsertRows();
}

QString ValintalistaMalli::solu(const QString& rivi, int sarake, int sarakkeita)
{
    if (sarake < 0 || sarake >= sarakkeita)
        return QString();
    if (sarakkeita == 1)
        return rivi;
    const QStringList arvot = rivi.split(QLatin1Char('\t'));
    return sarake < arvot.size() ? arvot[sarake] : QString();
}

int ValintalistaMalli::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : näytetytRivit_;
}

int ValintalistaMalli::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sarakkeita_;
}

QVariant ValintalistaMalli::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rivit_.size())
        return QVariant();
    return solu(rivit_[index.row()], index.column(), sarakkeita_);
}

QVariant ValintalistaMalli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QVariant();
    return section < otsikot_.size() ? otsikot_[section] : QString();
}

}  // namespace zelvo
