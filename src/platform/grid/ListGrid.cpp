/*
 * Puts a table view over a list model and translates between grid rows, where row 0 is the
 * horizontal header, and model rows, which are one lower. Binding and asking for totals leave the
 * work to settle(), which has the model work out its rows and then sizes the columns waiting for
 * them. It runs from a zero-delay timer or from the first call that needs the rows, so even const
 * reads such as Rows() can replace the model's rows. Headings, formats and widths are answered
 * without settling.
 */
#include "platform/grid/ListGrid.h"

#include "platform/grid/ListModel.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zelvo::grid {

ListGrid::ListGrid(QWidget* parent)
    : QTableView(parent), CellEditing(static_cast<QAbstractItemView&>(*this)), model_(new ListModel(this))
{
    setModel(model_);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    // Without tracking, moves would arrive only while a button is held, and MouseRow() and
    // MouseCol() would lag behind the pointer.
    setMouseTracking(true);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row() + 1, index.column()); });
}

void ListGrid::bind(jet::Recordset* recordset)
{
    // The widths of the columns stay when the columns do.
    QList<int> widths;
    for (int c = 0; c < model_->columnCount(); ++c)
        widths << columnWidth(c);
    // Headings as shown now, renamed ones included: after a rename that differs from the field
    // name the comparison below fails and the old widths are not put back.
    const QString headingsBefore = [this] {
        QStringList h;
        for (int c = 0; c < model_->columnCount(); ++c)
            h << model_->heading(c);
        return h.join(u'\n');
    }();
    model_->bind(recordset);
    QStringList headings;
    for (int c = 0; c < model_->columnCount(); ++c)
        headings << model_->heading(c);
    if (headings.join(u'\n') == headingsBefore)
        for (int c = 0; c < widths.size(); ++c)
            setColumnWidth(c, widths[c]);
    settleSoon();
}

void ListGrid::settleSoon()
{
    // Runs once control returns to the event loop. Several calls in a row queue several timers,
    // but the first one does the work and the rest find nothing pending.
    QTimer::singleShot(0, this, [this] { settle(); });
}

jet::Recordset* ListGrid::recordset() const
{
    return model_->recordset();
}

void ListGrid::settle()
{
    if (!model_->pending())
        return;
    model_->settle();
    // Measuring needs the settled rows, so it comes second; swapping the list for an empty one
    // makes each request run once.
    for (const PendingSize& size : std::exchange(pendingSizes_, {}))
        sizeColumn(size.col, size.extraTwips, size.withTotals);
}

int ListGrid::Rows() const
{
    settled();
    return model_->rowCount() + 1;
}

int ListGrid::Cols() const
{
    return model_->columnCount();
}

QString ListGrid::TextMatrix(int row, int col) const
{
    if (row == 0)
        return model_->heading(col);
    settled();
    return model_->text(row - 1, col);
}

QVariant ListGrid::cellValue(int row, int col) const
{
    if (row == 0)
        return model_->heading(col);
    settled();
    return model_->value(row - 1, col);
}

void ListGrid::setTextMatrix(int row, int col, const QVariant& value)
{
    if (row == 0)
        model_->setHeading(col, value.toString());
}

QString ListGrid::ColFormat(int col) const
{
    return model_->format(col);
}

void ListGrid::setColFormat(int col, const QString& format)
{
    model_->setFormat(col, format);
}

int ListGrid::ColWidth(int col) const
{
    return ui::pixelsToTwips(columnWidth(col));
}

void ListGrid::setColWidth(int col, int twips)
{
    setColumnWidth(col, ui::twipsToPixels(twips));
}

void ListGrid::autoSizeColumn(int col, int extraTwips)
{
    // Whether totals were asked for is recorded now, since a Subtotal called before the settling
    // would change the answer.
    if (model_->pending())
        pendingSizes_.append({col, extraTwips, model_->hasTotals()});
    else
        sizeColumn(col, extraTwips, true);
}

void ListGrid::sizeColumn(int col, int extraTwips, bool withTotals)
{
    const QFontMetrics metrics(font());
    const QFontMetrics headingMetrics(horizontalHeader()->font());
    int widest = headingMetrics.horizontalAdvance(model_->heading(col));
    // Texts already measured are skipped, as a column often repeats the same few.
    QSet<QString> measured;
    auto measure = [&](int row) {
        const QString text = model_->text(row, col);
        if (!measured.contains(text)) {
            measured.insert(text);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    };
    const int rows = model_->rowCount();
    if (withTotals) {
        for (int r = 0; r < std::min(rows, MeasuredRows); ++r)
            measure(r);
        // Climbs from the last row and stops at the first data row. With 10000 data rows and one
        // grand total, rows 0 to 499 and row 10000 are measured; sub-totals in between are not.
        for (int r = rows - 1; r >= MeasuredRows && model_->isTotalRow(r); --r)
            measure(r);
    } else {
        for (int r = 0, data = 0; r < rows && data < MeasuredRows; ++r)
            if (!model_->isTotalRow(r)) {
                measure(r);
                ++data;
            }
    }
    // The 6 pixels are room beside the text. The limit applies after the extra twips, and 0 means
    // no limit.
    int twips = ui::pixelsToTwips(widest + 6) + extraTwips;
    if (colWidthMax_ > 0)
        twips = std::min(twips, colWidthMax_);
    setColWidth(col, twips);
}

int ListGrid::RowHeight(int row) const
{
    return ui::pixelsToTwips(row == 0 ? horizontalHeader()->height() : rowHeight(row - 1));
}

void ListGrid::setRowHeight(int row, int twips)
{
    if (rowHeightMax_ > 0)
        twips = std::min(twips, rowHeightMax_);
    if (row > 0)
        QTableView::setRowHeight(row - 1, ui::twipsToPixels(twips));
}

void ListGrid::Subtotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption)
{
    model_->addTotal(groupOn, totalOn, format, colour, caption);
    settleSoon();
}

bool ListGrid::isSubtotalRow(int row) const
{
    settled();
    return row > 0 && model_->isTotalRow(row - 1);
}

void ListGrid::clearSubtotals()
{
    model_->clearTotals();
}

void ListGrid::sortByColumns(const QList<int>& columns)
{
    // The model's own sort settles too, but would leave the waiting column sizes undone: settle()
    // here does nothing once the model is no longer pending.
    settle();
    model_->sortByColumns(columns);
}

int ListGrid::columnOfHeading(const QString& name) const
{
    for (int c = 0; c < model_->columnCount(); ++c)
        if (model_->heading(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int ListGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : -1;
}

void ListGrid::setCurrentCell(int row, int col)
{
    // Settling replaces the rows and would drop a current cell set before it.
    settle();
    if (row >= 1)
        setCurrentIndex(model_->index(row - 1, col));
}

void ListGrid::rememberMouse(const QPoint& pos)
{
    // Below the last row rowAt gives -1, which must stay -1 and not become heading row 0. Columns
    // need no shift.
    const int row = rowAt(pos.y());
    mouseRow_ = row < 0 ? -1 : row + 1;
    mouseCol_ = columnAt(pos.x());
}

bool ListGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return mayEdit(index) && QTableView::edit(index, trigger, event);
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    if (!typeIntoNewEditor(*event))
        QTableView::keyPressEvent(event);
}

void ListGrid::mousePressEvent(QMouseEvent* event)
{
    // Noted before the view handles the press, so that slots it calls already read the right cell.
    rememberMouse(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void ListGrid::mouseMoveEvent(QMouseEvent* event)
{
    rememberMouse(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

}  // namespace zelvo::grid
