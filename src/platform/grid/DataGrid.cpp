#include "platform/grid/DataGrid.h"

#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace zelvo::grid {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), CellEditing(static_cast<QAbstractItemView&>(*this))
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->setDefaultSectionSize(18);
}

DataGrid::~DataGrid() = default;

void DataGrid::attach(QAbstractItemModel* model)
{
    QAbstractItemModel* old = this->model();
    setModel(model);
    if (old && old != model)
        old->deleteLater();
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return mayEdit(index) && QTableView::edit(index, trigger, event);
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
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
    attach(recordsetModel_);
    followRecordset();
}

jet::Recordset* DataGrid::recordset() const
{
    return recordsetModel_ ? recordsetModel_->recordset() : nullptr;
}

void DataGrid::bindArray(GridArray& array, int columns)
{
    recordsetModel_ = nullptr;
    rowsModel_ = nullptr;
    arrayModel_ = new ArrayModel(array, columns, this);
    connect(arrayModel_, &ArrayModel::cellCommitted, this, [this](int, int column) { emit afterColUpdate(column); });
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
    const int r = row();
    const int c = col();
    Update();
    arrayModel_->reload();
    if (arrayModel_->rowCount() > 0)
        setCurrentIndex(arrayModel_->index(qBound(0, r, arrayModel_->rowCount() - 1), qMax(0, c)));
}

bool DataGrid::Update()
{
    QLineEdit* editor = cellEditor();
    if (!editor)
        return false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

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
    arrayModel_ = nullptr;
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
    following_ = true;
    setCurrentIndex(model()->index(r, qMax(0, col())));
    following_ = false;
}

int DataGrid::row() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int DataGrid::col() const
{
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
    setCurrentIndex(model()->index(r, qMax(0, col())));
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
    if (model() && sarake >= 0 && sarake < model()->columnCount())
        setCurrentIndex(model()->index(qMax(0, row()), sarake));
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
    if (recordsetModel_ && !following_ && current.isValid() && current.row() != previous.row()) {
        if (const auto mark = recordsetModel_->bookmarkOfRow(current.row()))
            recordsetModel_->recordset()->setBookmark(*mark);
    }
    if (current.row() != previous.row() || current.column() != previous.column())
        emit rowColChange(previous.isValid() ? previous.row() : -1, previous.isValid() ? previous.column() : -1);
}

}  // namespace zelvo::grid
