/*
 * Walks a table by stepping prepared SQLite statements built from the current order. setOrder()
 * fixes the order terms and has their columns read, selectSql() turns them into a query, and the
 * fetch functions step the statement that statement() keeps under its SQL text. live_ marks the
 * statement whose row still supplies the current record, so that record must be copied out or
 * dropped before the statement is reset. A walk goes on with its open statement only while
 * dataStamp() is unchanged; otherwise the neighbouring row is searched from the current key.
 */
#include "platform/jet/TableRecordset.h"

#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"

#include <sqlite3.h>

namespace zelvo::jet {

TableRecordset::TableRecordset(Database* db, const TableSchema& table) : Recordset(db, table.name), table_(table)
{
    // The rowid comes first, so field i is column i + 1 of allColumnsSql_.
    QStringList columns{QStringLiteral("_rowid_")};
    for (int i = 0; i < table_.fields.size(); ++i) {
        RecordsetField f;
        f.def = table_.fields[i];
        f.sourceTable = table_.name;
        f.sourceField = table_.fields[i].name;
        f.baseField = i;
        fields_ << f;
        columns << quoteName(table_.fields[i].name);
    }
    allColumnsSql_ = columns.join(u',');
    reads_ = QList<bool>(table_.fields.size(), false);
    readFields({});
    baseTable_ = table_.name;
    setOrder(-1);
    Row row;
    if (fetchFirst(row))
        standOn(std::move(row));
    else
        setEmpty();
}

// Closed here because the base class's destructor could no longer reach this class's overrides.
TableRecordset::~TableRecordset() { close(); }

RecordsetType TableRecordset::type() const { return RecordsetType::Table; }

void TableRecordset::setOrder(int indexNo)
{
    indexNo_ = indexNo;
    auto [known, added] = orders_.try_emplace(indexNo);
    if (added) {
        if (indexNo >= 0) {
            for (const IndexField& key : table_.indexes[indexNo].fields)
                known->second << OrderTerm{quoteName(key.name), table_.fieldIndex(key.name), key.descending};
        }
        known->second << OrderTerm{QStringLiteral("_rowid_"), -1, false};
    }
    order_ = known->second;
    // The terms up to the rowid, or to the field that holds it, decide the order: no two rows
    // share it.
    decidingTerms_ = 0;
    // An index on a name and then the rowid field gives the terms name, id, _rowid_, and the loop
    // stops after id with 2; an index on the name alone also gives 2, name and _rowid_.
    while (decidingTerms_ < order_.size()) {
        const int field = order_[decidingTerms_++].field;
        if (field < 0 || field == table_.rowidField())
            break;
    }
    QList<int> keys;
    for (const OrderTerm& t : order_)
        if (t.field >= 0)
            keys << t.field;
    // currentKey() takes the keys from the current record, so the walk must read them.
    readFields(keys);
}

void TableRecordset::readFields(const QList<int>& fields)
{
    bool more = columnsSql_.isEmpty();
    for (int f : fields)
        more = more || !reads_[f];
    if (!more)
        return;
    // The record stands on a statement of the old columns: it is read whole, and no statement of
    // the old columns goes on.
    releaseStatements();
    // This map is keyed without the column list and would go on giving statements that lack the
    // new field; statements_ is keyed by the whole SQL text and can stay.
    seekStatements_.clear();
    for (int f : fields)
        reads_[f] = true;
    QStringList columns{QStringLiteral("_rowid_")};
    // Gives each field's column in the walk statements, -1 when it is not read. With fields id
    // (the rowid), a and b and only b wanted, the columns are _rowid_,b and live is {0, -1, 1}.
    QList<int> live(table_.fields.size(), -1);
    // The field that holds the rowid is read from the rowid's own column.
    const int rowidField = table_.rowidField();
    for (int i = 0; i < table_.fields.size(); ++i) {
        if (i == rowidField) {
            live[i] = 0;
        } else if (reads_[i]) {
            live[i] = int(columns.size());
            columns << quoteName(table_.fields[i].name);
        }
    }
    columnsSql_ = columns.join(u',');
    setLiveColumns(std::move(live));
}

void TableRecordset::fieldWanted(int i) { readFields({i}); }

bool TableRecordset::readCurrentRow(Row& row) { return readRow(currentRowid(), row); }

// Walking backwards turns every term round: a DESC, _rowid_ becomes a, _rowid_ DESC.
QString TableRecordset::orderSql(bool backwards) const
{
    QStringList terms;
    for (const OrderTerm& t : order_)
        terms << t.column + ((t.descending != backwards) ? QStringLiteral(" DESC") : QString());
    return terms.join(u',');
}

QString TableRecordset::selectSql(const QString& where, bool backwards) const
{
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
        .arg(columnsSql_, quoteName(table_.name), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
             orderSql(backwards));
}

// Prepares an SQL text once and keeps it. A text that fails to prepare keeps its unprepared slot,
// so the result must pass isPrepared() before it is stepped.
SqliteStatement& TableRecordset::statement(const QString& sql)
{
    auto& slot = statements_[sql];
    if (!slot) {
        slot = std::make_unique<SqliteStatement>();
        if (database()->prepareEngineStatement(*slot, sql) != SQLITE_OK)
            failFromSqlite(database()->handle(), sqlite3_errcode(database()->handle()));
    }
    return *slot;
}

// Frees a kept statement for a new run. The current record is copied out before the reset, which
// takes the row away, and a cursor on the statement is dropped, since it would no longer stand on
// the record.
void TableRecordset::letGo(SqliteStatement* st)
{
    if (!st)
        return;
    if (live_ == st)
        materializeCurrent();
    if (forward_ == st)
        forward_ = nullptr;
    if (backward_ == st)
        backward_ = nullptr;
    st->reset();
}

bool TableRecordset::stepInto(SqliteStatement& st, Row& row, SqliteStatement*& cursor)
{
    if (!st.isPrepared())
        return false;
    const int rc = st.step();
    if (rc != SQLITE_ROW) {
        walkEnded(st, rc, cursor);
        return false;
    }
    row.rowid = st.columnInt64(0);
    row.values.clear();
    if (stepped_ && stepped_ != &st) {
        // The record we move away from needs its statement no longer.
        if (forward_ == stepped_)
            forward_ = nullptr;
        if (backward_ == stepped_)
            backward_ = nullptr;
        stepped_->reset();
    }
    live_ = stepped_ = &st;
    // Set after the clearing above, because cursor may be forward_ or backward_ itself and could
    // have just been emptied.
    cursor = &st;
    cursorStamp_ = database()->dataStamp();
    return true;
}

void TableRecordset::walkEnded(SqliteStatement& st, int rc, SqliteStatement*& cursor)
{
    if (live_ == &st) {
        // A record that stood on the statement's row goes with it when the step failed: none is
        // current then, rather than one without its values.
        if (rc != SQLITE_DONE)
            setUndefined();
        live_ = nullptr;
        rowidInLive_ = false;
    }
    if (rc != SQLITE_DONE)
        failFromSqlite(database()->handle(), rc);
    st.reset();
    cursor = nullptr;
}

// Steps the open statement with no key and no search. A changed dataStamp() gives NoWalk, because
// the statement may then stand among rows that have changed.
Recordset::WalkStep TableRecordset::walkForward()
{
    // The current record was stepped to by the forward walk, which stands on it still.
    if (!forward_ || live_ != forward_ || cursorStamp_ != database()->dataStamp())
        return WalkStep::NoWalk;
    const int rc = forward_->step();
    if (rc != SQLITE_ROW) {
        walkEnded(*forward_, rc, forward_);
        return WalkStep::AtEnd;
    }
    // The flag says that the rowid too has to come from the statement; current_.rowid is not
    // updated here.
    rowidInLive_ = true;
    current_.values.clear();
    return WalkStep::Moved;
}

void TableRecordset::releaseStatements()
{
    materializeCurrent();
    for (SqliteStatement* st : {forward_, backward_, stepped_})
        if (st)
            st->reset();
    forward_ = backward_ = stepped_ = nullptr;
}

void TableRecordset::finalizeStatements()
{
    releaseStatements();
    // These are bare pointers to the statements freed below.
    seekStatements_.clear();
    for (auto& [sql, statement] : statements_)
        recycleStatement(*statement);
    statements_.clear();
}

QVariantList TableRecordset::currentKey()
{
    QVariantList key;
    for (int i = 0; i < decidingTerms_; ++i) {
        const OrderTerm& t = order_[i];
        key << (t.field < 0 ? QVariant(currentRowid()) : currentStored(t.field));
    }
    return key;
}

QString TableRecordset::neighbourCondition(const QVariantList& key, bool after) const
{
    bool plain = true;  // every term ascending and every key value present: one row-value comparison
    for (int i = 0; i < decidingTerms_; ++i)
        plain = plain && !order_[i].descending && !key[i].isNull();
    if (plain && after && decidingTerms_ == 1)
        return order_[0].column + QStringLiteral(">?1");
    // A row-value comparison serves only the way forward: an ascending NULL comes before the key
    // and is rightly left out, whereas backwards it belongs to the result and would be lost. With
    // terms a, _rowid_ and key (5, 12) it gives (a,_rowid_)>(?1,?2), which takes in row 13 with a
    // = 5 and every row with a = 6.
    if (plain && after) {
        QStringList columns, marks;
        for (int i = 0; i < decidingTerms_; ++i) {
            columns << order_[i].column;
            marks << QStringLiteral("?%1").arg(i + 1);
        }
        return QStringLiteral("(%1)>(%2)").arg(columns.join(u','), marks.join(u','));
    }
    // Term by term: later in the order at term i, or equal there and later at the next one.
    // NULLs come first in an ascending term and last in a descending one.
    QString condition;
    // Built from the last term outwards. For a DESC, _rowid_ and the way forward, the rowid gives
    // _rowid_>?2, and a then gives ((a<?1 OR a IS NULL) OR (a IS ?1 AND _rowid_>?2)). IS is used
    // because = would not match a NULL key.
    for (int i = decidingTerms_ - 1; i >= 0; --i) {
        const OrderTerm& t = order_[i];
        const bool towardsLarger = after != t.descending;
        const QString mark = QStringLiteral("?%1").arg(i + 1);
        QString beyond;
        // Past a NULL key lie all values on the larger side and nothing on the smaller, where 0
        // makes the term false.
        if (key[i].isNull())
            beyond = towardsLarger ? t.column + QStringLiteral(" IS NOT NULL") : QStringLiteral("0");
        else if (towardsLarger)
            beyond = t.column + u'>' + mark;
        else
            beyond = QStringLiteral("(%1<%2 OR %1 IS NULL)").arg(t.column, mark);
        condition = condition.isEmpty()
            ? beyond
            : QStringLiteral("(%1 OR (%2 IS %3 AND %4))").arg(beyond, t.column, mark, condition);
    }
    return condition;
}

bool TableRecordset::fetchFirst(Row& row)
{
    SqliteStatement& st = statement(selectSql(QString(), false));
    // The statement may still stand midway in an earlier walk; the reset makes it begin again.
    letGo(&st);
    return stepInto(st, row, forward_);
}

bool TableRecordset::fetchLast(Row& row)
{
    SqliteStatement& st = statement(selectSql(QString(), true));
    letGo(&st);
    return stepInto(st, row, backward_);
}

bool TableRecordset::fetchAfter(Row& row)
{
    // A walk that stands on the current record went on in walkForward().
    const QVariantList key = currentKey();
    SqliteStatement& st = statement(selectSql(neighbourCondition(key, true), false));
    letGo(&st);
    if (!st.isPrepared())
        return false;
    st.bindAll(key);
    // The statement goes on as the forward walk, so the next moves need no search while the data
    // stays unchanged.
    return stepInto(st, row, forward_);
}

bool TableRecordset::fetchBefore(Row& row)
{
    if (backward_ && live_ == backward_ && cursorStamp_ == database()->dataStamp() && state_ == State::OnRecord)
        return stepInto(*backward_, row, backward_);
    const QVariantList key = currentKey();
    SqliteStatement& st = statement(selectSql(neighbourCondition(key, false), true));
    letGo(&st);
    if (!st.isPrepared())
        return false;
    st.bindAll(key);
    return stepInto(st, row, backward_);
}

bool TableRecordset::fetchByRowid(qint64 rowid, Row& row)
{
    // The row read here becomes the current one: the walk's statements no longer stand on it.
    releaseStatements();
    return readRow(rowid, row);
}

// The SQL has no ORDER BY and so is never the text of a walk or Seek statement: running it leaves
// live_ and the cursors alone. A rowid without a row gives false with no error recorded.
bool TableRecordset::readRow(qint64 rowid, Row& row)
{
    SqliteStatement& st = statement(QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_=?1").arg(allColumnsSql_, quoteName(table_.name)));
    if (!st.isPrepared())
        return false;
    st.bind(1, rowid);
    const int rc = st.step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            failFromSqlite(database()->handle(), rc);
        st.reset();
        return false;
    }
    row.rowid = rowid;
    row.values.clear();
    row.values.reserve(fields_.size());
    for (int i = 0; i < fields_.size(); ++i)
        row.values << st.column(i + 1);
    st.reset();
    return true;
}

qint64 TableRecordset::recordCount()
{
    if (!checkOpen())
        return -1;
    if (countCache_ >= 0 && countStamp_ == database()->dataStamp())
        return countCache_;
    SqliteStatement& st = statement(QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(table_.name)));
    if (!st.isPrepared())
        return -1;
    const int rc = st.step();
    // A failed count stores -1, which the test above does not accept, so the next call counts
    // again.
    countCache_ = rc == SQLITE_ROW ? st.columnInt64(0) : -1;
    st.reset();
    if (rc != SQLITE_ROW)
        failFromSqlite(database()->handle(), rc);
    countStamp_ = database()->dataStamp();
    return countCache_;
}

QString TableRecordset::index() const { return indexNo_ >= 0 ? table_.indexes[indexNo_].name : QString(); }

bool TableRecordset::setIndex(const QString& indexName)
{
    if (!checkOpen())
        return false;
    int indexNo = -1;
    if (!indexName.isEmpty()) {
        indexNo = table_.indexIndex(indexName);
        const TableSchema* stored = database()->table(table_.name);
        if (indexNo < 0 && stored && stored->fields.size() == table_.fields.size()) {
            // An index made after the recordset was opened.
            table_.indexes = stored->indexes;
            table_.physicalIndexNames = stored->physicalIndexNames;
            // Both maps are keyed by the index's position, which may mean another index in the new
            // list.
            orders_.clear();
            seekStatements_.clear();
            indexNo = table_.indexIndex(indexName);
        }
        if (indexNo < 0)
            return fail(ItemNotFound, QStringLiteral("'%1' ei ole tämän taulun indeksi.").arg(indexName));
    }
    // The current record stays current, read from its statement as before; only the walk starts
    // again in the new order.
    for (SqliteStatement* walk : {forward_, backward_})
        if (walk && walk != live_)
            walk->reset();
    forward_ = backward_ = nullptr;
    setOrder(indexNo);
    return true;
}

bool TableRecordset::seek(const QString& comparison, const QVariantList& key)
{
    if (!checkOpen())
        return false;
    // Set first, so that the exits below report no match unless a record is found.
    noMatch_ = true;
    if (indexNo_ < 0)
        return fail(NoCurrentIndex);
    const QString op = comparison.trimmed();
    if (op != u"=" && op != u"<" && op != u"<=" && op != u">" && op != u">=")
        return fail(InvalidArgument, QStringLiteral("Virheellinen hakuvertailu '%1'.").arg(comparison));
    // The last term of order_ is the added _rowid_: an index of two fields has three terms and
    // takes one or two key parts.
    const int parts = int(key.size());
    if (parts == 0 || parts > order_.size() - 1)
        return fail(InvalidArgument, QStringLiteral("Hakuavaimen osia on %1, indeksin kenttiä %2.").arg(parts).arg(order_.size() - 1));
    QVariantList values;
    for (int i = 0; i < parts; ++i) {
        const auto v = toComparable(table_.fields[order_[i].field].type, key[i]);
        if (!v)
            return false;
        if (v->isNull()) {  // nothing compares with Null
            setUndefined();
            return true;
        }
        values << *v;
    }
    cancelEdit();
    // The < forms run in reverse order, so the first row stepped to is the one nearest the key.
    const bool backwards = op.startsWith(u'<');
    const bool orEqual = op.endsWith(u'=');
    SqliteStatement*& known = seekStatements_[{indexNo_, op, parts}];
    if (!known) {
        QString sql;
        // The prefix condition on the first `parts` terms, in index order (descending terms flip).
        bool allAscending = true;
        for (int i = 0; i < parts; ++i)
            allAscending = allAscending && !order_[i].descending;
        QString condition;
        if (op == u"=") {
            QStringList equal;
            for (int i = 0; i < parts; ++i)
                equal << QStringLiteral("%1=?%2").arg(order_[i].column).arg(i + 1);
            condition = equal.join(QStringLiteral(" AND "));
        } else if (allAscending) {
            QStringList columns, marks;
            for (int i = 0; i < parts; ++i) {
                columns << order_[i].column;
                marks << QStringLiteral("?%1").arg(i + 1);
            }
            condition = QStringLiteral("(%1)%2(%3)").arg(columns.join(u','), op, marks.join(u','));
        } else {
            // Greater means later in the index, not larger in value. For a DESC, b and >= the loop
            // gives (a<?1 OR (a=?1 AND (b>?2 OR b=?2))): equality is enough in the last part
            // alone, as an equal earlier part passes the decision on to the next.
            for (int i = parts - 1; i >= 0; --i) {
                const OrderTerm& t = order_[i];
                const QString mark = QStringLiteral("?%1").arg(i + 1);
                const QString strict = t.column + ((backwards != t.descending) ? u'<' : u'>') + mark;
                const QString last = orEqual ? QStringLiteral("(%1 OR %2=%3)").arg(strict, t.column, mark) : strict;
                condition = condition.isEmpty() ? last
                                                : QStringLiteral("(%1 OR (%2=%3 AND %4))").arg(strict, t.column, mark, condition);
            }
        }
        sql = selectSql(condition, backwards);
        known = &statement(sql);
    }
    SqliteStatement& st = *known;
    if (!st.isPrepared())
        return false;
    // A seek leaves either the record it finds or none current, so a current record read from
    // this very statement is dropped rather than copied out.
    if (live_ == &st) {
        live_ = nullptr;
        rowidInLive_ = false;
        setUndefined();
    }
    letGo(&st);
    st.bindAll(values);
    Row row;
    // After "=" the statement ends with the equal keys, so it cannot go on as the walk's cursor.
    SqliteStatement* unused = nullptr;
    // After a range comparison the statement serves as the walk: backward_ for the < forms,
    // forward_ for the > forms.
    const bool found = stepInto(st, row, op == u"=" ? unused : (backwards ? backward_ : forward_));
    if (!found) {
        // stepInto() gives false both for no row and for a failure; the recorded error tells them
        // apart.
        if (lastError().number != NoError)
            return false;
        setUndefined();
        return true;
    }
    // A cursor of an earlier walk does not stand on the found record; the next move searches from
    // its key.
    if (op == u"=")
        forward_ = backward_ = nullptr;
    standOn(std::move(row));
    noMatch_ = false;
    return true;
}

}  // namespace zelvo::jet
