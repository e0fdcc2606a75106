/*
 * Shows a recordset's records as table rows with total rows placed among them. bind() and
 * addTotal() only note what is wanted and raise pending_; settle() then works out the totals,
 * opens the records' model and fixes the number of data rows. Reading a cell goes through
 * locate(), which tells total rows from data rows, and recordRow(), which applies the sort order.
 * Whatever changes the set or order of rows runs inside replaceRows(), so that views see the old
 * rows leave before the new ones arrive.
 */
#include "platform/grid/ListModel.h"

#include "platform/grid/CellFormat.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Currency.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QBrush>

#include <algorithm>

namespace zelvo::grid {

// The running sums of the total columns: money exactly, other numbers in double precision.
class ListModel::Sums {
public:
    explicit Sums(size_t columns) : money_(columns), other_(columns, 0.0), isMoney_(columns, false) {}
    // Currency values go to the exact sum and mark the column as money; other values go to the
    // double sum, and null or invalid ones are left out.
    void add(size_t k, const QVariant& value)
    {
        if (value.typeId() == qMetaTypeId<Currency>()) {
            money_[k] += value.value<Currency>();
            isMoney_[k] = true;
        } else if (value.isValid() && !value.isNull()) {
            other_[k] += gridNumber(value);
        }
    }
    QVariant total(size_t k, const QString& format) const
    {
        // The exact sum is given out only while the other numbers add up to zero. A column with
        // 10.00 as Currency and 2.5 as a plain number totals 12.5 through the double path.
        if (isMoney_[k] && other_[k] == 0)
            return QVariant::fromValue(money_[k]);
        return roundedTotal(money_[k].toDouble() + other_[k], format);
    }
    void clear()
    {
        // isMoney_ is kept, so a later group without any Currency value still totals as a money
        // zero.
        std::fill(money_.begin(), money_.end(), Currency());
        std::fill(other_.begin(), other_.end(), 0.0);
    }

private:
    std::vector<Currency> money_;
    std::vector<double> other_;
    std::vector<bool> isMoney_;
};

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

ListModel::~ListModel() = default;

void ListModel::replaceRows(const std::function<void()>& change)
{
    // emptied_ has to be raised between the begin and end calls: views ask for rowCount() when the
    // removal ends and must get 0. It stays raised while `change` runs, so no row is read from
    // half-changed members.
    if (const int rows = rowCount(); rows > 0) {
        beginRemoveRows({}, 0, rows - 1);
        emptied_ = true;
        endRemoveRows();
    }
    emptied_ = true;
    change();
    // Counted from the members, because rowCount() still answers 0 here.
    if (const int rows = dataRows_ + int(totals_.size()); rows > 0) {
        beginInsertRows({}, 0, rows - 1);
        emptied_ = false;
        endInsertRows();
    }
    emptied_ = false;
}

void ListModel::bind(jet::Recordset* recordset)
{
    QStringList headings{QString()};
    if (recordset)
        for (int i = 0; i < recordset->fieldCount(); ++i)
            headings << recordset->field(i).def.name;
    // headings_ holds renamed headings too, so a grid whose headings were changed counts as having
    // other columns, and its formats go.
    const bool sameColumns = headings == headings_;
    const int columnsBefore = columnCount();
    if (!sameColumns && columnsBefore > 0) {
        // The old columns leave before the rows are replaced and the new ones come after, and
        // headings_ changes between begin and end because columnCount() is read from it.
        beginRemoveColumns({}, 0, columnsBefore - 1);
        headings_.clear();
        endRemoveColumns();
    }
    replaceRows([&] {
        recordset_ = recordset;
        records_.reset();
        dataRows_ = 0;
        order_.clear();
        levels_.clear();
        totalColumns_.clear();
        totals_.clear();
        grandTotal_ = false;
        pending_ = recordset != nullptr;
    });
    if (!sameColumns) {
        formats_.clear();
        beginInsertColumns({}, 0, int(headings.size()) - 1);
        headings_ = headings;
        endInsertColumns();
    }
}

void ListModel::addTotal(int groupOn, int totalOn, const QString& format, const QColor& colour, const QString& caption)
{
    // A total asked for again as it stands changes no row: the rows worked out stay.
    bool changed = false;
    const Level asked{groupOn, colour, caption};
    auto same = [&asked](const Level& l) { return l.colour == asked.colour && l.caption == asked.caption; };
    if (groupOn < 0) {
        // Compared before grand_ is overwritten below; afterwards the difference could not be
        // seen.
        changed = !grandTotal_ || !same(grand_);
        grandTotal_ = true;
        grand_ = asked;
    } else {
        auto level = std::find_if(levels_.begin(), levels_.end(), [groupOn](const Level& l) { return l.groupOn == groupOn; });
        if (level == levels_.end()) {
            changed = true;
            // The order of adding is the nesting: a level added later is closed within the groups
            // of the earlier ones.
            levels_.push_back(asked);
        } else {
            changed = !same(*level);
            *level = asked;
        }
    }
    // Total columns are shared by all levels, so a column asked for under one grouping gets its
    // sum in the total rows of the others as well.
    const int k = totalColumnIndex(totalOn);
    if (k < 0) {
        changed = true;
        totalColumns_.push_back({totalOn, format});
    } else {
        changed = changed || totalColumns_[size_t(k)].format != format;
        totalColumns_[size_t(k)].format = format;
    }
    pending_ = pending_ || changed;
}

void ListModel::clearTotals()
{
    // The data rows stay and pending_ is left as it is, so clearing alone causes no new query.
    replaceRows([this] {
        levels_.clear();
        totalColumns_.clear();
        totals_.clear();
        grandTotal_ = false;
    });
}

int ListModel::totalColumnIndex(int col) const
{
    for (size_t k = 0; k < totalColumns_.size(); ++k)
        if (totalColumns_[k].col == col)
            return int(k);
    return -1;
}

QVariant ListModel::totalValue(const Sums& sums, int k) const
{
    return sums.total(size_t(k), totalColumns_[size_t(k)].format);
}

bool ListModel::computeGrandTotal()
{
    QList<int> fields;
    // A column without a field is clamped to a valid one, so that position k in the query's answer
    // stays total column k; its sum is then left out below. With 3 fields, column 7 asks for field
    // 2 and is skipped because 7 > 3.
    for (const TotalColumn& c : totalColumns_)
        fields << std::clamp(c.col - 1, 0, std::max(0, recordset_->fieldCount() - 1));
    const std::optional<jet::FieldTotals> found = recordset_->fieldTotals(fields);
    if (!found)
        return false;
    Sums sums(totalColumns_.size());
    for (int k = 0; k < int(totalColumns_.size()); ++k)
        if (totalColumns_[size_t(k)].col >= 1 && totalColumns_[size_t(k)].col <= recordset_->fieldCount())
            sums.add(size_t(k), found->sums.value(k));
    // The record count as dataBefore puts the row after all the data.
    TotalRow row{found->records, -1, QString(), {}};
    for (int k = 0; k < int(totalColumns_.size()); ++k)
        row.sums << totalValue(sums, k);
    totals_.push_back(std::move(row));
    return true;
}

bool ListModel::computeGroups()
{
    const int fieldCount = recordset_->fieldCount();
    auto fieldOf = [fieldCount](int col) { return col >= 1 && col <= fieldCount ? col - 1 : -1; };
    // Grouping fields come first, then the summed ones: the value of total column k stands at
    // `levels + k` in each scanned row.
    QList<int> fields;
    for (const Level& l : levels_)
        fields << std::max(0, fieldOf(l.groupOn));
    for (const TotalColumn& c : totalColumns_)
        fields << std::max(0, fieldOf(c.col));
    const size_t levels = levels_.size();
    const size_t columns = totalColumns_.size();
    std::vector<Sums> open(levels, Sums(columns));
    Sums grand(columns);
    QStringList previous;
    qint64 rows = 0;
    std::vector<TotalRow> found;
    // Closes the groups of the levels from the deepest up to `level`.
    auto close = [&](size_t level) {
        // Inner levels close first, so their totals stand above those of the outer levels.
        // `previous` still holds the texts of the group being closed, and `rows` the data rows up
        // to its end.
        for (size_t l = levels; l-- > level;) {
            TotalRow row{rows, levels_[l].groupOn, previous.value(qsizetype(l)), {}};
            for (int k = 0; k < int(columns); ++k)
                row.sums << totalValue(open[l], k);
            found.push_back(std::move(row));
            open[l].clear();
        }
    };
    QStringList texts;
    const bool scanned = recordset_->scanFields(fields, [&](const QVariantList& values) {
        texts.clear();
        // Groups are told apart by formatted text, so values that look the same under the column's
        // format share a group.
        for (size_t l = 0; l < levels; ++l)
            texts << (fieldOf(levels_[l].groupOn) < 0 ? QString() : formattedCell(values[qsizetype(l)], formats_.value(levels_[l].groupOn)));
        if (rows > 0) {
            // Finds the outermost level whose text changed; it and all deeper ones close. Going
            // from (North, A) to (South, A) gives 0, and both levels close although A stays the
            // same.
            size_t changed = 0;
            while (changed < levels && texts[qsizetype(changed)] == previous[qsizetype(changed)])
                ++changed;
            if (changed < levels)
                close(changed);
        }
        previous = texts;
        for (size_t k = 0; k < columns; ++k) {
            if (fieldOf(totalColumns_[k].col) < 0)
                continue;
            const QVariant& v = values[qsizetype(levels + k)];
            grand.add(k, v);
            // Each value is added to every open level at once, so an outer total never depends on
            // the inner ones.
            for (Sums& s : open)
                s.add(k, v);
        }
        ++rows;
    });
    if (!scanned)
        return false;
    // No further row comes to close the last groups, so they are closed here; without rows there
    // are none.
    if (rows > 0)
        close(0);
    if (grandTotal_) {
        TotalRow row{rows, -1, QString(), {}};
        for (int k = 0; k < int(columns); ++k)
            row.sums << totalValue(grand, k);
        found.push_back(std::move(row));
    }
    // Assigned only after a complete scan, so a failed one leaves totals_ untouched.
    totals_ = std::move(found);
    return true;
}

void ListModel::settle()
{
    if (!pending_ || !recordset_)
        return;
    replaceRows([this] {
        pending_ = false;
        totals_.clear();
        // The totals first: the aggregate counts the rows as well, so the records need no count of their own.
        if (!totalColumns_.empty()) {
            // Sub-totals rest on equal neighbours in the query's order, which a sorted list has
            // given up, so the scan is for unsorted rows with levels.
            const bool computed = levels_.empty() || !order_.empty() ? computeGrandTotal() : computeGroups();
            // If the aggregate fails and there are no sub-totals, the scan tries for the same
            // total; if that fails too, the records are shown without totals.
            if (!computed && !(levels_.empty() && computeGroups()))
                totals_.clear();
        }
        makeRecords();
        dataRows_ = records_->rowCount();
        // A total counted past the last row would leave a gap that locate() takes for data. With
        // 120 records counted but 118 rows in the model, the grand total moves from 120 to 118.
        for (TotalRow& row : totals_)
            row.dataBefore = std::min<qint64>(row.dataBefore, dataRows_);
    });
}

void ListModel::makeRecords()
{
    if (records_)
        return;
    records_ = std::make_unique<RecordsetModel>(recordset_);
    if (!writer_)
        return;
    // The records' model knows rows, the writer wants bookmarks. A row without a bookmark refuses
    // the edit.
    records_->setCellWriter([this](int recordRow, int field, const QVariant& value) {
        const std::optional<qint64> bookmark = records_->bookmarkOfRow(recordRow);
        return bookmark && writer_(*bookmark, field, value);
    });
}

void ListModel::setCellWriter(CellWriter writer)
{
    writer_ = std::move(writer);
    // The records' model takes the writer when it is made again.
    records_.reset();
    if (recordset_)
        makeRecords();
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // flags() makes sure of a writer, the records and a field column, so records_ is used below
    // without a check.
    if (!(flags(index) & Qt::ItemIsEditable) || role != Qt::EditRole)
        return false;
    const auto [total, dataRow] = locate(index.row());
    const int col = index.column();
    if (total >= 0 || !records_->setData(records_->index(recordRow(dataRow), col - 1), value, role))
        return false;
    const bool inTotals = totalColumnIndex(col) >= 0
                          || std::any_of(levels_.begin(), levels_.end(), [col](const Level& l) { return l.groupOn == col; });
    // The whole row is announced, so that the record's other columns are drawn again too.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    if (inTotals) {
        // Worked out once the edit is closed: the rows are replaced then.
        pending_ = true;
        QMetaObject::invokeMethod(this, &ListModel::settle, Qt::QueuedConnection);
    }
    return true;
}

void ListModel::sortByColumns(const QList<int>& columns)
{
    settle();
    if (!records_ || dataRows_ == 0)
        return;
    // Values are read once per record before sorting, as every comparison would otherwise read the
    // records again.
    struct Key {
        int record;
        QVariantList values;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(dataRows_));
    for (int r = 0; r < dataRows_; ++r) {
        // Starts from the present order, and the stable sort keeps ties in it: sorting by one
        // column and then by another leaves the first order within equal values of the second.
        Key key{recordRow(r), {}};
        for (int col : columns)
            key.values << recordValue(r, col);
        keys.push_back(std::move(key));
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        for (qsizetype i = 0; i < a.values.size(); ++i) {
            const QPartialOrdering order = QVariant::compare(a.values[i], b.values[i]);
            if (order == QPartialOrdering::Less)
                return true;
            if (order == QPartialOrdering::Greater)
                return false;
            // Values that QVariant cannot order are compared as text, ignoring case; a tie goes on
            // to the next column.
            if (order == QPartialOrdering::Unordered) {
                const int difference = a.values[i].toString().compare(b.values[i].toString(), Qt::CaseInsensitive);
                if (difference != 0)
                    return difference < 0;
            }
        }
        return false;
    });
    replaceRows([&] {
        order_.clear();
        for (const Key& key : keys)
            order_.push_back(key.record);
        levels_.clear();
        // The grand total keeps its place, since a sort does not change how many data rows stand
        // above it.
        std::erase_if(totals_, [](const TotalRow& row) { return row.groupOn >= 0; });
    });
}

std::pair<int, int> ListModel::locate(int row) const
{
    // Total row k stands at row dataBefore + k.
    int low = 0;
    // The search works because dataBefore never falls while k rises, so the positions strictly
    // increase. With dataBefore 3, 5, 5 the totals stand at rows 3, 6 and 7.
    int high = int(totals_.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        if (totals_[size_t(middle)].dataBefore + middle < row)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < int(totals_.size()) && totals_[size_t(low)].dataBefore + low == row)
        return {low, -1};
    // `low` is now the number of total rows above. In the same example row 4 has one above it and
    // shows data row 3.
    return {-1, row - low};
}

int ListModel::recordRow(int dataRow) const
{
    return order_.empty() ? dataRow : order_[size_t(dataRow)];
}

QVariant ListModel::recordValue(int dataRow, int col) const
{
    if (!records_ || col < 1 || dataRow < 0 || dataRow >= dataRows_)
        return QVariant();
    return records_->value(recordRow(dataRow), col - 1);
}

bool ListModel::isTotalRow(int row) const
{
    return row >= 0 && row < rowCount() && locate(row).first >= 0;
}

QVariant ListModel::value(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return QVariant();
    const auto [total, dataRow] = locate(row);
    if (total < 0)
        return recordValue(dataRow, col);
    const TotalRow& t = totals_[size_t(total)];
    const int captionCol = t.groupOn >= 0 ? t.groupOn : 1;
    // The caption wins over a sum in the same column; a grand total has its caption in column 1.
    if (col == captionCol) {
        // The result is used unchecked, so every sub-total row must have its level in levels_.
        // Code that removes a level has to remove its rows too, as sortByColumns() and
        // clearTotals() do.
        const Level& level = t.groupOn >= 0 ? *std::find_if(levels_.begin(), levels_.end(), [&t](const Level& l) {
            return l.groupOn == t.groupOn;
        })
                                            : grand_;
        return QString(level.caption).replace(QStringLiteral("%s"), t.groupText);
    }
    const int k = totalColumnIndex(col);
    return k >= 0 ? t.sums.value(k) : QVariant();
}

QString ListModel::text(int row, int col) const
{
    if (isTotalRow(row)) {
        const int k = totalColumnIndex(col);
        const QVariant v = value(row, col);
        // Sums take the format given with the total, not the column's own; a caption standing in a
        // summed column is text and is shown as it is.
        return k >= 0 && v.typeId() != QMetaType::QString ? formattedCell(v, totalColumns_[size_t(k)].format) : v.toString();
    }
    return formattedCell(value(row, col), formats_.value(col));
}

QString ListModel::heading(int col) const
{
    return headings_.value(col);
}

void ListModel::setHeading(int col, const QString& text)
{
    if (col < 0 || col >= headings_.size())
        return;
    headings_[col] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void ListModel::setFormat(int col, const QString& format)
{
    formats_[col] = format;
    if (rowCount() > 0)
        emit dataChanged(index(0, col), index(rowCount() - 1, col), {Qt::DisplayRole});
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || emptied_ ? 0 : dataRows_ + int(totals_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::EditRole:
        return value(index.row(), index.column());
    case Qt::BackgroundRole: {
        // Only total rows get a colour of their own; data rows are left to the view.
        const auto [total, dataRow] = locate(index.row());
        if (total < 0)
            return QVariant();
        const TotalRow& t = totals_[size_t(total)];
        if (t.groupOn < 0)
            return QBrush(grand_.colour);
        for (const Level& l : levels_)
            if (l.groupOn == t.groupOn)
                return QBrush(l.colour);
        return QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headings_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0 has no field behind it and total rows have no record, so neither can be edited.
    const bool editable = writer_ && records_ && index.column() >= 1 && locate(index.row()).first < 0;
    return editable ? shown | Qt::ItemIsEditable : shown;
}

}  // namespace zelvo::grid
