/*
 * Copies a table inside one database in stages: the definition is gathered in a TableDef that has
 * no database yet and then appended, the rows go over with one insert-select, and the autonumber
 * counter and the custom properties follow. The definition has to be stored first, since the later
 * stages write to the new table. A stage that fails returns false, and the ones after it are not
 * run.
 */
#include "platform/jet/TableCopy.h"

#include "platform/jet/Catalogue.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"

#include <QStringList>

namespace zelvo::jet {

namespace {

QString bracketed(const QString& name)
{
    return u'[' + name + u']';
}

// The custom properties of the table (empty field) or of one of its fields, onto the copy.
bool copyProperties(Database& db, const QString& source, const QString& destination, const QString& field)
{
    for (const QString& name : catalogue::propertyNames(db.handle(), source, field)) {
        QVariant value;
        int type = 0;
        QString stored;
        if (!catalogue::readProperty(db.handle(), source, field, name, value, type, stored))
            return fail(PropertyNotFound, QStringLiteral("Ominaisuutta '%1' ei löydy.").arg(name));
        if (!db.createProperty(destination, field, stored, type, value))
            return false;
    }
    return true;
}

// The autonumber of the copy goes on from where the table's counter stood, which may lie above its
// largest row.
bool copyCounter(Database& db, const QString& source, const QString& destination)
{
    sqlite3* handle = db.handle();
    SqliteStatement read;
    // SQLite compares this name with regard to case, so both names passed in must be spelled as
    // stored.
    int rc = read.prepare(handle, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
    if (rc != SQLITE_OK)
        return failFromSqlite(handle, rc);
    read.bind(1, source);
    rc = read.step();
    // No entry means that the table has no counter to hand on, which is no failure.
    if (rc == SQLITE_DONE)
        return true;
    if (rc != SQLITE_ROW)
        return failFromSqlite(handle, rc);
    const qint64 counter = read.columnInt64(0);
    read.finalize();
    // The insert adds an entry only when the update found none, which changes() = 0 tells. With a
    // source counter of 12 and an entry of 9 for the copy, max(9, 12) stores 12 and the insert
    // selects nothing.
    for (const char* sql : {"UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2",
                            "INSERT INTO sqlite_sequence (seq, name) SELECT ?1, ?2 WHERE changes() = 0"}) {
        SqliteStatement write;
        rc = write.prepare(handle, QString::fromLatin1(sql));
        if (rc != SQLITE_OK)
            return failFromSqlite(handle, rc);
        write.bind(1, counter);
        write.bind(2, destination);
        rc = write.step();
        if (rc != SQLITE_DONE)
            return failFromSqlite(handle, rc);
    }
    return true;
}

}  // namespace

bool copyTable(Database& db, const QString& source, const QString& destination)
{
    clearError();
    const TableSchema* stored = db.table(source);
    if (!stored)
        return fail(ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(source));
    // Taken by value, so that nothing below reads through the pointer after db has been changed.
    const TableSchema from = *stored;
    TableDef copy(destination);
    for (const FieldDef& field : from.fields)
        if (!copy.appendField(field))
            return false;
    for (const IndexDef& index : from.indexes)
        if (!copy.appendIndex(index))
            return false;
    if (!db.appendTableDef(copy))
        return false;
    QStringList columns;
    for (const FieldDef& field : from.fields)
        columns << bracketed(field.name);
    // The same list names the target and the source columns, so values are paired by name and not
    // by position.
    const QString list = columns.join(u',');
    if (!db.execute(QStringLiteral("insert into %1 (%2) select %2 from %3")
                        .arg(bracketed(db.storedTableName(destination)), list, bracketed(from.name))))
        return false;
    if (from.rowidField() >= 0 && !copyCounter(db, from.name, db.storedTableName(destination)))
        return false;
    if (!copyProperties(db, from.name, destination, QString()))
        return false;
    for (const FieldDef& field : from.fields)
        if (!copyProperties(db, from.name, destination, field.name))
            return false;
    return true;
}

}  // namespace zelvo::jet
