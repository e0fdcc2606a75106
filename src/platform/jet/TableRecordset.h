#pragma once
// A table-type recordset: the rows of one table in the order of its current index (the rowid
// when there is none), reached by key ranges. Each move asks SQLite for the next row after the
// current key, and a forward or backward walk keeps one statement stepping, so that a table of
// any size opens at once and rows written by SQL or by other recordsets are seen.

#include "platform/jet/Recordset.h"

#include <map>
#include <tuple>
#include <memory>

namespace zelvo::jet {

class TableRecordset final : public Recordset {
public:
    // The stored table definition is copied; the recordset stands on its first record.
    TableRecordset(Database* db, const TableSchema& table);
    ~TableRecordset() override;

    RecordsetType type() const override;
    qint64 recordCount() override;
    QString index() const override;
    bool setIndex(const QString& indexName) override;
    bool seek(const QString& comparison, const QVariantList& key) override;

private:
    struct OrderTerm {
        QString column;   // quoted
        int field = -1;   // position among the fields; -1 for the rowid
        bool descending = false;
    };

    bool fetchFirst(Row& row) override;
    bool fetchLast(Row& row) override;
    bool fetchAfter(Row& row) override;
    bool fetchBefore(Row& row) override;
    bool fetchByRowid(qint64 rowid, Row& row) override;
    WalkStep walkForward() override;
    void releaseStatements() override;
    void finalizeStatements() override;
    void fieldWanted(int i) override;
    bool readCurrentRow(Row& row) override;

    void setOrder(int indexNo);
    // The walk and Seek statements read the rowid and only the fields asked for so far (the keys of
    // the current order always): a walk that reads three fields of a wide table steps three
    // columns. A field more is read by statements made from then on.
    void readFields(const QList<int>& fields);
    // Every field of a row by its rowid, the walk left as it stands.
    bool readRow(qint64 rowid, Row& row);
    QString selectSql(const QString& where, bool backwards) const;
    QString orderSql(bool backwards) const;
    // The current record's values of the deciding order terms.
    QVariantList currentKey();
    // Rows after (or before) the key in the current order, NULL keys in their place (first).
    QString neighbourCondition(const QVariantList& key, bool after) const;
    SqliteStatement& statement(const QString& sql);
    // Steps a statement and takes its row as a live current row; false at its end or on failure.
    bool stepInto(SqliteStatement& st, Row& row, SqliteStatement*& cursor);
    // A statement stepped past its last row (rc) or failing: it stops being the current record's
    // and the cursor that stepped it; the failure is recorded.
    void walkEnded(SqliteStatement& st, int rc, SqliteStatement*& cursor);
    void letGo(SqliteStatement* st);

    TableSchema table_;
    int indexNo_ = -1;
    QList<OrderTerm> order_;
    int decidingTerms_ = 1;    // the leading terms of order_ that tell any two rows apart
    QList<bool> reads_;        // by field: whether the walk and Seek statements read it
    QString columnsSql_;       // their columns
    QString allColumnsSql_;    // the rowid and every field
    std::map<QString, std::unique_ptr<SqliteStatement>> statements_;
    // The order terms of each index used (-1: none), and the statement of each Seek form by
    // index, comparison and key parts: a slot that turns to another index for one look-up and
    // back builds neither again.
    std::map<int, QList<OrderTerm>> orders_;
    std::map<std::tuple<int, QString, int>, SqliteStatement*> seekStatements_;
    SqliteStatement* forward_ = nullptr;   // stepping forward from the current record
    SqliteStatement* backward_ = nullptr;  // stepping backward from the current record
    // The statement that gave the current record: it stays busy after an edit copied the record
    // out of it, until it is reset when the record moves on or a write comes.
    SqliteStatement* stepped_ = nullptr;
    quint64 cursorStamp_ = 0;
    qint64 countCache_ = -1;
    quint64 countStamp_ = 0;
};

}  // namespace zelvo::jet
