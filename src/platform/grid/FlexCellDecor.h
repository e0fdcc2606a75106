#pragma once
// Cell decorations of a flex grid beyond its colours and fonts: a picture drawn in a cell, a thin
// line along a cell's top edge, and a "..." button beside the editor of a cell. They show in the
// columns they are set on; the grid's own cell editing draws them and opens the editors.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>

#include <functional>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

namespace zelvo::grid {

class FlexGrid;

class FlexCellDecor : public QObject {
public:
    // The decorations of the grid (which owns them).
    explicit FlexCellDecor(FlexGrid& grid);

    // Shows the column's decorations.
    void decorateColumn(int col);

    void setPicture(int row, int col, const QPixmap& picture);
    void clearPicture(int row, int col);
    bool hasPicture(int row, int col) const { return pictures_.contains(key(row, col)); }
    void setTopBorder(int row, int col, const QColor& colour);
    bool hasTopBorder(int row, int col) const { return borders_.contains(key(row, col)); }

    // The "..." button of the editor of a decorated cell; without it the editor is a plain one.
    std::function<void(int row, int col)> ellipsisClicked;

    // What the grid's cell editing asks of the decorations.
    void paintOver(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    std::function<void()> editorButton(const QModelIndex& index) const;

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

    FlexGrid& grid_;
    QSet<int> columns_;
    QHash<quint64, QPixmap> pictures_;
    QHash<quint64, QColor> borders_;
};

}  // namespace zelvo::grid
