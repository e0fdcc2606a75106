#include "platform/jet/Dynaset.h"

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/QueryColumns.h"
#include "platform/jet/RowSink.h"

#include <algorithm>

#include <sqlite3.h>

namespace zelvo::jet {

namespace {

// The columns of a statement named c0, c1, … for a query over it.
QString numberedColumns(int columns)
{
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names << QStringLiteral("c%1").arg(i);
    return names.join(u',');
}

// The stamp of a row whose values have not been read: never the data stamp of the moment.
constexpr quint64 ValuesNotRead = ~quint64(0);

}  // namespace

Dynaset::Dynaset(Database* db, const QString& name, SqliteStatement statement, bool withRowid, const QString& baseTable,
                 const QList<int>& columnTypes)
    : Recordset(db, name), statement_(std::move(statement)), withRowid_(withRowid)
{
    describeColumns(withRowid ? baseTable : QString(), columnTypes);
    Row row;
    if (fetchFirst(row))
        standOn(std::move(row));
    else
        setEmpty();
}

Dynaset::~Dynaset() { close(); }

RecordsetType Dynaset::type() const { return RecordsetType::Dynaset; }

void Dynaset::describeColumns(const QString& baseTable, const QList<int>& columnTypes)
{
    fields_ = describeQueryColumns(*database(), statement_, withRowid_ ? 1 : 0, baseTable, columnTypes);
    const TableSchema* base = baseTable.isEmpty() ? nullptr : database()->table(baseTable);
    if (base)
        baseTable_ = base->name;
    allFromBase_ = base && std::all_of(fields_.cbegin(), fields_.cend(), [](const RecordsetField& f) { return f.baseField >= 0; });
}

bool Dynaset::restartPastKeptRows()
{
    scannedAhead_ = false;
    sqlite3_reset(statement_.handle());  // keeps the bound values
    for (qsizetype p = 0; p < rows_.size(); ++p) {
        const int rc = statement_.step();
        if (rc != SQLITE_ROW) {
            done_ = true;
            sqlite3_reset(statement_.handle());
            return rc == SQLITE_DONE || failFromSqlite(database()->handle(), rc);
        }
    }
    return true;
}

bool Dynaset::fetchMore(bool keyOnly)
{
    if (done_ || !statement_.isPrepared())
        return false;
    if (scannedAhead_ && (!restartPastKeptRows() || done_))
        return false;
    const int rc = statement_.step();
    if (rc != SQLITE_ROW) {
        done_ = true;
        // The bound values stay: totals and scans run the statement's text with them.
        sqlite3_reset(statement_.handle());
        if (rc != SQLITE_DONE)
            failFromSqlite(database()->handle(), rc);
        return false;
    }
    Row row;
    const int first = withRowid_ ? 1 : 0;
    row.rowid = withRowid_ ? statement_.columnInt64(0) : rows_.size();
    keyOnly = keyOnly && allFromBase_;
    if (!keyOnly)
        for (int i = first; i < statement_.columnCount(); ++i)
            row.values << statement_.column(i);
    rows_ << row;
    deleted_ << false;
    stamps_ << (keyOnly ? ValuesNotRead : database()->dataStamp());
    return true;
}

bool Dynaset::usable(qsizetype position)
{
    if (deleted_[position])
        return false;
    if (withRowid_ && stamps_[position] != database()->dataStamp()) {
        // The table has been written since this row was read: read it again.
        if (!reread(position) && lastError().number == NoError)
            deleted_[position] = true;
    }
    return !deleted_[position];
}

bool Dynaset::fetchFirst(Row& row)
{
    for (qsizetype p = 0;; ++p) {
        if (p >= rows_.size() && !fetchMore())
            return false;
        if (usable(p))
            return takeRow(p, row);
    }
}

bool Dynaset::fetchLast(Row& row)
{
    while (fetchMore()) {
    }
    if (lastError().number != NoError)
        return false;
    for (qsizetype p = rows_.size() - 1; p >= 0; --p)
        if (usable(p))
            return takeRow(p, row);
    return false;
}

bool Dynaset::fetchAfter(Row& row)
{
    for (qsizetype p = position_ + 1;; ++p) {
        if (p >= rows_.size() && !fetchMore()) {
            position_ = rows_.size();
            return false;
        }
        if (usable(p))
            return takeRow(p, row);
    }
}

bool Dynaset::fetchBefore(Row& row)
{
    for (qsizetype p = position_ - 1; p >= 0; --p)
        if (usable(p))
            return takeRow(p, row);
    position_ = -1;
    return false;
}

bool Dynaset::takeRow(qsizetype position, Row& row)
{
    position_ = position;
    row = rows_[position];
    return true;
}

bool Dynaset::fetchByRowid(qint64 rowid, Row& row)
{
    qsizetype p = position_ >= 0 && position_ < rows_.size() && rows_[position_].rowid == rowid ? position_ : -1;
    for (qsizetype i = 0; p < 0 && i < rows_.size(); ++i)
        if (rows_[i].rowid == rowid && !deleted_[i])
            p = i;
    if (p < 0)
        return false;
    if (withRowid_ && !reread(p))
        return false;
    position_ = p;
    row = rows_[p];
    return true;
}

bool Dynaset::reread(qsizetype p)
{
    SqliteStatement& st = reread_;
    if (!st.isPrepared()) {
        QStringList columns;
        for (const RecordsetField& f : fields_)
            columns << (f.baseField >= 0 ? quoteName(f.sourceField) : QStringLiteral("NULL"));
        if (database()->prepareEngineStatement(st, QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_=?1")
                                                       .arg(columns.join(u','), quoteName(baseTable_))) != SQLITE_OK)
            return failFromSqlite(database()->handle(), sqlite3_errcode(database()->handle()));
    }
    st.bind(1, rows_[p].rowid);
    const int rc = st.step();
    if (rc == SQLITE_ROW) {
        // Computed columns keep what the query gave.
        rows_[p].values.resize(fields_.size());
        for (int i = 0; i < fields_.size(); ++i)
            if (fields_[i].baseField >= 0)
                rows_[p].values[i] = st.column(i);
        stamps_[p] = database()->dataStamp();
    }
    st.reset();
    return rc == SQLITE_ROW || (rc != SQLITE_DONE && failFromSqlite(database()->handle(), rc));
}

qint64 Dynaset::recordCount()
{
    if (!checkOpen())
        return -1;
    return deleted_.count(false);
}

qint64 Dynaset::fullRecordCount()
{
    if (!checkOpen())
        return -1;
    // Until the statement has been read to its end nothing has been written (a write reads the
    // rest first), so its rows are all there and the count query finds the same rows.
    if (!done_) {
        if (!countedRows_)
            countedRows_ = countQueryRows(*database(), statement_);
        if (countedRows_)
            return *countedRows_;
        while (fetchMore()) {
        }
    }
    return deleted_.count(false);
}

QString Dynaset::expandedText() const
{
    char* text = statement_.isPrepared() ? sqlite3_expanded_sql(statement_.handle()) : nullptr;
    const QString expanded = text ? QString::fromUtf8(text) : QString();
    sqlite3_free(text);
    return expanded;
}

std::optional<FieldTotals> Dynaset::fieldTotals(const QList<int>& fields)
{
    if (!checkOpen() || std::any_of(fields.begin(), fields.end(), [this](int f) { return f < 0 || f >= fieldCount(); }))
        return std::nullopt;
    QStringList aggregates{QStringLiteral("count(*)")};
    for (int f : fields)
        aggregates << QStringLiteral("jet_sum(c%1)").arg(columnOf(f));
    for (const QString& select : unorderedSelectsOf(expandedText())) {
        SqliteStatement totals;
        const QString sql = QStringLiteral("WITH q(%1) AS (%2) SELECT %3 FROM q")
                                .arg(numberedColumns(statement_.columnCount()), select, aggregates.join(u','));
        if (!database()->prepareQuery(totals, sql) || totals.step() != SQLITE_ROW) {
            clearError();
            continue;
        }
        FieldTotals result;
        result.records = totals.columnInt64(0);
        for (int k = 0; k < fields.size(); ++k) {
            const QVariant sum = totals.column(k + 1);
            const DataType type = fields_[fields[k]].def.type;
            result.sums << (sum.isNull() ? QVariant() : type == DataType::Currency ? fromStorage(type, sum) : QVariant(sum.toDouble()));
        }
        // Nothing has been written while the statement is not read to its end: the same rows.
        if (!done_)
            countedRows_ = result.records;
        return result;
    }
    return std::nullopt;
}

bool Dynaset::scanFields(const QList<int>& fields, RowSink& sink)
{
    if (!checkOpen())
        return false;
    if (std::any_of(fields.begin(), fields.end(), [this](int f) { return f < 0 || f >= fieldCount(); }))
        return fail(ItemNotFound);
    if (!done_ && !scannedAhead_ && statement_.isPrepared())
        return scanOnward(fields, sink);
    SqliteStatement scan;
    if (!database()->prepareQuery(scan, expandedText()))
        return false;
    const int rc = scanRows(scan, fields, sink);
    return rc == SQLITE_DONE || failFromSqlite(database()->handle(), rc);
}

int Dynaset::scanRows(SqliteStatement& scan, const QList<int>& fields, RowSink& sink) const
{
    int rc = SQLITE_ROW;
    while ((rc = scan.step()) == SQLITE_ROW) {
        sink.startRow();
        for (int f : fields) {
            if (fields_[f].byValue)
                sink.putValue(fromStorageByValue(scan.column(columnOf(f))));
            else
                putStatementValue(scan, columnOf(f), fields_[f].def.type, sink);
        }
        sink.endRow();
    }
    return rc;
}

bool Dynaset::scanOnward(const QList<int>& fields, RowSink& sink)
{
    // Nothing has been written while the statement is not read to its end (a write reads the
    // rest first): the rows kept are as stored, and the statement goes on with the ones after them.
    for (const Row& kept : rows_) {
        sink.startRow();
        for (int f : fields)
            sink.putValue(fields_[f].byValue ? fromStorageByValue(kept.values.value(f)) : fromStorage(fields_[f].def.type, kept.values.value(f)));
        sink.endRow();
    }
    // While the scan steps the statement, the recordset reaches no further rows of its own.
    SqliteStatement scan = std::move(statement_);
    const int rc = scanRows(scan, fields, sink);
    statement_ = std::move(scan);
    scannedAhead_ = true;
    return rc == SQLITE_DONE || failFromSqlite(database()->handle(), rc);
}

void Dynaset::releaseStatements()
{
    // The rows not fetched yet are taken now, while the table is as the query saw it. The write
    // makes every row read before it stale, so a row with a rowid keeps only that: its values are
    // read from the table when it is reached, as those of the rows read earlier are.
    while (fetchMore(true)) {
    }
}

void Dynaset::finalizeStatements()
{
    recycleStatement(statement_);
    recycleStatement(reread_);
    done_ = true;
}

void Dynaset::recordAdded(const Row& row)
{
    while (fetchMore()) {
    }
    rows_ << row;
    deleted_ << false;
    stamps_ << database()->dataStamp();
}

void Dynaset::recordDeleted(qint64 rowid)
{
    for (qsizetype p = 0; p < rows_.size(); ++p)
        if (rows_[p].rowid == rowid)
            deleted_[p] = true;
}

}  // namespace zelvo::jet
