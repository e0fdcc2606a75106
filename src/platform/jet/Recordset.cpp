/*
 * Carries what all recordsets share: the position, the reading of the current record, the edit
 * buffer and the writing of it. Derived classes supply the fetches; a fetched row becomes current
 * through standOn. The current values lie either in current_ or, while live_ is set, in the
 * statement standing on the row, and materializeCurrent moves them from the second to the first.
 * addNew or edit fills the buffer, setValue changes it and marks the field, and update writes the
 * marked fields. The database's data stamp, noted with each record, tells whether it must be read
 * again before use.
 */
#include "platform/jet/Recordset.h"

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"
#include "platform/jet/StatementColumn.h"

#include <sqlite3.h>

namespace zelvo::jet {

namespace {
constexpr int FieldCannotBeUpdated = 3164;
constexpr int FieldCannotBeNull = 3314;
}  // namespace

// Finds or makes the statement for one kind of write. For 'I' and 'U' the key also holds a digit
// for each field, as the SQL depends on which fields changed: an update of the first and third of
// three fields has the key "U101", a delete just "D". The builder runs only when the key is new.
template <typename SqlBuilder>
SqliteStatement& Recordset::writeStatement(char kind, SqlBuilder&& sql)
{
    const bool byFields = kind == 'I' || kind == 'U';
    std::string& key = writeKey_;
    key.assign(1 + (byFields ? changed_.size() : 0), '0');
    key[0] = kind;
    if (byFields)
        for (qsizetype i = 0; i < changed_.size(); ++i)
            key[1 + i] = changed_.at(i) ? '1' : '0';
    // A run of the same write (AddNew after AddNew) takes the statement it used last.
    if (lastWrite_ && key == lastWriteKey_)
        return *lastWrite_;
    // The map holds its statements by pointer, so lastWrite_ stays valid while the map grows;
    // detachFromDatabase clears both together.
    auto& slot = writeStatements_[key];
    if (!slot) {
        slot = std::make_unique<SqliteStatement>();
        db_->prepareEngineStatement(*slot, sql());
    }
    lastWrite_ = slot.get();
    lastWriteKey_ = key;
    return *slot;
}

Recordset::Recordset(Database* db, QString name) : db_(db), name_(std::move(name))
{
    db_->attach(this);
}

// The overrides of a derived class can no longer be reached from here, so a class with statements
// of its own closes in its own destructor, as ForwardOnlyRecordset does. This call then finds db_
// null and does nothing.
Recordset::~Recordset() { close(); }

void Recordset::close()
{
    if (!db_)
        return;
    db_->detach(this);
    detachFromDatabase();
}

void Recordset::detachFromDatabase()
{
    // The statements go first, while db_ is still set: recycleStatement hands them to the database
    // only then, and finalizes them otherwise.
    finalizeStatements();
    for (auto& [key, statement] : writeStatements_)
        recycleStatement(*statement);
    writeStatements_.clear();
    lastWrite_ = nullptr;
    db_ = nullptr;
}

void Recordset::recycleStatement(SqliteStatement& statement)
{
    if (db_)
        db_->recycle(std::move(statement));
    else
        statement.finalize();
}

bool Recordset::failClosed() { return fail(ObjectClosed); }

// While rowidInLive_ holds, the rowid is column 0 of the live statement and the one in current_ is
// not up to date.
qint64 Recordset::currentRowid() const { return rowidInLive_ ? live_->columnInt64(0) : current_.rowid; }

// Does not touch live_: the fetch that gave the row has already decided whether its values are in
// the row or still in the statement.
void Recordset::standOn(Row&& row)
{
    current_ = std::move(row);
    rowidInLive_ = false;
    state_ = State::OnRecord;
    bof_ = eof_ = false;
    rowStamp_ = db_->dataStamp();
}

void Recordset::setBof() { state_ = State::Bof; bof_ = true; eof_ = false; }
void Recordset::setEof() { state_ = State::Eof; eof_ = true; bof_ = false; }
// With both flags set, moveNext and movePrevious each fail with NoCurrentRecord.
void Recordset::setEmpty() { state_ = State::Eof; bof_ = eof_ = true; }
// The flags stay as they were; the moves by one record test the state as well and refuse.
void Recordset::setUndefined() { state_ = State::Undefined; }

// True when there is a current record to use. It is read again by its rowid only when the data
// stamp has moved on since it was read; a recordset without a base table keeps what it has.
bool Recordset::refreshIfStale()
{
    if (state_ != State::OnRecord || rowStamp_ == db_->dataStamp() || baseTable_.isEmpty())
        return state_ == State::OnRecord;
    Row fresh;
    if (fetchByRowid(currentRowid(), fresh)) {
        current_ = std::move(fresh);
        rowStamp_ = db_->dataStamp();
    } else {
        // No row came back, so the record counts as deleted, and callers answer RecordDeleted
        // rather than NoCurrentRecord.
        state_ = State::Deleted;
    }
    return state_ == State::OnRecord;
}

// Ends a move by one record. Running past either end is a success that leaves the recordset at Bof
// or Eof; only a fetch that recorded an error makes the move fail.
bool Recordset::arrive(bool found, Row&& row, bool towardsEnd)
{
    if (found) {
        standOn(std::move(row));
        return true;
    }
    // A fetch returns false both at the end and on failure, and only the error record tells them
    // apart, so it must have been clear before the fetch.
    if (lastError().number != NoError)
        return false;
    towardsEnd ? setEof() : setBof();
    return true;
}

bool Recordset::moveFirst() { return moveToEnd(false); }

bool Recordset::moveLast() { return moveToEnd(true); }

bool Recordset::moveToEnd(bool last)
{
    if (!checkOpen())
        return false;
    // Moving drops an unfinished AddNew or Edit without writing it.
    editMode_ = EditMode::None;
    Row row;
    if (last ? fetchLast(row) : fetchFirst(row)) {
        standOn(std::move(row));
        return true;
    }
    // Unlike a step past the end, finding no first or last record is a failure: the recordset is
    // empty and the caller gets NoCurrentRecord.
    if (lastError().number == NoError) {
        setEmpty();
        fail(NoCurrentRecord);
    }
    return false;
}

bool Recordset::moveNext()
{
    if (!checkOpen())
        return false;
    editMode_ = EditMode::None;
    // From the last record a move succeeds and reaches Eof; the one after that fails here.
    if (eof_ || state_ == State::Undefined)
        return fail(NoCurrentRecord);
    if (state_ == State::OnRecord) {
        switch (walkForward()) {
        case WalkStep::Moved:
            // A walked step does not pass through standOn here, so the stamp is noted here; with
            // the old one the next read could take the record for stale.
            rowStamp_ = db_->dataStamp();
            return true;
        case WalkStep::AtEnd:
            return arrive(false, Row(), true);
        case WalkStep::NoWalk:
            break;
        }
    }
    Row row;
    // From Bof the next record is the first. A deleted record still has its place, so fetchAfter
    // goes on from there.
    const bool found = state_ == State::Bof ? fetchFirst(row) : fetchAfter(row);
    return arrive(found, std::move(row), true);
}

bool Recordset::movePrevious()
{
    if (!checkOpen())
        return false;
    editMode_ = EditMode::None;
    if (bof_ || state_ == State::Undefined)
        return fail(NoCurrentRecord);
    Row row;
    const bool found = state_ == State::Eof ? fetchLast(row) : fetchBefore(row);
    return arrive(found, std::move(row), false);
}

// The first match wins when two columns share a name. A miss returns -1 with the name added to the
// error text.
int Recordset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (sameName(fields_[i].def.name, name))
            return i;
    fail(ItemNotFound, errorText(ItemNotFound) + QStringLiteral(" (%1)").arg(name));
    return -1;
}

// The cast to unsigned turns a negative index into a very large one, so a single comparison
// rejects both ends of the range; checkedValue then reports the error.
std::optional<QVariant> Recordset::value(int i)
{
    // The common case on its own, without a frame: a current record read from the statement standing
    // on it, unwritten since.
    if (live_ && db_ && state_ == State::OnRecord && editMode_ == EditMode::None
        && size_t(unsigned(i)) < directReads_.size() && rowStamp_ == db_->dataStamp()) {
        const DirectRead read = directReads_[size_t(i)];
        // A negative column marks a field that cannot be read directly, and it takes the longer
        // way.
        if (read.column >= 0) {
            clearError();
            return fromStatement(*live_, read.column, read.type);
        }
    }
    return checkedValue(i);
}

std::optional<QVariant> Recordset::checkedValue(int i)
{
    if (!checkOpen())
        return std::nullopt;
    if (i < 0 || i >= fields_.size())
        return fail(ItemNotFound), std::nullopt;
    // During an edit the buffer answers, so a caller reads back what it has set before it is
    // written, and a stale stamp does not disturb the edit.
    if (editMode_ != EditMode::None)
        return fields_.at(i).byValue ? fromStorageByValue(buffer_.at(i)) : fromStorage(fields_.at(i).def.type, buffer_.at(i));
    if (!refreshIfStale())
        return fail(state_ == State::Deleted ? RecordDeleted : NoCurrentRecord), std::nullopt;
    if (live_ && liveColumns_.at(i) < 0) {
        // The statement does not read this field. The record is taken over whole and the statement
        // let go, so currentValue finds the field in current_.
        fieldWanted(i);
        materializeCurrent();
    }
    return currentValue(i);
}

// Takes one entry for each field: its column in the live statement, or -1 when the statement does
// not read it. With 1, -1, 2 the second field is missing and liveReadsAll_ is false. The fields
// must be described before this call, as the direct reads take their count and types from them.
void Recordset::setLiveColumns(QList<int> columns)
{
    liveColumns_ = std::move(columns);
    liveReadsAll_ = !liveColumns_.contains(-1);
    directReads_.assign(size_t(fields_.size()), DirectRead{});
    for (qsizetype i = 0; i < fields_.size(); ++i)
        if (!fields_[i].byValue)
            directReads_[size_t(i)] = DirectRead{liveColumns_.at(i), fields_[i].def.type};
}

QVariant Recordset::currentStored(int i) const
{
    if (live_ && state_ == State::OnRecord && liveColumns_.at(i) >= 0)
        return live_->column(liveColumns_.at(i));
    return current_.values.value(i);
}

std::optional<QVariant> Recordset::currentValue(int i) const
{
    if (fields_[i].byValue)
        return fromStorageByValue(currentStored(i));
    if (live_ && state_ == State::OnRecord && liveColumns_.at(i) >= 0)
        return fromStatement(*live_, liveColumns_.at(i), fields_[i].def.type);
    return fromStorage(fields_[i].def.type, current_.values.value(i));
}

// Takes the current record out of the live statement, so that the statement can move on or be let
// go without losing it. Does nothing when no statement is live.
void Recordset::materializeCurrent()
{
    if (!live_)
        return;
    // The rowid is copied before the flag is cleared; the other way round, currentRowid would
    // return the old one from current_.
    current_.rowid = currentRowid();
    rowidInLive_ = false;
    if (state_ == State::OnRecord || state_ == State::Deleted) {
        Row whole;
        // A statement that reads only some of the fields cannot give the whole record, so it is
        // read separately; should that fail, what the statement has is kept.
        if (!liveReadsAll_ && readCurrentRow(whole)) {
            current_.values = std::move(whole.values);
        } else {
            // Every field from the statement; one it does not read is Null (a record deleted since).
            current_.values.clear();
            current_.values.reserve(fields_.size());
            for (int i = 0; i < fields_.size(); ++i)
                current_.values << (liveColumns_.at(i) >= 0 ? live_->column(liveColumns_.at(i)) : QVariant());
        }
    }
    live_ = nullptr;
}

std::optional<QVariant> Recordset::value(const QString& fieldName)
{
    if (!checkOpen())
        return std::nullopt;
    const int i = fieldIndex(fieldName);
    return i < 0 ? std::nullopt : value(i);
}

bool Recordset::setValue(int i, const QVariant& value)
{
    if (!checkOpen())
        return false;
    if (i < 0 || i >= fields_.size())
        return fail(ItemNotFound);
    if (editMode_ == EditMode::None)
        return fail(UpdateWithoutEdit);
    const RecordsetField& f = fields_[i];
    // A column outside the base table has nowhere to be written, and an autonumber is set through
    // setAutoNumber alone.
    if (f.baseField < 0 || f.def.autoIncrement())
        return fail(FieldCannotBeUpdated, QStringLiteral("Kenttää '%1' ei voi päivittää.").arg(f.def.name));
    // The value is converted at once, so one that does not fit the field fails here rather than in
    // update, and the buffer keeps what it had.
    auto stored = toStorage(f.def, value);
    if (!stored)
        return false;
    buffer_[i] = std::move(*stored);
    // Marked even when the new value equals the old one, so the field is written either way.
    changed_[i] = true;
    return true;
}

// Replaces the number that addNew proposed, which is why it works only during an AddNew. The given
// number also makes insertBuffer forget the next number it would otherwise remember.
bool Recordset::setAutoNumber(qint64 value)
{
    if (!checkOpen())
        return false;
    if (editMode_ != EditMode::AddNew)
        return fail(UpdateWithoutEdit);
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].baseField >= 0 && fields_[i].def.autoIncrement()) {
            buffer_[i] = value;
            changed_[i] = true;
            autoNumberGiven_ = true;
            return true;
        }
    }
    return fail(FieldCannotBeUpdated, QStringLiteral("Taulussa ei ole laskurikenttää."));
}

bool Recordset::setValue(const QString& fieldName, const QVariant& value)
{
    if (!checkOpen())
        return false;
    const int i = fieldIndex(fieldName);
    return i >= 0 && setValue(i, value);
}

bool Recordset::addNew()
{
    if (!checkOpen())
        return false;
    if (!updatable() || db_->isReadOnly())
        return fail(DatabaseReadOnly);
    // The lists of the last edit are emptied in place, their memory kept.
    if (buffer_.size() != fields_.size())
        buffer_ = QVariantList(fields_.size());
    for (QVariant& v : buffer_)
        if (v.isValid())
            v.clear();
    changed_.fill(false, fields_.size());
    autoNumberGiven_ = false;
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_.at(i).def.autoIncrement()) {
            // The number is taken now, so the caller can read it before update, and marked as
            // changed so that the record is stored under that very number.
            buffer_[i] = nextAutoNumber();
            changed_[i] = true;
        }
    }
    editMode_ = EditMode::AddNew;
    return true;
}

bool Recordset::edit()
{
    if (!checkOpen())
        return false;
    if (!updatable() || db_->isReadOnly())
        return fail(DatabaseReadOnly);
    editMode_ = EditMode::None;
    if (!refreshIfStale())
        return fail(state_ == State::Deleted ? RecordDeleted : NoCurrentRecord);
    // The buffer needs a value for every field, also those still in the statement.
    materializeCurrent();
    buffer_ = current_.values;
    changed_.fill(false, fields_.size());
    editMode_ = EditMode::Edit;
    return true;
}

bool Recordset::update()
{
    if (!checkOpen())
        return false;
    if (editMode_ == EditMode::None)
        return fail(UpdateWithoutEdit);
    if (!checkRequiredFields())
        return false;
    const bool written = editMode_ == EditMode::AddNew ? insertBuffer() : updateBuffer();
    // A failed write leaves the edit open, with its buffer, so the caller can correct a value and
    // call update again or give up with cancelUpdate.
    if (written)
        editMode_ = EditMode::None;
    return written;
}

bool Recordset::cancelUpdate()
{
    if (!checkOpen())
        return false;
    if (editMode_ == EditMode::None)
        return fail(UpdateWithoutEdit);
    editMode_ = EditMode::None;
    return true;
}

bool Recordset::deleteRecord()
{
    if (!checkOpen())
        return false;
    if (!updatable() || db_->isReadOnly())
        return fail(DatabaseReadOnly);
    editMode_ = EditMode::None;
    if (!refreshIfStale())
        return fail(state_ == State::Deleted ? RecordDeleted : NoCurrentRecord);
    // Each write stands between beforeWrite and afterWrite, and the result is tested only after
    // both have run, so a failed write closes the pair too.
    db_->beforeWrite();
    SqliteStatement& st = writeStatement('D', [&] { return QStringLiteral("DELETE FROM %1 WHERE _rowid_=?1").arg(quoteName(baseTable_)); });
    st.bind(1, currentRowid());
    const int rc = st.step();
    st.reset();
    db_->afterWrite();
    if (rc != SQLITE_DONE)
        return failFromSqlite(db_->handle(), rc);
    // Only the state changes: the rowid stays readable, for recordDeleted and for a move onwards
    // from the deleted record's place.
    state_ = State::Deleted;
    recordDeleted(currentRowid());
    return true;
}

// The bookmark is the rowid itself, so it stays usable after the recordset has moved elsewhere.
std::optional<qint64> Recordset::bookmark() const
{
    clearError();
    if (state_ != State::OnRecord)
        return fail(NoCurrentRecord), std::nullopt;
    return currentRowid();
}

bool Recordset::setBookmark(qint64 bookmark)
{
    if (!checkOpen())
        return false;
    editMode_ = EditMode::None;
    // Back to the record it stands on, unchanged since it was read: nothing to read again, and
    // a walk from it goes on as it would.
    if (state_ == State::OnRecord && currentRowid() == bookmark && rowStamp_ == db_->dataStamp())
        return true;
    Row row;
    // A fetch that finds nothing and records no error means that the record is gone.
    if (!fetchByRowid(bookmark, row))
        return lastError().number != NoError ? false : fail(RecordDeleted);
    standOn(std::move(row));
    return true;
}

bool Recordset::setIndex(const QString&) { return fail(OperationNotSupported); }

bool Recordset::seek(const QString&, const QVariantList&) { return fail(OperationNotSupported); }

std::optional<FieldTotals> Recordset::fieldTotals(const QList<int>&) { return std::nullopt; }

bool Recordset::scanFields(const QList<int>&, RowSink&)
{
    return fail(OperationNotSupported);
}

namespace {

// Gathers each record's values into a list and hands it over.
class ValueLists final : public VariantSink {
public:
    explicit ValueLists(const std::function<void(const QVariantList&)>& row) : row_(row) {}

    void startRow() override { values_.clear(); }
    // The same list is filled for each record, so a receiver that keeps the values must copy them.
    void endRow() override { row_(values_); }

protected:
    void take(QVariant&& v) override { values_.append(std::move(v)); }

private:
    const std::function<void(const QVariantList&)>& row_;
    QVariantList values_;
};

}  // namespace

bool Recordset::scanFields(const QList<int>& fields, const std::function<void(const QVariantList&)>& row)
{
    ValueLists lists(row);
    return scanFields(fields, lists);
}

// Checks the buffer against the table's definition before anything is written, so that a missing
// value gets its own error number. A field the recordset does not hold counts as Null.
bool Recordset::checkRequiredFields()
{
    const TableSchema* table = db_->table(baseTable_);
    if (!table)
        return fail(ItemNotFound);
    const auto valueOfBaseField = [&](int baseField) -> const QVariant* {
        // A table's recordset holds its fields in their order.
        if (baseField >= 0 && baseField < fields_.size() && fields_[baseField].baseField == baseField)
            return &buffer_[baseField];
        // In a query the columns may come in another order: one showing base fields 2 and 0 finds
        // field 0 at position 1.
        for (int i = 0; i < fields_.size(); ++i)
            if (fields_[i].baseField == baseField)
                return &buffer_[i];
        return nullptr;
    };
    for (const IndexDef& index : table->indexes) {
        if (!index.primary)
            continue;
        for (const IndexField& key : index.fields) {
            const int baseField = table->fieldIndex(key.name);
            const QVariant* v = valueOfBaseField(baseField);
            // The autonumber gets its value as the record is written.
            if (baseField >= 0 && baseField != table->rowidField() && (!v || v->isNull()))
                return fail(IndexNullValue);
        }
    }
    for (int f = 0; f < table->fields.size(); ++f) {
        if (!table->fields[f].required)
            continue;
        const QVariant* v = valueOfBaseField(f);
        if (!v || v->isNull())
            return fail(FieldCannotBeNull, QStringLiteral("Kenttä '%1' ei voi olla tyhjä (Null).").arg(table->fields[f].name));
    }
    return true;
}

qint64 Recordset::nextAutoNumber()
{
    // After an insert through this recordset the next number is known and is used while the data
    // stamp stays the same; an empty stamp never matches.
    if (autoNumberStamp_ == db_->dataStamp())
        return autoNumberAfterInsert_;
    // The higher of the last number SQLite has given and the highest rowid present, plus one: 12
    // and 9 give 13, so the numbers of deleted records are not used again. Each part falls back to
    // 0, as max would be Null if either were; an empty table starts at 1.
    SqliteStatement& st = writeStatement('A', [&] {
        return QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name=?1),0),"
                              "coalesce((SELECT max(_rowid_) FROM %1),0))+1").arg(quoteName(baseTable_));
    });
    st.bind(1, baseTable_);
    const qint64 next = st.step() == SQLITE_ROW ? st.columnInt64(0) : 1;
    st.reset();
    return next;
}

// Binds in field order, the order in which insertBuffer and updateBuffer number their marks; all
// three must skip the same fields. The count returned tells updateBuffer where the rowid goes.
int Recordset::bindChangedFields(SqliteStatement& statement) const
{
    int position = 0;
    for (int i = 0; i < fields_.size(); ++i)
        if (changed_[i])
            statement.bind(++position, buffer_[i]);
    return position;
}

bool Recordset::insertBuffer()
{
    db_->beforeWrite();
    SqliteStatement& st = writeStatement('I', [&] {
        QStringList columns;
        QStringList marks;
        for (int i = 0; i < fields_.size(); ++i) {
            if (!changed_[i])
                continue;
            columns << quoteName(fields_[i].sourceField);
            marks << QStringLiteral("?%1").arg(marks.size() + 1);
        }
        // With no field set there is no column list to write, and SQLite needs this other form for
        // a record of defaults alone.
        return columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(baseTable_))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteName(baseTable_), columns.join(u','), marks.join(u','));
    });
    if (!st.isPrepared())
        return failFromSqlite(db_->handle(), sqlite3_errcode(db_->handle()));
    bindChangedFields(st);
    const int rc = st.step();
    st.rewind();
    db_->afterWrite();
    if (rc != SQLITE_DONE)
        return failFromSqlite(db_->handle(), rc);
    // The current record stays where it was; the new one is reached through its rowid in
    // lastModified_.
    lastModified_ = sqlite3_last_insert_rowid(db_->handle());
    autoNumberAfterInsert_ = *lastModified_ + 1;
    // A given autonumber may lie below the table's highest: the next one is looked up again.
    if (autoNumberGiven_)
        autoNumberStamp_.reset();
    else
        autoNumberStamp_ = db_->dataStamp();
    Row added;
    added.rowid = *lastModified_;
    added.values = buffer_;
    recordAdded(added);
    return true;
}

bool Recordset::updateBuffer()
{
    // Set before the check for changes, so an update that changes nothing still names the record
    // and succeeds without a write.
    lastModified_ = currentRowid();
    if (!changed_.contains(true))
        return true;
    // A table's record read since the last write holds what is stored: once written, it holds the
    // edit buffer. Any other record is read again.
    const bool bufferIsTheRow = type() == RecordsetType::Table && rowStamp_ == db_->dataStamp();
    // The comparison of stamps above has to come before the write, which may move the stamp.
    db_->beforeWrite();
    SqliteStatement& st = writeStatement('U', [&] {
        QStringList assignments;
        for (int i = 0; i < fields_.size(); ++i)
            if (changed_[i])
                assignments << QStringLiteral("%1=?%2").arg(quoteName(fields_[i].sourceField)).arg(assignments.size() + 1);
        // With two changed fields the marks are ?1 and ?2 and the rowid is ?3, which matches the
        // bind below.
        return QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_=?%3")
            .arg(quoteName(baseTable_), assignments.join(u','))
            .arg(assignments.size() + 1);
    });
    if (!st.isPrepared())
        return failFromSqlite(db_->handle(), sqlite3_errcode(db_->handle()));
    st.bind(bindChangedFields(st) + 1, currentRowid());
    const int rc = st.step();
    st.rewind();
    db_->afterWrite();
    if (rc != SQLITE_DONE)
        return failFromSqlite(db_->handle(), rc);
    // An UPDATE that finds no row is no error to SQLite; a count of zero shows that the record has
    // been deleted meanwhile.
    if (sqlite3_changes(db_->handle()) == 0)
        return fail(RecordDeleted);
    if (bufferIsTheRow) {
        Row written;
        written.rowid = currentRowid();
        written.values = buffer_;
        // Standing on the written values saves a read and notes the stamp as it is after the
        // write, so the next read does not fetch the record again.
        standOn(std::move(written));
        return true;
    }
    Row fresh;
    if (fetchByRowid(currentRowid(), fresh))
        standOn(std::move(fresh));
    return true;
}

}  // namespace zelvo::jet
