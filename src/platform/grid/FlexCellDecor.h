#pragma once
// Cell decorations of a flex grid beyond its colours and fonts: a picture drawn in a cell, a thin
// line along a cell's top edge, and an in-place editor with a "..." button. It draws the columns
// it is installed on.

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

namespace zelvo::grid {

class FlexGrid;

class FlexCellDecor : public QStyledItemDelegate {
public:
    explicit FlexCellDecor(FlexGrid& grid);

    // Draws the column's cells with their decorations.
    void decorateColumn(int col);

    void setPicture(int row, int col, const QPixmap& picture);
    void clearPicture(int row, int col);
    bool hasPicture(int row, int col) const { return pictures_.contains(key(row, col)); }
    void setTopBorder(int row, int col, const QColor& colour);
    bool hasTopBorder(int row, int col) const { return borders_.contains(key(row, col)); }

    // The "..." button of the editor of a decorated cell; without it the editor is a plain one.
    std::function<void(int row, int col)> ellipsisClicked;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

    FlexGrid& grid_;
    QHash<quint64, QPixmap> pictures_;
    QHash<quint64, QColor> borders_;
};

}  // namespace zelvo::grid
