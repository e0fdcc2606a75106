#pragma once
// A forward-only recordset: the rows of one read-only query read once, in order, straight from the
// statement, none of them kept, for a caller that walks the rows a single time. It moves only
// forward (moveFirst only while it stands on the first row; moving back or to the last row and
// bookmarks are 3251) and writes nothing.

#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"

#include <deque>

namespace zelvo::jet {

class ForwardOnlyRecordset final : public Recordset {
public:
    // Takes a prepared read-only statement; `columnTypes` as for a dynaset.
    ForwardOnlyRecordset(Database* db, const QString& name, SqliteStatement statement,
                         const QList<int>& columnTypes = {});
    ~ForwardOnlyRecordset() override;

    RecordsetType type() const override;
    // The records reached so far.
    qint64 recordCount() override;
    // All the records, by a count query while the statement has not been read to its end.
    qint64 fullRecordCount() override;

private:
    bool fetchFirst(Row& row) override;
    bool fetchLast(Row& row) override;
    bool fetchAfter(Row& row) override;
    bool fetchBefore(Row& row) override;
    bool fetchByRowid(qint64 rowid, Row& row) override;
    void releaseStatements() override;
    void finalizeStatements() override;

    // The statement's next row, left standing in it; false at its end.
    bool step();

    SqliteStatement statement_;
    bool done_ = false;
    qint64 reached_ = 0;  // rows reached, the current one included
    // Rows taken from the statement before a write, not reached yet.
    std::deque<QVariantList> pending_;
    std::optional<qint64> countedRows_;
};

}  // namespace zelvo::jet
