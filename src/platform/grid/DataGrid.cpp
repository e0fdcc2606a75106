/*
 * Shows a recordset, a caller's array or tab-separated texts in one table view by exchanging the
 * model under it, so at most one of the three mode pointers is set at a time. Row numbers taken
 * and returned by the grid count all rows; viewIndex() subtracts the first shown row on the way to
 * the view, and currentChanged() adds it back on the way out. Position flows both ways in the
 * bound mode: currentChanged() moves the recordset to the row chosen, and followRecordset() moves
 * the view to the recordset's record, with a flag that stops the second from setting off the
 * first.
 */
#include "platform/grid/DataGrid.h"

#include "platform/grid/DataGridHeader.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/grid/RowWindowModel.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionHeader>

#include <utility>

namespace zelvo::grid {

namespace {

// The row numbers' header as wide wherever the rows are scrolled: as the number of the last row.
void rowNumbersFit(QHeaderView& header, int rows)
{
    // With 12000 rows the width is measured for the text "12000", so it does not change as the
    // view passes from row 9 to row 10000. It is only a minimum, which attach() sets back to 0 for
    // the next model.
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = Qt::Vertical;
    option.text = QString::number(rows);
    header.setMinimumWidth(header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width());
}

}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), CellEditing(static_cast<QAbstractItemView&>(*this))
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalHeader(new DataGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new DataGridHeader(Qt::Vertical, this));
    verticalHeader()->setDefaultSectionSize(18);
}

DataGrid::~DataGrid() = default;

void DataGrid::attach(QAbstractItemModel* model)
{
    // Read before setModel(), which replaces the view's model without deleting the one it had.
    QAbstractItemModel* old = QTableView::model();
    currentRow_ = -1;
    currentCol_ = -1;
    verticalHeader()->setMinimumWidth(0);
    setModel(model);
    // A window goes with the rows it shows.
    if (auto* oldWindow = qobject_cast<RowWindowModel*>(old); oldWindow && oldWindow->source())
        old = oldWindow->source();
    // Deletion waits for the event loop, so a call still running in the old model can return
    // first. Attaching the same model again must not delete it.
    if (old && old != model)
        old->deleteLater();
}

QAbstractItemModel* DataGrid::model() const
{
    return window_ ? window_->source() : QTableView::model();
}

int DataGrid::firstShownRow() const
{
    return window_ ? window_->first() : 0;
}

QModelIndex DataGrid::viewIndex(int row, int column) const
{
    // With row 100 at the top of the view, grid row 103 is row 3 of the view's model.
    const QAbstractItemModel* shown = QTableView::model();
    return shown ? shown->index(row - firstShownRow(), column) : QModelIndex();
}

void DataGrid::setCurrentCell(int row, int column)
{
    // The window moves first, because viewIndex() counts from the row the window starts at.
    if (window_)
        showRow(row, EnsureVisible);
    setCurrentIndex(viewIndex(row, column));
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return mayEdit(index) && QTableView::edit(index, trigger, event);
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // The row is kept in a local because removing it can change the current row, and afterDelete
    // must name the row removed. The check against the array's size leaves out the add-new row:
    // with 3 rows in the array that row is number 3, and Delete there goes on as an ordinary key.
    const int rivi = row();
    if (allowDelete_ && arrayModel_ && event->key() == Qt::Key_Delete && !EditActive() && rivi >= 0
        && rivi < int(arrayModel_->array().size())) {
        arrayModel_->removeArrayRow(rivi);
        emit afterDelete(rivi);
        return;
    }
    if (!typeIntoNewEditor(*event))
        QTableView::keyPressEvent(event);
}

void DataGrid::bind(jet::Recordset* recordset)
{
    rowsModel_ = nullptr;
    arrayModel_ = nullptr;
    recordsetModel_ = new RecordsetModel(recordset, this);
    window_ = nullptr;
    if (!rowWindow_) {
        attach(recordsetModel_);
        followRecordset();
        return;
    }
    auto* window = new RowWindowModel(recordsetModel_, recordsetModel_);
    // Rows read again start with no current row, as a view's own model does.
    connect(window, &QAbstractItemModel::modelReset, this, [this] {
        // The number of rows may have changed with the reset, so the header's width is measured
        // again too.
        currentRow_ = -1;
        currentCol_ = -1;
        rowNumbersFit(*verticalHeader(), recordsetModel_->rowCount());
        showRowsFrom(firstShownRow());
    });
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setVerticalScrollMode(ScrollPerItem);
    attach(window);
    // Set once the view has the window as its model, since from here on rows are translated
    // through it; followRecordset() below needs that to reach the record's row.
    window_ = window;
    rowNumbersFit(*verticalHeader(), recordsetModel_->rowCount());
    showRowsFrom(0);
    followRecordset();
}

jet::Recordset* DataGrid::recordset() const
{
    return recordsetModel_ ? recordsetModel_->recordset() : nullptr;
}

void DataGrid::bindArray(GridArray& array, int columns)
{
    recordsetModel_ = nullptr;
    window_ = nullptr;
    rowsModel_ = nullptr;
    arrayModel_ = new ArrayModel(array, columns, this);
    connect(arrayModel_, &ArrayModel::cellCommitted, this,
            [this](int row, int column, const QString& replaced) { emit afterColUpdate(column, row, replaced); });
    attach(arrayModel_);
    if (!array.empty())
        setCurrentIndex(arrayModel_->index(0, 0));
}

void DataGrid::ReBind()
{
    if (recordsetModel_) {
        refresh();
        return;
    }
    if (!arrayModel_)
        return;
    // Taken before the reload, which may leave the view without a current cell. Row 9 with 5 rows
    // left becomes row 4, and no current cell (-1) becomes row 0, column 0.
    const int r = row();
    const int c = col();
    Update();
    arrayModel_->reload();
    if (arrayModel_->rowCount() > 0)
        setCurrentIndex(arrayModel_->index(qBound(0, r, arrayModel_->rowCount() - 1), qMax(0, c)));
}

// This setting, like the add-new row and the cell style, is held by the array model: it does
// nothing in the other modes and has to be given again after each bindArray(). The permission to
// delete rows stays with the grid.
void DataGrid::setColumnLocked(int column, bool locked)
{
    if (arrayModel_)
        arrayModel_->setColumnLocked(column, locked);
}

void DataGrid::setAllowAddNew(bool on)
{
    if (arrayModel_)
        arrayModel_->setAllowAddNew(on);
}

void DataGrid::setCellStyle(CellStyleFunction style)
{
    if (arrayModel_)
        arrayModel_->setCellStyle(std::move(style));
}

void DataGrid::setRows(const QStringList& rows, const QStringList& captions)
{
    recordsetModel_ = nullptr;
    window_ = nullptr;
    arrayModel_ = nullptr;
    // Filled before it is attached, so the view does not follow each row added. Empty cells keep
    // their place: "a", tab, tab, "c" gives three columns with the middle one empty. More captions
    // than columns add empty columns.
    auto* model = new QStandardItemModel(this);
    for (const QString& line : rows) {
        QList<QStandardItem*> items;
        for (const QString& cell : line.split(QLatin1Char('\t'))) {
            items.append(new QStandardItem(cell));
        }
        model->appendRow(items);
    }
    for (int c = 0; c < captions.size(); ++c)
        model->setHorizontalHeaderItem(c, new QStandardItem(captions[c]));
    rowsModel_ = model;
    attach(model);
    if (!rows.isEmpty())
        setCurrentIndex(model->index(0, 0));
}

void DataGrid::refresh()
{
    if (!recordsetModel_)
        return;
    recordsetModel_->reload();
    followRecordset();
}

void DataGrid::followRecordset()
{
    jet::Recordset* rs = recordset();
    if (!rs || !rs->hasCurrentRecord())
        return;
    const std::optional<qint64> mark = rs->bookmark();
    const int r = mark ? recordsetModel_->rowOfBookmark(*mark) : -1;
    if (r < 0)
        return;
    // Without the flag currentChanged() would take this for a move by the user and set the
    // recordset's bookmark again.
    following_ = true;
    setCurrentCell(r, qMax(0, col()));
    following_ = false;
}

int DataGrid::row() const
{
    // The view's own index counts from the top of the window and can be lost when the cell scrolls
    // out, so the stored cell answers.
    if (window_)
        return currentRow_;
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int DataGrid::col() const
{
    if (window_)
        return currentCol_;
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

std::optional<qint64> DataGrid::bookmark() const
{
    if (row() < 0)
        return std::nullopt;
    if (recordsetModel_)
        return recordsetModel_->bookmarkOfRow(row());
    return row();
}

bool DataGrid::setBookmark(qint64 bookmark)
{
    int r = -1;
    if (recordsetModel_)
        r = recordsetModel_->rowOfBookmark(bookmark);
    else if (model() && bookmark >= 0 && bookmark < model()->rowCount())
        r = int(bookmark);
    if (r < 0)
        return false;
    // Here following_ is not set, so in a bound grid currentChanged() takes the recordset along to
    // the record.
    setCurrentCell(r, qMax(0, col()));
    return true;
}

QString DataGrid::cellText(int r, int c) const
{
    return model() ? model()->index(r, c).data().toString() : QString();
}

QString DataGrid::columnCaption(int c) const
{
    return model() ? model()->headerData(c, Qt::Horizontal).toString() : QString();
}

void DataGrid::setColumnCaption(int c, const QString& caption)
{
    if (model())
        model()->setHeaderData(c, Qt::Horizontal, caption);
}

void DataGrid::setColumnWidthTwips(int c, int twips)
{
    setColumnWidth(c, ui::twipsToPixels(twips));
}

int DataGrid::columnWidthTwips(int c) const
{
    return ui::pixelsToTwips(columnWidth(c));
}

int32_t DataGrid::ApproxCount() const
{
    if (arrayModel_)
        return int32_t(arrayModel_->array().size());  // the add-new row is no row yet
    if (recordsetModel_ && recordsetModel_->recordset())
        return int32_t(recordsetModel_->recordset()->fullRecordCount());
    return model() ? model()->rowCount() : 0;
}

int32_t DataGrid::ColumnsCount() const
{
    return model() ? model()->columnCount() : 0;
}

void DataGrid::setCol(int32_t sarake)
{
    // A column out of range is ignored; with no current row the cell in row 0 becomes current.
    if (model() && sarake >= 0 && sarake < model()->columnCount())
        setCurrentCell(qMax(0, row()), sarake);
}

void DataGrid::setBookmarkRow(int32_t rivi)
{
    if (recordsetModel_) {
        if (const auto mark = recordsetModel_->bookmarkOfRow(rivi))
            setBookmark(*mark);
        return;
    }
    setBookmark(rivi);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The view's index changed, but the grid's current cell is still the same row of all the rows.
    if (windowMoving_)
        return;
    int lastRow = previous.isValid() ? previous.row() : -1;
    int lastCol = previous.isValid() ? previous.column() : -1;
    const int nowRow = current.isValid() ? current.row() + firstShownRow() : -1;
    const int nowCol = current.isValid() ? current.column() : -1;
    // `previous` counts from the window's top, which may have moved since, so the stored cell
    // tells what was current. If row 102 was current and the window now starts at 110, choosing
    // its first row reports 102 as the last row.
    if (window_) {
        lastRow = std::exchange(currentRow_, nowRow);
        lastCol = std::exchange(currentCol_, nowCol);
    }
    // A move along the same row leaves the recordset alone. This comes before the signal, so that
    // receivers of rowColChange find the recordset on the new record.
    if (recordsetModel_ && !following_ && nowRow >= 0 && nowRow != lastRow) {
        if (const auto mark = recordsetModel_->bookmarkOfRow(nowRow))
            recordsetModel_->recordset()->setBookmark(*mark);
    }
    if (nowRow != lastRow || nowCol != lastCol)
        emit rowColChange(lastRow, lastCol);
}

}  // namespace zelvo::grid
