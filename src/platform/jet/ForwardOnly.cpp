#include "platform/jet/ForwardOnly.h"

#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/QueryColumns.h"

#include <sqlite3.h>

namespace zelvo::jet {

ForwardOnlyRecordset::ForwardOnlyRecordset(Database* db, const QString& name, SqliteStatement statement,
                                           const QList<int>& columnTypes)
    : Recordset(db, name), statement_(std::move(statement))
{
    fields_ = describeQueryColumns(*db, statement_, 0, QString(), columnTypes);
    QList<int> columns;
    for (int i = 0; i < fields_.size(); ++i)
        columns << i;
    setLiveColumns(std::move(columns));
    Row row;
    if (fetchAfter(row))
        standOn(std::move(row));
    else
        setEmpty();
}

ForwardOnlyRecordset::~ForwardOnlyRecordset() { close(); }

RecordsetType ForwardOnlyRecordset::type() const { return RecordsetType::ForwardOnly; }

qint64 ForwardOnlyRecordset::recordCount()
{
    if (!checkOpen())
        return -1;
    return reached_;
}

qint64 ForwardOnlyRecordset::fullRecordCount()
{
    if (!checkOpen())
        return -1;
    if (done_)
        return reached_ + qint64(pending_.size());
    if (!countedRows_)
        countedRows_ = countQueryRows(*database(), statement_);
    if (countedRows_)
        return *countedRows_;
    // The count query does not prepare: the rest is read and kept to count it.
    releaseStatements();
    return reached_ + qint64(pending_.size());
}

bool ForwardOnlyRecordset::step()
{
    if (done_ || !statement_.isPrepared())
        return false;
    const int rc = statement_.step();
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (live_ == &statement_) {
        // A record that stood on the statement's row goes with it when the step failed: none is
        // current then, rather than one without its values.
        if (rc != SQLITE_DONE)
            setUndefined();
        live_ = nullptr;
    }
    statement_.reset();
    if (rc != SQLITE_DONE)
        failFromSqlite(database()->handle(), rc);
    return false;
}

bool ForwardOnlyRecordset::fetchAfter(Row& row)
{
    row = Row{reached_, {}};
    if (!pending_.empty()) {
        live_ = nullptr;
        row.values = std::move(pending_.front());
        pending_.pop_front();
        ++reached_;
        return true;
    }
    if (!step())
        return false;
    live_ = &statement_;
    ++reached_;
    return true;
}

bool ForwardOnlyRecordset::fetchFirst(Row& row)
{
    // Only the first row, while it is the current one: nothing before it has been let go.
    if (reached_ == 1 && hasCurrentRecord()) {
        row = current_;
        return true;
    }
    return fail(OperationNotSupported);
}

bool ForwardOnlyRecordset::fetchLast(Row&) { return fail(OperationNotSupported); }

bool ForwardOnlyRecordset::fetchBefore(Row&) { return fail(OperationNotSupported); }

bool ForwardOnlyRecordset::fetchByRowid(qint64, Row&) { return fail(OperationNotSupported); }

void ForwardOnlyRecordset::releaseStatements()
{
    // A write may change what the statement would still give: the rows not reached are taken now,
    // while the tables are as the query saw them.
    materializeCurrent();
    while (step()) {
        QVariantList values;
        for (int i = 0; i < statement_.columnCount(); ++i)
            values << statement_.column(i);
        pending_.push_back(std::move(values));
    }
}

void ForwardOnlyRecordset::finalizeStatements()
{
    materializeCurrent();
    recycleStatement(statement_);
    done_ = true;
}

}  // namespace zelvo::jet
