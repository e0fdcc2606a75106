#pragma once
// A dynaset: the rows of one read-only query, fetched as the recordset moves through them.
// When the query selects plain fields of one table, the rows carry that table's rowids and the
// dynaset is updatable: its records are re-read when the table has been written, and AddNew, Edit
// and Delete write the table.

#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"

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
    // One more row from the statement; false at its end. `keyOnly`: of a row with a rowid only
    // that, its values read from the table when the row is reached.
    bool fetchMore(bool keyOnly = false);
    // Runs the statement again from its start and passes over the rows kept; false on a failure
    // or when the statement ends before them.
    bool restartPastKeptRows();
    // A scan that goes on where the statement stands, after the rows kept: one run of the query.
    bool scanOnward(const QList<int>& fields, RowSink& sink);
    // Steps the statement to its end, handing each row's fields to the sink; the last step's code.
    int scanRows(SqliteStatement& scan, const QList<int>& fields, RowSink& sink) const;
    // Whether the row is still there, read again when its table has been written since.
    bool usable(qsizetype position);
    bool takeRow(qsizetype position, Row& row);
    // Reads the values of the row at the position again from the base table; false when the
    // record is no longer there (or on a failure).
    bool reread(qsizetype position);
    // The statement's text with its bound values in place; empty when it has none.
    QString expandedText() const;
    // The statement's column of a field.
    int columnOf(int field) const { return field + (withRowid_ ? 1 : 0); }

    SqliteStatement statement_;
    SqliteStatement reread_;  // one row of the base table by its rowid, prepared when first needed
    bool withRowid_ = false;
    bool allFromBase_ = false;  // every column a field of the base table: a row can be read by its rowid
    bool done_ = false;
    // A scan stepped the statement past the rows kept: the next row is reached by running it
    // again and passing over those.
    bool scannedAhead_ = false;
    QList<Row> rows_;
    QList<bool> deleted_;
    QList<quint64> stamps_;  // the data stamp when each row was read
    qsizetype position_ = -1;
    // The statement's rows as counted while it has not been read to its end.
    std::optional<qint64> countedRows_;
};

}  // namespace zelvo::jet
