#include "platform/grid/FlexGrid.h"

#include "platform/grid/CellFormat.h"
#include "platform/grid/CellStore.h"
#include "platform/grid/FlexCellDecor.h"
#include "platform/grid/FlexGridModel.h"
#include "platform/grid/TextWidths.h"
#include "platform/jet/Currency.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>

namespace zelvo::grid {

namespace {

// Marks a subtotal row in the store: the grouping column it was made for (-1 for the grand total).
int subtotalMark(int groupOn) { return groupOn + 2; }

// Adds up a column's values: money exactly, other numbers in double precision.
class ColumnSum {
public:
    void add(const CellStore& cells, int row, int col)
    {
        if (cells.isMoney(row, col))
            money_ += cells.money(row, col);
        else
            other_ += cells.number(row, col);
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
    : QTableView(parent),
      CellEditing(static_cast<QAbstractItemView&>(*this),
                  [this](const QModelIndex& index, const QString& text) {
                      setTextMatrix(index.row(), index.column(), text);
                      if (AfterEdit)
                          AfterEdit(index.row(), index.column());
                  }),
      model_(new FlexGridModel(this))
{
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
            });
}

const CellStore& FlexGrid::store() const
{
    return model_->cells();
}

template <typename Change>
void FlexGrid::changeCell(int row, int col, Change change)
{
    if (isCell(row, col))
        model_->changeCells(row, row, col, col, change);
}

int FlexGrid::rowCount() const { return model_->rowCount(); }
void FlexGrid::setRowCount(int rows) { model_->resize(rows, columnCount()); }
int FlexGrid::columnCount() const { return model_->columnCount(); }
void FlexGrid::setColumnCount(int cols) { model_->resize(rowCount(), cols); }
void FlexGrid::insertRow(int row) { model_->insertRowsAt(row, 1); }
void FlexGrid::removeRow(int row) { model_->removeRowsAt(row, 1); }
int FlexGrid::FixedRows() const { return model_->fixedRows(); }
void FlexGrid::setFixedRows(int rows) { model_->setFixedRows(rows); }
int FlexGrid::FixedCols() const { return fixedCols_; }
void FlexGrid::setFixedCols(int cols) { fixedCols_ = cols; }
QString FlexGrid::ColFormat(int col) const { return model_->format(col); }

void FlexGrid::clearContents()
{
    model_->changeCells(0, rowCount() - 1, 0, columnCount() - 1, [](CellStore& cells) { cells.clearCells(); });
}

bool FlexGrid::cellEditable(const QModelIndex& index) const
{
    return index.row() >= FixedRows() && index.column() >= fixedCols_ && !isSubtotalRow(index.row());
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!mayEdit(index))
        return false;
    // Only an editor that would open asks the before-edit event.
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger) != 0;
    if (opens && BeforeEdit && !BeforeEdit(index.row(), index.column()))
        return false;
    return QTableView::edit(index, trigger, event);
}

void FlexGrid::paintOverCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (decor_)
        decor_->paintOver(painter, option, index);
}

std::function<void()> FlexGrid::editorButton(const QModelIndex& index) const
{
    return decor_ ? decor_->editorButton(index) : std::function<void()>();
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    if (!typeIntoNewEditor(*event))
        QTableView::keyPressEvent(event);
}

void FlexGrid::keepKeysOnly(std::shared_ptr<CellSource> source, int keyCol, int firstCol)
{
    model_->keepKeysOnly(std::move(source), keyCol, firstCol);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    return isCell(row, col) ? model_->text(row, col) : QString();
}

QVariant FlexGrid::cellValue(int row, int col) const
{
    return isCell(row, col) ? store().value(row, col) : QVariant();
}

void FlexGrid::setTextMatrix(int row, int col, const QVariant& value)
{
    if (!isCell(row, col))
        return;
    changeCell(row, col, [&](CellStore& cells) { cells.setValue(row, col, value); });
    emit cellChanged(row, col);
}

void FlexGrid::setRowValues(int firstRow, int firstCol, const QList<QVariantList>& rows)
{
    const int lastRow = std::min(rowCount(), firstRow + int(rows.size()));
    if (firstRow < 0 || firstCol < 0 || firstRow >= lastRow || firstCol >= columnCount())
        return;
    model_->changeCells(firstRow, lastRow - 1, firstCol, columnCount() - 1, [&](CellStore& cells) {
        for (int row = firstRow; row < lastRow; ++row) {
            const QVariantList& values = rows[row - firstRow];
            const int last = std::min(columnCount(), firstCol + int(values.size()));
            for (int col = firstCol; col < last; ++col)
                cells.setValue(row, col, values[col - firstCol]);
        }
    });
}

bool FlexGrid::fillRows(int firstCol, const std::function<bool(jet::RowSink& rows)>& source)
{
    return model_->replaceRows(FixedRows(), firstCol, source);
}

void FlexGrid::setColFormat(int col, const QString& format)
{
    model_->setFormat(col, format);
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
    QTableView::setRowHeight(row, ui::twipsToPixels(twips));
}

void FlexGrid::autoSizeColumn(int col, int extraTwips)
{
    if (col < 0 || col >= columnCount())
        return;
    int twips = ui::pixelsToTwips(widestText(col) + 6) + extraTwips;
    if (colWidthMax_ > 0)
        twips = std::min(twips, colWidthMax_);
    setColWidth(col, twips);
}

int FlexGrid::widestText(int col) const
{
    const QString format = ColFormat(col);
    const MeasuredColumn known{store().version(col), format, font(), FixedRows(), 0};
    const auto cached = measuredColumns_.constFind(col);
    if (cached != measuredColumns_.constEnd() && cached->sameCells(known))
        return cached->widest;

    const QFontMetrics metrics(font());
    TextWidths widths(metrics);
    const bool evenDigits = widths.digitsEquallyWide();
    int widest = 0;
    // Columns repeat their texts (dates, accounts, amounts): each distinct text is measured once,
    // and where every digit is as wide, texts that differ only in their digits ("1.3.2011",
    // "4.7.2011"; "Lasku 1021", "Lasku 1022") once between them.
    QSet<QString> measured;
    auto measure = [&](QString text) {
        if (evenDigits)
            std::replace_if(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }, u'0');
        if (!measured.contains(text)) {
            widest = std::max(widest, metrics.horizontalAdvance(text));
            measured.insert(std::move(text));
        }
    };
    for (int r = 0; r < std::min(FixedRows(), rowCount()); ++r)
        measure(TextMatrix(r, col));
    // Numbers as long as others are as wide as them where every digit is.
    CellStore::EvenNumbers even = CellStore::EvenNumbers::None;
    if (evenDigits)
        even = format.isEmpty() ? CellStore::EvenNumbers::Whole
                                : isFixedDecimalsFormat(format) ? CellStore::EvenNumbers::All : even;
    // Texts shown as they are: the one guessed widest is measured first, then those whose guess
    // with its slack can still win.
    std::vector<std::pair<int, int>> reaches;  // a text's guess with its slack, and its row
    int widestGuess = -1;
    int widestGuessRow = -1;
    for (int r : store().widthCandidates(col, FixedRows(), even)) {
        if (!format.isEmpty() || !store().isText(r, col)) {
            measure(TextMatrix(r, col));
            continue;
        }
        const QString text = store().text(r, col);
        const int guess = widths.guess(text);
        reaches.emplace_back(guess + TextWidths::slack(text), r);
        if (guess > widestGuess) {
            widestGuess = guess;
            widestGuessRow = r;
        }
    }
    if (widestGuessRow >= 0)
        measure(store().text(widestGuessRow, col));
    for (const auto& [reach, row] : reaches)
        if (reach >= widest)
            measure(store().text(row, col));
    MeasuredColumn result = known;
    result.widest = widest;
    measuredColumns_.insert(col, result);
    return widest;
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
        int start = FixedRows();
        for (int r = start + 1; r <= rowCount(); ++r) {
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
    changeCell(row, col, [&](CellStore& cells) { cells.setBackColor(row, col, colour); });
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    return isCell(row, col) ? store().style(row, col).back : QColor();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& colour)
{
    changeCell(row, col, [&](CellStore& cells) { cells.setForeColor(row, col, colour); });
}

void FlexGrid::setRowForeColor(int row, const QColor& colour)
{
    if (isCell(row, 0))
        model_->changeCells(row, row, 0, columnCount() - 1, [&](CellStore& cells) { cells.setRowForeColor(row, colour); });
}

void FlexGrid::setNegativeRowsForeColor(int col, const QColor& colour)
{
    if (!isCell(0, col))
        return;
    model_->changeCells(0, rowCount() - 1, 0, columnCount() - 1, [&](CellStore& cells) {
        for (int r = 0; r < cells.rows(); ++r)
            if (cells.number(r, col) < 0)
                cells.setRowForeColor(r, colour);
    });
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    return isCell(row, col) ? store().style(row, col).fore : QColor();
}

void FlexGrid::setCellFont(int row, int col, const QFont& font)
{
    changeCell(row, col, [&](CellStore& cells) { cells.setFont(row, col, font); });
}

void FlexGrid::setCellBold(int row, int col, bool bold)
{
    QFont bolder = cellFontAt(row, col);
    bolder.setBold(bold);
    setCellFont(row, col, bolder);
}

QFont FlexGrid::cellFontAt(int row, int col) const
{
    if (!isCell(row, col))
        return font();
    return store().style(row, col).font.value_or(font());
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    changeCell(row, col, [&](CellStore& cells) { cells.setAlignment(row, col, alignment); });
}

void FlexGrid::setColEditable(int col, bool editable)
{
    model_->setColEditable(col, editable);
}

void FlexGrid::setColEditMask(int col, const QString& mask)
{
    model_->setEditMask(col, mask);
}

QString FlexGrid::ColEditMask(int col) const
{
    return model_->editMask(col);
}

QString FlexGrid::editMask(const QModelIndex& index) const
{
    return model_->editMask(index.column());
}

bool FlexGrid::isSubtotalRow(int row) const
{
    return row >= 0 && row < rowCount() && store().rowMark(row) != 0;
}

int FlexGrid::subtotalGroup(int row) const
{
    return isSubtotalRow(row) ? store().rowMark(row) - subtotalMark(0) : -2;
}

void FlexGrid::Subtotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption)
{
    if (totalOn < 0 || totalOn >= columnCount() || groupOn >= columnCount())
        return;
    const int captionCol = groupOn >= 0 ? groupOn : fixedCols_;
    const int mark = subtotalMark(groupOn);
    const CellStore& cells = store();
    auto existing = [&](int row) { return cells.rowMark(row) == mark; };

    // Each group's total, with the row that takes it: one added before `row`, or `row` itself.
    struct Group {
        int row;
        bool added;
        ColumnSum sum;
        QString value;
    };
    std::vector<Group> groups;
    if (groupOn < 0) {
        Group all{rowCount(), true, {}, {}};
        for (int r = FixedRows(); r < rowCount(); ++r) {
            if (existing(r))
                all = Group{r, false, all.sum, {}};
            else if (!isSubtotalRow(r))
                all.sum.add(cells, r, totalOn);
        }
        groups.push_back(all);
    } else {
        // Groups run over the data rows between subtotal rows of other groupings.
        int r = FixedRows();
        while (r < rowCount()) {
            if (isSubtotalRow(r)) {
                ++r;
                continue;
            }
            const int first = r;
            const QString value = TextMatrix(first, groupOn);
            Group group{0, true, {}, value};
            while (r < rowCount() && !isSubtotalRow(r)
                   && (cells.sameValue(r, first, groupOn) || TextMatrix(r, groupOn) == value)) {
                group.sum.add(cells, r, totalOn);
                ++r;
            }
            // Subtotal rows of finer groupings may follow the group before its own row.
            int target = r;
            while (target < rowCount() && isSubtotalRow(target) && !existing(target))
                ++target;
            const bool found = target < rowCount() && existing(target);
            group.row = found ? target : r;
            group.added = !found;
            groups.push_back(std::move(group));
            r = found ? target + 1 : r;
        }
    }

    std::vector<int> before;
    for (const Group& group : groups)
        if (group.added)
            before.push_back(group.row);
    const std::vector<int> inserted = model_->insertRowsBefore(before);
    // Rows already there move down by the rows inserted above them.
    size_t next = 0;
    for (Group& group : groups) {
        if (group.added)
            group.row = inserted[next++];
        else
            group.row += int(next);
    }

    model_->changeCells(FixedRows(), rowCount() - 1, 0, columnCount() - 1, [&](CellStore& store) {
        for (const Group& group : groups) {
            const double sum = group.sum.total(format);
            store.setRowMark(group.row, mark);
            QString text = caption;
            text.replace(QStringLiteral("%s"), group.value);
            store.setShownValue(group.row, captionCol, text, text);
            store.setShownValue(group.row, totalOn, sum, formattedCell(sum, format));
            store.setRowBackColor(group.row, colour);
        }
    });
}

void FlexGrid::clearSubtotals()
{
    std::vector<bool> keep(size_t(rowCount()), true);
    for (int r = FixedRows(); r < rowCount(); ++r)
        keep[size_t(r)] = !isSubtotalRow(r);
    model_->keepRows(keep);
}

void FlexGrid::sortByColumn(int col)
{
    const int first = FixedRows();
    if (col < 0 || col >= columnCount() || first >= rowCount())
        return;
    std::vector<int> order(size_t(rowCount() - first));
    std::iota(order.begin(), order.end(), 0);
    // Sorting compares rows far apart: a grid that reads its rows back takes them all in first.
    model_->keepAllValues();
    const CellStore& cells = store();
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return cells.compare(first + a, first + b, col) < 0; });
    model_->changeCells(first, rowCount() - 1, 0, columnCount() - 1,
                        [&](CellStore& store) { store.reorderRows(first, order); });
    applyMerge();
}

int FlexGrid::currentRow() const
{
    return currentIndex().row();
}

int FlexGrid::currentColumn() const
{
    return currentIndex().column();
}

void FlexGrid::setCurrentCell(int row, int col)
{
    setCurrentIndex(model_->index(row, col));
}

void FlexGrid::setCurrentCell(int row, int col, QItemSelectionModel::SelectionFlags command)
{
    selectionModel()->setCurrentIndex(model_->index(row, col), command);
}

void FlexGrid::scrollToCell(int row, int col, ScrollHint hint)
{
    scrollTo(model_->index(row, col), hint);
}

QRect FlexGrid::cellRect(int row, int col) const
{
    return visualRect(model_->index(row, col));
}

void FlexGrid::rememberMouse(const QPoint& pos)
{
    mouseRow_ = rowAt(pos.y());
    mouseCol_ = columnAt(pos.x());
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    rememberMouse(event->position().toPoint());
    pressRow_ = mouseRow_;
    pressCol_ = mouseCol_;
    QTableView::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    rememberMouse(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

}  // namespace zelvo::grid
