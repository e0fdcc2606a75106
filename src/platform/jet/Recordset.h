#pragma once
// Recordsets: table-type ones that walk a table in the order of its current index and Seek on it,
// and dynasets over the rows of a query (updatable when they select from one table).
//
// DAO's rules: a recordset stands on a current record, before the first (BOF) or after the last
// (EOF); both in an empty one. Reading a field without a current record is 3021; setting one
// outside AddNew/Edit, and Update or CancelUpdate without them, is 3020. After AddNew and Update
// the current record is the one that was current before AddNew; moving cancels a pending edit.

#include "platform/jet/JetError.h"
#include "platform/jet/Schema.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::jet {

class Database;
class RowSink;
class SqliteStatement;
enum class RecordsetType;

enum class EditMode { None, Edit, AddNew };

// The records of a recordset's query counted and fields of them summed: money exactly as
// Currency, other numbers as double (a field without a value in any record sums to Null).
struct FieldTotals {
    qint64 records = 0;
    QVariantList sums;
};

// A recordset's field: its definition and, for a query's column, where its values come from.
struct RecordsetField {
    FieldDef def;
    QString sourceTable;  // stored spelling; empty for a computed column
    QString sourceField;
    int baseField = -1;   // position in the updatable table's definition, -1 when computed
    // A computed column whose expression has no one type (IIf of a text and a number): each value
    // is read as its storage holds it.
    bool byValue = false;
};

class Recordset {
public:
    virtual ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    virtual RecordsetType type() const = 0;
    QString name() const { return name_; }  // the table name or the SQL text
    bool isOpen() const { return db_ != nullptr; }
    void close();

    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool hasCurrentRecord() const { return state_ == State::OnRecord; }
    // Table-type: the table's record count. Dynaset: the records reached so far (all after moveLast).
    virtual qint64 recordCount() = 0;
    // The number of all the records, without moving the recordset or reading them: a dynaset not
    // read to its end counts its query's rows with a count query, one read to its end gives
    // recordCount() (what it gives after moveLast).
    virtual qint64 fullRecordCount() { return recordCount(); }
    // The records of the query counted and the given fields summed by SQLite over the query, with
    // neither the recordset nor its rows read; nothing when the recordset cannot do that.
    virtual std::optional<FieldTotals> fieldTotals(const QList<int>& fields);
    // Reads the given fields of every record of the query, in the recordset's order, by a
    // statement of its own (the recordset does not move); false when it cannot (error recorded).
    virtual bool scanFields(const QList<int>& fields, RowSink& sink);
    // The same with each record's values handed over as a list.
    bool scanFields(const QList<int>& fields, const std::function<void(const QVariantList& values)>& row);

    int fieldCount() const { return int(fields_.size()); }
    const RecordsetField& field(int i) const { return fields_[i]; }
    int fieldIndex(const QString& name) const;  // -1 (and 3265) when missing
    std::optional<QVariant> value(int i);
    std::optional<QVariant> value(const QString& fieldName);
    bool setValue(int i, const QVariant& value);
    bool setValue(const QString& fieldName, const QVariant& value);

    bool updatable() const { return !baseTable_.isEmpty(); }
    EditMode editMode() const { return editMode_; }
    bool addNew();
    // Gives the record being added its autonumber instead of the next one (a record made again
    // with the identity that other rows point to); the autonumber field refuses setValue.
    bool setAutoNumber(qint64 value);
    bool edit();
    bool update();
    bool cancelUpdate();
    bool deleteRecord();

    // The current record's bookmark, and the record last added or changed.
    std::optional<qint64> bookmark() const;
    bool setBookmark(qint64 bookmark);
    std::optional<qint64> lastModified() const { return lastModified_; }

    // Table-type only (3251 on a dynaset).
    virtual QString index() const { return QString(); }
    virtual bool setIndex(const QString& indexName);
    // Seeks with "=", "<", "<=", ">" or ">=" and up to as many key parts as the index has fields,
    // each converted to its field's type; "=", ">=", ">" find the first qualifying record in index
    // order, "<" and "<=" the last. Found: true and noMatch() false.
    virtual bool seek(const QString& comparison, const QVariantList& key);
    bool noMatch() const { return noMatch_; }

protected:
    enum class State { Bof, Eof, OnRecord, Deleted, Undefined };
    struct Row {
        qint64 rowid = 0;
        QVariantList values;  // storage form, one per field
    };

    Recordset(Database* db, QString name);
    // Clears the error record; false (3420) when the recordset was closed.
    bool checkOpen() const
    {
        clearError();
        return db_ || failClosed();
    }
    Database* database() const { return db_; }
    // Hands a statement back to the database, which keeps it for the next query of the same text.
    void recycleStatement(SqliteStatement& statement);

    // Navigation of the subclass; each returns whether it found a row (into `row`).
    virtual bool fetchFirst(Row& row) = 0;
    virtual bool fetchLast(Row& row) = 0;
    virtual bool fetchAfter(Row& row) = 0;   // after the current (or deleted) record
    virtual bool fetchBefore(Row& row) = 0;
    virtual bool fetchByRowid(qint64 rowid, Row& row) = 0;
    // The record after the current one taken straight from a statement that stands on the current
    // record, as a walk forward goes on: Moved (now current), AtEnd (none after it, or a failure
    // recorded), or NoWalk when no statement stands there and fetchAfter must find it.
    enum class WalkStep { Moved, AtEnd, NoWalk };
    virtual WalkStep walkForward() { return WalkStep::NoWalk; }
    // The database is about to be written: let go of open statements.
    virtual void releaseStatements() = 0;
    // The database closes: statements go for good.
    virtual void finalizeStatements() = 0;
    // A record was added; a dynaset takes it among its rows.
    virtual void recordAdded(const Row&) {}
    // The live statement does not read field i and the program asks for it: a recordset whose
    // statements read only some fields reads it from now on.
    virtual void fieldWanted(int /*i*/) {}
    // The current record read whole by its rowid, for a live statement that does not read every
    // field; false when it is not there.
    virtual bool readCurrentRow(Row& /*row*/) { return false; }
    virtual void recordDeleted(qint64 /*rowid*/) {}

    // The current record's stored value, from the live statement or from `current_`.
    QVariant currentStored(int i) const;
    // The same as the program sees it, in the form value() returns (never empty).
    std::optional<QVariant> currentValue(int i) const;
    // Copies a current record that lives in a statement into `current_`; the statement is let go.
    void materializeCurrent();

    void cancelEdit() { editMode_ = EditMode::None; }
    void standOn(Row&& row);
    // First or last record, or empty.
    bool moveToEnd(bool last);
    void setBof();
    void setEof();
    void setEmpty();
    void setUndefined();
    bool refreshIfStale();

    QList<RecordsetField> fields_;
    QString baseTable_;       // the table written by AddNew/Edit/Delete; empty when read-only
    bool noMatch_ = false;
    State state_ = State::Bof;
    Row current_;
    // A statement stepped onto the current record: while it stands there the values are read from
    // it, and `current_` holds only the rowid.
    SqliteStatement* live_ = nullptr;
    // A walk stepped the live statement onto the current record without reading its rowid, which
    // is the statement's first column: currentRowid() reads it there until the record is copied out.
    bool rowidInLive_ = false;
    qint64 currentRowid() const;
    // Each field's column in the live statement, -1 for a field it does not read (the fields are
    // known by then).
    void setLiveColumns(QList<int> columns);
    QList<int> liveColumns_;
    bool liveReadsAll_ = true;

private:
    friend class Database;
    void detachFromDatabase();
    static bool failClosed();
    // Stands on the row a move found, or past the end it went towards; false on a failure.
    bool arrive(bool found, Row&& row, bool towardsEnd);
    // value() by the full rules: open, field, edit buffer, a record written since it was read.
    [[gnu::noinline]] std::optional<QVariant> checkedValue(int i);
    bool insertBuffer();
    // Binds the changed fields of the edit buffer in their order from position 1; their number.
    int bindChangedFields(SqliteStatement& statement) const;
    bool updateBuffer();
    bool checkRequiredFields();
    qint64 nextAutoNumber();
    // The prepared write statement of a kind ('I' insert, 'U' update, 'D' delete, 'A' the next
    // autonumber) and of the fields it writes; its SQL is built only the first time.
    template <typename SqlBuilder>
    SqliteStatement& writeStatement(char kind, SqlBuilder&& sql);

    // What value() reads of a field straight from the live statement: its column (-1 when the
    // statement does not read it or the field is read by the value it holds) and its type, kept
    // side by side so that the common read looks at one small entry.
    struct DirectRead {
        int column = -1;
        DataType type = DataType::Text;
    };
    std::vector<DirectRead> directReads_;

    Database* db_ = nullptr;
    QString name_;
    quint64 rowStamp_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    EditMode editMode_ = EditMode::None;
    QVariantList buffer_;
    QList<bool> changed_;
    std::optional<qint64> lastModified_;
    // The autonumber after this recordset's own last insert, while nothing else has written since.
    qint64 autoNumberAfterInsert_ = 0;
    std::optional<quint64> autoNumberStamp_;
    // The record being added was given its autonumber.
    bool autoNumberGiven_ = false;
    std::map<std::string, std::unique_ptr<SqliteStatement>> writeStatements_;
    std::string writeKey_;  // the key being looked up, its memory kept
    SqliteStatement* lastWrite_ = nullptr;
    std::string lastWriteKey_;
};

}  // namespace zelvo::jet
