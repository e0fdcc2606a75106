#include "platform/jet/Dynaset.h"

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/QueryColumns.h"
#include "platform/jet/RowSink.h"

#include <algorithm>
#include <cstdlib>

#include <sqlite3.h>

namespace zelvo::jet {

namespace {

// A query of `expressions` over the rows of a select of so many columns, named c0, c1, … there.
QString queryOverRows(const QString& select, int columns, const QString& expressions)
{
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names << QStringLiteral("c%1").arg(i);
    return QStringLiteral("WITH q(%1) AS (%2) SELECT %3 FROM q").arg(names.join(u','), select, expressions);
}

// Rows read again by their rowids in one statement.
constexpr int RowsReadTogether = 64;
// The rows whose values are kept when they can be read again.
constexpr qsizetype RowsHeld = 1024;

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
    for (qsizetype p = 0; p < keys_.size(); ++p) {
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
    const qsizetype position = keys_.size();
    keys_ << (withRowid_ ? statement_.columnInt64(0) : position);
    deleted_.push_back(false);
    if (!keyOnly || !allFromBase_) {
        QVariantList values;
        values.reserve(statement_.columnCount());
        for (int i = withRowid_ ? 1 : 0; i < statement_.columnCount(); ++i)
            values << statement_.column(i);
        makeRoom(1);
        hold(position, std::move(values));
    }
    return true;
}

void Dynaset::takeAllKeys()
{
    if (takeRemainingKeysOnly())
        return;
    while (fetchMore(true)) {
    }
}

bool Dynaset::takeRemainingKeysOnly()
{
    if (done_ || !withRowid_ || !allFromBase_ || !statement_.isPrepared())
        return false;
    // The query of its first column alone: SQLite reads no values of the rows for it, and walks
    // an index alone where one holds the order.
    SqliteStatement keys;
    const QString sql = queryOverRows(unorderedSelectsOf(statement_.text()).constLast(), statement_.columnCount(),
                                      QStringLiteral("c0"));
    if (!prepareOverQuery(*database(), keys, sql, statement_)) {
        clearError();
        return false;
    }
    // Its rows come in the query's order, but rows of equal sort keys may come otherwise: the
    // rows reached so far must come first and as they were reached, for the rest to be the rows
    // not reached yet. Else, or on a failure, the statement goes on as it stands.
    const qsizetype reached = keys_.size();
    for (qsizetype p = 0; p < reached; ++p)
        if (keys.step() != SQLITE_ROW || keys.columnInt64(0) != keys_[p])
            return false;
    int rc = SQLITE_ROW;
    while ((rc = keys.step()) == SQLITE_ROW)
        keys_ << keys.columnInt64(0);
    if (rc != SQLITE_DONE) {
        keys_.resize(reached);
        return false;
    }
    deleted_.resize(size_t(keys_.size()), false);
    done_ = true;
    scannedAhead_ = false;
    sqlite3_reset(statement_.handle());  // keeps the bound values, as at the statement's end
    return true;
}

void Dynaset::makeRoom(qsizetype rows)
{
    // Rows read by their rowids are read again when reached; the values of the others are all kept.
    if (allFromBase_ && held_.size() + rows > RowsHeld)
        held_.clear();
}

void Dynaset::hold(qsizetype position, QVariantList values)
{
    held_.insert(position, {std::move(values), database()->dataStamp()});
}

bool Dynaset::fresh(qsizetype position) const
{
    const auto found = held_.constFind(position);
    return found != held_.constEnd() && found->stamp == database()->dataStamp();
}

bool Dynaset::usable(qsizetype position, int step)
{
    if (deleted_[position])
        return false;
    // A row not read since the table was written is read again; a row of a query without rowids
    // keeps what the query gave.
    if (withRowid_ && !fresh(position) && !reread(position, step) && lastError().number == NoError)
        deleted_[position] = true;
    return !deleted_[position];
}

bool Dynaset::fetchFirst(Row& row)
{
    for (qsizetype p = 0;; ++p) {
        if (p >= keys_.size() && !fetchMore())
            return false;
        if (usable(p))
            return takeRow(p, row);
    }
}

bool Dynaset::fetchLast(Row& row)
{
    // The rows on the way are not needed: only their keys are taken.
    takeAllKeys();
    if (lastError().number != NoError)
        return false;
    for (qsizetype p = keys_.size() - 1; p >= 0; --p)
        if (usable(p, -1))
            return takeRow(p, row);
    return false;
}

bool Dynaset::fetchAfter(Row& row)
{
    for (qsizetype p = position_ + 1;; ++p) {
        if (p >= keys_.size() && !fetchMore()) {
            position_ = keys_.size();
            return false;
        }
        if (usable(p))
            return takeRow(p, row);
    }
}

bool Dynaset::fetchBefore(Row& row)
{
    for (qsizetype p = position_ - 1; p >= 0; --p)
        if (usable(p, -1))
            return takeRow(p, row);
    position_ = -1;
    return false;
}

bool Dynaset::takeRow(qsizetype position, Row& row)
{
    position_ = position;
    row.rowid = keys_[position];
    row.values = held_.value(position).values;
    return true;
}

qsizetype Dynaset::positionOf(qint64 key) const
{
    // Next to the row the recordset stands on or the last look-up, or else anywhere among them.
    for (qsizetype near : {position_, lastLookup_, lastLookup_ + 1})
        if (near >= 0 && near < keys_.size() && keys_[near] == key && !deleted_[near])
            return near;
    for (qsizetype p = 0; p < keys_.size(); ++p)
        if (keys_[p] == key && !deleted_[p])
            return p;
    return -1;
}

bool Dynaset::fetchByRowid(qint64 rowid, Row& row)
{
    const qsizetype p = positionOf(rowid);
    if (p < 0)
        return false;
    // Read again even when unwritten since: a bookmark's record is read as the table holds it.
    if (withRowid_ && !reread(p, 1))
        return false;
    return takeRow(p, row);
}

bool Dynaset::reread(qsizetype position, int step)
{
    // The row at the position and the stale rows after it, up to a statement's worth.
    QList<qsizetype> positions{position};
    for (qsizetype p = position + step; positions.size() < RowsReadTogether && p >= 0 && p < keys_.size()
                                        && std::abs(p - position) < 2 * RowsReadTogether;
         p += step)
        if (!deleted_[p] && !fresh(p))
            positions << p;
    SqliteStatement& st = reread_;
    if (!st.isPrepared()) {
        QStringList columns{QStringLiteral("_rowid_")};
        for (const RecordsetField& f : fields_)
            columns << (f.baseField >= 0 ? quoteName(f.sourceField) : QStringLiteral("NULL"));
        QStringList marks;
        for (int i = 1; i <= RowsReadTogether; ++i)
            marks << QStringLiteral("?%1").arg(i);
        if (database()->prepareEngineStatement(st, QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ IN (%3)")
                                                       .arg(columns.join(u','), quoteName(baseTable_), marks.join(u','))) != SQLITE_OK)
            return failFromSqlite(database()->handle(), sqlite3_errcode(database()->handle()));
    }
    for (int i = 0; i < RowsReadTogether; ++i) {
        if (i < positions.size())
            st.bind(i + 1, keys_[positions[i]]);
        else
            st.bind(i + 1, QVariant());
    }
    makeRoom(positions.size());
    QList<bool> found(positions.size(), false);
    int rc = SQLITE_ROW;
    while ((rc = st.step()) == SQLITE_ROW) {
        const qint64 rowid = st.columnInt64(0);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            if (found[i] || keys_[positions[i]] != rowid)
                continue;
            // Computed columns keep what the query gave.
            QVariantList values = held_.value(positions[i]).values;
            values.resize(fields_.size());
            for (int f = 0; f < fields_.size(); ++f)
                if (fields_[f].baseField >= 0)
                    values[f] = st.column(f + 1);
            hold(positions[i], std::move(values));
            found[i] = true;
        }
    }
    st.reset();
    if (rc != SQLITE_DONE)
        return failFromSqlite(database()->handle(), rc);
    // The rows read along whose records are no longer there.
    for (qsizetype i = 1; i < positions.size(); ++i)
        if (!found[i])
            deleted_[positions[i]] = true;
    return found[0];
}

std::optional<QList<qint64>> Dynaset::bookmarksAfter(std::optional<qint64> after, int count)
{
    if (!checkOpen())
        return std::nullopt;
    qsizetype p = -1;
    if (after && (p = positionOf(*after)) < 0)
        return std::nullopt;
    QList<qint64> bookmarks;
    bookmarks.reserve(std::clamp<qsizetype>(keys_.size() - p - 1, 0, count));
    // The rows not reached yet are reached by their keys only, their values read when shown.
    for (++p; bookmarks.size() < count; ++p) {
        if (p >= keys_.size() && !fetchMore(true))
            break;
        if (!deleted_[p])
            bookmarks << keys_[p];
    }
    lastLookup_ = p - 1;
    if (lastError().number != NoError)
        return std::nullopt;
    return bookmarks;
}

qint64 Dynaset::recordCount()
{
    if (!checkOpen())
        return -1;
    return qint64(std::count(deleted_.cbegin(), deleted_.cend(), false));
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
        takeAllKeys();
    }
    return recordCount();
}

std::optional<FieldTotals> Dynaset::fieldTotals(const QList<int>& fields)
{
    if (!checkOpen() || std::any_of(fields.begin(), fields.end(), [this](int f) { return f < 0 || f >= fieldCount(); }))
        return std::nullopt;
    QStringList aggregates{QStringLiteral("count(*)")};
    for (int f : fields)
        aggregates << QStringLiteral("jet_sum(c%1)").arg(columnOf(f));
    for (const QString& select : unorderedSelectsOf(statement_.text())) {
        SqliteStatement totals;
        const QString sql = queryOverRows(select, statement_.columnCount(), aggregates.join(u','));
        if (!prepareOverQuery(*database(), totals, sql, statement_) || totals.step() != SQLITE_ROW) {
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
    // Going on from the rows kept needs the values of them all; else the query runs again, which
    // finds the same rows while nothing has been written.
    if (!done_ && !scannedAhead_ && statement_.isPrepared() && held_.size() == keys_.size())
        return scanOnward(fields, sink);
    SqliteStatement scan;
    if (!prepareOverQuery(*database(), scan, statement_.text(), statement_))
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
    for (qsizetype p = 0; p < keys_.size(); ++p) {
        const QVariantList& kept = held_.value(p).values;
        sink.startRow();
        for (int f : fields)
            sink.putValue(fields_[f].byValue ? fromStorageByValue(kept.value(f)) : fromStorage(fields_[f].def.type, kept.value(f)));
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
    takeAllKeys();
}

void Dynaset::finalizeStatements()
{
    recycleStatement(statement_);
    recycleStatement(reread_);
    done_ = true;
}

void Dynaset::recordAdded(const Row& row)
{
    takeAllKeys();
    keys_ << row.rowid;
    deleted_.push_back(false);
    hold(keys_.size() - 1, row.values);
}

void Dynaset::recordDeleted(qint64 rowid)
{
    for (qsizetype p = 0; p < keys_.size(); ++p)
        if (keys_[p] == rowid)
            deleted_[p] = true;
}

}  // namespace zelvo::jet
