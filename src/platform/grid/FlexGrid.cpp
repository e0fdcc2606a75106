#include "platform/grid/FlexGrid.h"

#include "platform/grid/CellFormat.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Currency.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace zelvo::grid {

namespace {

// Marks a subtotal row: the grouping column it was made for (-1 for the grand total), on column 0.
constexpr int SubtotalRole = Qt::UserRole + 1;
constexpr int ValueRole = Qt::UserRole;

// Adds up a column's values: money exactly, other numbers in double precision.
class ColumnSum {
public:
    void add(const QVariant& value)
    {
        if (value.typeId() == qMetaTypeId<Currency>())
            money_ += value.value<Currency>();
        else
            other_ += gridNumber(value);
    }
    double total(const QString& format) const { return roundedTotal(money_.toDouble() + other_, format); }

private:
    Currency money_;
    double other_ = 0;
};

}  // namespace

void FlexGrid::setFormatter(Formatter f)
{
    setCellFormatter(std::move(f));
}

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent),
      CellEditing(static_cast<QAbstractItemView&>(*this),
                  [this](const QModelIndex& index, const QString& text) {
                      setTextMatrix(index.row(), index.column(), text);
                      if (AfterEdit)
                          AfterEdit(index.row(), index.column());
                  })
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);
}

bool FlexGrid::cellEditable(const QModelIndex& index) const
{
    return index.row() >= fixedRows_ && index.column() >= fixedCols_ && !isSubtotalRow(index.row());
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!mayEdit(index))
        return false;
    // Only an editor that would open asks the before-edit event.
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger) != 0;
    if (opens && BeforeEdit && !BeforeEdit(index.row(), index.column()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    if (!typeIntoNewEditor(*event))
        QTableWidget::keyPressEvent(event);
}

QTableWidgetItem* FlexGrid::itemAt(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

QVariant FlexGrid::cellValue(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(ValueRole) : QVariant();
}

void FlexGrid::setTextMatrix(int row, int col, const QVariant& value)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    QTableWidgetItem* it = itemAt(row, col);
    it->setData(ValueRole, value);
    it->setText(row < fixedRows_ ? value.toString() : formattedCell(value, formats_.value(col)));
}

void FlexGrid::setRowValues(int firstRow, int firstCol, const QList<QVariantList>& rows)
{
    const int lastRow = std::min(rowCount(), firstRow + int(rows.size()));
    if (firstRow < 0 || firstCol < 0 || firstRow >= lastRow)
        return;
    QList<QString> columnFormats;
    for (int col = firstCol; col < columnCount(); ++col)
        columnFormats.append(formats_.value(col));
    const bool signalsWereBlocked = model()->blockSignals(true);
    for (int row = firstRow; row < lastRow; ++row) {
        const QVariantList& values = rows[row - firstRow];
        const int cells = std::min(int(values.size()), int(columnFormats.size()));
        for (int k = 0; k < cells; ++k) {
            auto* cell = new QTableWidgetItem;
            cell->setData(ValueRole, values[k]);
            cell->setText(row < fixedRows_ ? values[k].toString() : formattedCell(values[k], columnFormats[k]));
            setItem(row, firstCol + k, cell);
        }
    }
    model()->blockSignals(signalsWereBlocked);
    viewport()->update();
}

void FlexGrid::refreshColumnTexts(int col)
{
    const QString format = formats_.value(col);
    const bool signalsWereBlocked = model()->blockSignals(true);
    for (int r = fixedRows_; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col))
            it->setText(formattedCell(it->data(ValueRole), format));
    model()->blockSignals(signalsWereBlocked);
    viewport()->update();
}

void FlexGrid::setColFormat(int col, const QString& format)
{
    formats_[col] = format;
    refreshColumnTexts(col);
}

int FlexGrid::ColWidth(int col) const
{
    return ui::pixelsToTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    setColumnWidth(col, ui::twipsToPixels(twips));
}

int FlexGrid::RowHeight(int row) const
{
    return ui::pixelsToTwips(rowHeight(row));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (rowHeightMax_ > 0)
        twips = std::min(twips, rowHeightMax_);
    QTableWidget::setRowHeight(row, ui::twipsToPixels(twips));
}

void FlexGrid::autoSizeColumn(int col, int extraTwips)
{
    const QFontMetrics metrics(font());
    // Columns repeat their texts (dates, accounts, amounts): each distinct text is measured once.
    QSet<QString> measured;
    int widest = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const QString text = TextMatrix(r, col);
        if (!measured.contains(text)) {
            measured.insert(text);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    int twips = ui::pixelsToTwips(widest + 6) + extraTwips;
    if (colWidthMax_ > 0)
        twips = std::min(twips, colWidthMax_);
    setColWidth(col, twips);
}

void FlexGrid::setMergeCells(int mode)
{
    mergeCells_ = mode;
    applyMerge();
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (merge)
        mergeCols_.insert(col);
    else
        mergeCols_.remove(col);
    applyMerge();
}

void FlexGrid::applyMerge()
{
    clearSpans();
    if (mergeCells_ == MergeNever)
        return;
    for (int col : std::as_const(mergeCols_)) {
        int start = fixedRows_;
        for (int r = fixedRows_ + 1; r <= rowCount(); ++r) {
            const bool same = r < rowCount() && !isSubtotalRow(r) && !isSubtotalRow(start)
                && !TextMatrix(r, col).isEmpty() && TextMatrix(r, col) == TextMatrix(start, col);
            if (same)
                continue;
            if (r - start > 1)
                setSpan(start, col, r - start, 1);
            start = r;
        }
    }
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& colour)
{
    itemAt(row, col)->setBackground(colour);
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it && it->background().style() != Qt::NoBrush ? it->background().color() : QColor();
}

bool FlexGrid::isSubtotalRow(int row) const
{
    const QTableWidgetItem* it = item(row, 0);
    return it && it->data(SubtotalRole).isValid();
}

void FlexGrid::Subtotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption)
{
    const int captionCol = groupOn >= 0 ? groupOn : fixedCols_;
    auto fill = [&](int row, const ColumnSum& columnSum, const QString& groupValue) {
        const double sum = columnSum.total(format);
        QTableWidgetItem* marker = itemAt(row, 0);
        marker->setData(SubtotalRole, groupOn);
        QString text = caption;
        text.replace(QStringLiteral("%s"), groupValue);
        QTableWidgetItem* captionItem = itemAt(row, captionCol);
        captionItem->setData(ValueRole, text);
        captionItem->setText(text);
        QTableWidgetItem* total = itemAt(row, totalOn);
        total->setData(ValueRole, sum);
        total->setText(formattedCell(sum, format));
        for (int c = 0; c < columnCount(); ++c)
            itemAt(row, c)->setBackground(colour);
    };
    auto existing = [&](int row) {
        return isSubtotalRow(row) && item(row, 0)->data(SubtotalRole).toInt() == groupOn;
    };

    if (groupOn < 0) {
        ColumnSum sum;
        int target = -1;
        for (int r = fixedRows_; r < rowCount(); ++r) {
            if (existing(r))
                target = r;
            else if (!isSubtotalRow(r))
                sum.add(cellValue(r, totalOn));
        }
        if (target < 0) {
            target = rowCount();
            insertRow(target);
        }
        fill(target, sum, QString());
        return;
    }

    // Groups run over the data rows between subtotal rows of other groupings.
    int r = fixedRows_;
    while (r < rowCount()) {
        if (isSubtotalRow(r)) {
            ++r;
            continue;
        }
        const QString value = TextMatrix(r, groupOn);
        ColumnSum sum;
        while (r < rowCount() && !isSubtotalRow(r) && TextMatrix(r, groupOn) == value) {
            sum.add(cellValue(r, totalOn));
            ++r;
        }
        // Subtotal rows of finer groupings may follow the group before its own row.
        int target = r;
        while (target < rowCount() && isSubtotalRow(target) && !existing(target))
            ++target;
        if (!(target < rowCount() && existing(target))) {
            target = r;
            insertRow(target);
        }
        fill(target, sum, value);
        r = target + 1;
    }
}

void FlexGrid::clearSubtotals()
{
    for (int r = rowCount() - 1; r >= fixedRows_; --r)
        if (isSubtotalRow(r))
            removeRow(r);
}

void FlexGrid::sortByColumn(int col)
{
    struct Line {
        QList<QTableWidgetItem*> items;
    };
    QList<Line> lines;
    for (int r = fixedRows_; r < rowCount(); ++r) {
        Line line;
        for (int c = 0; c < columnCount(); ++c)
            line.items.append(takeItem(r, c));
        lines.append(line);
    }
    std::stable_sort(lines.begin(), lines.end(), [col](const Line& a, const Line& b) {
        const QVariant va = a.items[col] ? a.items[col]->data(ValueRole) : QVariant();
        const QVariant vb = b.items[col] ? b.items[col]->data(ValueRole) : QVariant();
        return QVariant::compare(va, vb) == QPartialOrdering::Less;
    });
    for (int i = 0; i < lines.size(); ++i)
        for (int c = 0; c < columnCount(); ++c)
            setItem(fixedRows_ + i, c, lines[i].items[c]);
    applyMerge();
}

void FlexGrid::rememberMouse(const QPoint& pos)
{
    mouseRow_ = rowAt(pos.y());
    mouseCol_ = columnAt(pos.x());
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    rememberMouse(event->position().toPoint());
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    rememberMouse(event->position().toPoint());
    QTableWidget::mouseMoveEvent(event);
}

}  // namespace zelvo::grid
