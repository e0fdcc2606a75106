#include "platform/grid/DataGridHeader.h"

#include <QEvent>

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
    if (measuredWithIndicator_ != isSortIndicatorShown()) {
        measured_.clear();
        measuredWithIndicator_ = isSortIndicatorShown();
    }
    const QString text = rows->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (const auto known = measured_.constFind(text); known != measured_.cend())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    measured_.insert(text, size);
    return size;
}

bool DataGridHeader::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
    case QEvent::Polish:
        measured_.clear();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

}  // namespace zelvo::grid
