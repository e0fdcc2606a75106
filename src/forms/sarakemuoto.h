#pragma once
// Grid cells drawn by a number format ("Currency", "#,##0.00"): the text of a cell's value in the
// format, a delegate that draws one column so, right-aligned, and the display of a grid column
// of money texts.

#include "platform/grid/CellEditing.h"

#include <QStyledItemDelegate>
#include <optional>

namespace zelvo {

// The cell's value in the format; nothing when the value is null or the format does not take it.
std::optional<QString> SoluMuodossa(const QModelIndex& solu, const QString& kuvio);

class MuotoiltuSarake : public QStyledItemDelegate {
public:
    MuotoiltuSarake(QString kuvio, QObject* parent) : QStyledItemDelegate(parent), kuvio_(std::move(kuvio)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* valinnat, const QModelIndex& solu) const override;

private:
    QString kuvio_;
};

// A column of money texts as the grids keep them (digit groups, the decimal comma) shown in a
// number format such as "#########0.00 mk"; an empty cell stays empty, and the editor gets the
// text as it is.
grid::CellDisplay RahatekstiNäyttö(const QString& kuvio);

}  // namespace zelvo
