#pragma once
// A dynaset: the rows of one read-only query, fetched as the recordset moves through them.
// When the query selects plain fields of one table, the rows carry that table's rowids and the
// dynaset is updatable: its records are re-read when the table has been written, and AddNew, Edit
// and Delete write the table. Of such rows the dynaset keeps the rowids of every row reached but
// the values only of the rows lately reached; the others are read again, many in one statement.

#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"

#include <QHash>
#include <vector>

namespace zelvo::jet {

class Dynaset final : public Recordset {
public:
    // Takes a prepared read-only statement; `withRowid` when its first column is the base
    // table's rowid (then `baseTable` names the table). `columnTypes`: the type code of each
    // column (after the rowid) by its expression, 0 where the values decide; empty when unknown.
    Dynaset(Database* db, const QString& name, SqliteStatement statement, bool withRowid, const QString& baseTable,
            const QList<int>& columnTypes = {});
    ~Dynaset() override;

    RecordsetType type() const override;
    qint64 recordCount() override;
    qint64 fullRecordCount() override;
    std::optional<FieldTotals> fieldTotals(const QList<int>& fields) override;
    using Recordset::scanFields;
    bool scanFields(const QList<int>& fields, RowSink& sink) override;
    // The bookmarks of up to `count` records that follow the one with the bookmark `after` (from
    // the first record when none), in order, found without moving the dynaset or reading the
    // records' values; nothing when `after` is not among its records (or on a failure).
    std::optional<QList<qint64>> bookmarksAfter(std::optional<qint64> after, int count);

private:
    bool fetchFirst(Row& row) override;
    bool fetchLast(Row& row) override;
    bool fetchAfter(Row& row) override;
    bool fetchBefore(Row& row) override;
    bool fetchByRowid(qint64 rowid, Row& row) override;
    void releaseStatements() override;
    void finalizeStatements() override;
    void recordAdded(const Row& row) override;
    void recordDeleted(qint64 rowid) override;

    void describeColumns(const QString& baseTable, const QList<int>& columnTypes);
    // One more row from the statement; false at its end. `keyOnly`: of a row whose values can be
    // read again by its rowid only that, its values read from the table when the row is reached.
    bool fetchMore(bool keyOnly = false);
    // Takes the keys of every row not reached yet (their values too where they cannot be read
    // again by their rowids).
    void takeAllKeys();
    // The same by a query of the keys alone, for rows that are read again by their rowids; false
    // when that cannot be, nothing taken then.
    bool takeRemainingKeysOnly();
    // Runs the statement again from its start and passes over the rows kept; false on a failure
    // or when the statement ends before them.
    bool restartPastKeptRows();
    // A scan that goes on where the statement stands, after the rows kept: one run of the query.
    bool scanOnward(const QList<int>& fields, RowSink& sink);
    // Steps the statement to its end, handing each row's fields to the sink; the last step's code.
    int scanRows(SqliteStatement& scan, const QList<int>& fields, RowSink& sink) const;
    // Whether the row is still there, read again when its table has been written since; `step`
    // (+1 or -1) is the way the recordset moves, the rows read along with it.
    bool usable(qsizetype position, int step = 1);
    bool takeRow(qsizetype position, Row& row);
    // Whether the values held of the row are as the table holds them now.
    bool fresh(qsizetype position) const;
    // Keeps a row's values as read now.
    void hold(qsizetype position, QVariantList values);
    // Before the values of so many rows are kept: when the rows' values can be read again, only
    // those of the rows lately reached are kept, the others let go.
    void makeRoom(qsizetype rows);
    // Reads the values of the row at the position again from the base table, and in the same
    // statement those of the stale rows that follow it the way `step` goes; the rows no longer
    // there are marked deleted. False when the row at the position is gone (or on a failure).
    bool reread(qsizetype position, int step);
    // The position of a record's key among the rows reached; -1 when none (or deleted).
    qsizetype positionOf(qint64 key) const;
    // The statement's column of a field.
    int columnOf(int field) const { return field + (withRowid_ ? 1 : 0); }

    struct HeldRow {
        QVariantList values;  // storage form, one per field
        quint64 stamp = 0;    // the data stamp when they were read
    };

    SqliteStatement statement_;
    SqliteStatement reread_;  // rows of the base table by their rowids, prepared when first needed
    bool withRowid_ = false;
    bool allFromBase_ = false;  // every column a field of the base table: a row can be read by its rowid
    bool done_ = false;
    // A scan stepped the statement past the rows kept: the next row is reached by running it
    // again and passing over those.
    bool scannedAhead_ = false;
    // The rows reached: each one's key (the base table's rowid, or its place in a query without
    // one), whether it was deleted, and the values held of those whose values are kept.
    QList<qint64> keys_;
    std::vector<bool> deleted_;
    QHash<qsizetype, HeldRow> held_;
    qsizetype position_ = -1;
    // Where the last look-up of bookmarks ended, to go on from there.
    mutable qsizetype lastLookup_ = -1;
    // The statement's rows as counted while it has not been read to its end.
    std::optional<qint64> countedRows_;
};

}  // namespace zelvo::jet
