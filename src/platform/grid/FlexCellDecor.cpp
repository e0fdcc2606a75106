#include "platform/grid/FlexCellDecor.h"

#include "platform/grid/FlexGrid.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace zelvo::grid {

FlexCellDecor::FlexCellDecor(FlexGrid& grid) : QObject(&grid), grid_(grid) { grid_.setCellDecor(this); }

void FlexCellDecor::decorateColumn(int col)
{
    columns_.insert(col);
    grid_.viewport()->update();
}

void FlexCellDecor::setPicture(int row, int col, const QPixmap& picture)
{
    pictures_.insert(key(row, col), picture);
    grid_.viewport()->update();
}

void FlexCellDecor::clearPicture(int row, int col)
{
    if (pictures_.remove(key(row, col)) > 0)
        grid_.viewport()->update();
}

void FlexCellDecor::setTopBorder(int row, int col, const QColor& colour)
{
    borders_.insert(key(row, col), colour);
    grid_.viewport()->update();
}

void FlexCellDecor::paintOver(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!columns_.contains(index.column()))
        return;
    const quint64 cell = key(index.row(), index.column());
    if (const auto picture = pictures_.constFind(cell); picture != pictures_.cend()) {
        const QPixmap scaled = picture->scaled(option.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint corner = option.rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2);
        painter.drawPixmap(corner, scaled);
    }
    if (const auto colour = borders_.constFind(cell); colour != borders_.cend()) {
        painter.save();
        painter.setPen(QPen(*colour, 1));
        painter.drawLine(option.rect.topLeft(), option.rect.topRight());
        painter.restore();
    }
}

std::function<void()> FlexCellDecor::editorButton(const QModelIndex& index) const
{
    if (!ellipsisClicked || !columns_.contains(index.column()))
        return {};
    return [this, row = index.row(), col = index.column()] {
        if (ellipsisClicked)
            ellipsisClicked(row, col);
    };
}

}  // namespace zelvo::grid
