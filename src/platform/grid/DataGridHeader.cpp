#include "platform/grid/DataGridHeader.h"

namespace zelvo::grid {

DataGridHeader::DataGridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    // As the headers that a table view makes for itself.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize DataGridHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel* rows = model();
    if (!rows)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // A section that the model gives a size, a font or an icon of its own is measured every time.
    for (const int role : {int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::DecorationRole)})
        if (rows->headerData(logicalIndex, orientation(), role).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
    // A new font reaches the header's viewport before the header itself, and the viewport has
    // the sizes measured again at once: the remembered sizes go by what they were measured with.
    const Measuring now{font(), style(), isSortIndicatorShown()};
    if (now != measuredWith_) {
        measured_.clear();
        measuredWith_ = now;
    }
    const QString text = rows->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (const auto known = measured_.constFind(text); known != measured_.cend())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    measured_.insert(text, size);
    return size;
}

}  // namespace zelvo::grid
