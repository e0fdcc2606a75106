#include "platform/grid/FlexCellDecor.h"

#include "platform/grid/FlexGrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace zelvo::grid {

FlexCellDecor::FlexCellDecor(FlexGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void FlexCellDecor::decorateColumn(int col) { grid_.setItemDelegateForColumn(col, this); }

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

void FlexCellDecor::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const quint64 cell = key(index.row(), index.column());
    if (const auto picture = pictures_.constFind(cell); picture != pictures_.cend()) {
        const QPixmap scaled = picture->scaled(option.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint corner = option.rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2);
        painter->drawPixmap(corner, scaled);
    }
    if (const auto colour = borders_.constFind(cell); colour != borders_.cend()) {
        painter->save();
        painter->setPen(QPen(*colour, 1));
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        painter->restore();
    }
}

QWidget* FlexCellDecor::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!ellipsisClicked)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QWidget(parent);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* text = new QLineEdit(editor);
    text->setObjectName(QStringLiteral("text"));
    layout->addWidget(text);
    auto* button = new QToolButton(editor);
    button->setObjectName(QStringLiteral("ellipsis"));
    button->setText(QStringLiteral("..."));
    layout->addWidget(button);
    editor->setFocusProxy(text);
    const int row = index.row();
    const int col = index.column();
    connect(button, &QToolButton::clicked, editor, [this, row, col] {
        if (ellipsisClicked)
            ellipsisClicked(row, col);
    });
    return editor;
}

void FlexCellDecor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* text = editor->findChild<QLineEdit*>(QStringLiteral("text")))
        text->setText(grid_.TextMatrix(index.row(), index.column()));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void FlexCellDecor::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* text = editor->findChild<QLineEdit*>(QStringLiteral("text")))
        grid_.setTextMatrix(index.row(), index.column(), text->text());
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace zelvo::grid
