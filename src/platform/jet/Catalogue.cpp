/*
 * Keeps the description of a database's tables, fields, indexes and properties in MSys tables
 * inside the same SQLite file, and builds the SQL that creates the real tables and indexes. load()
 * fills a list of TableSchema from those tables, or from SQLite's own declarations when MSysTables
 * is absent. writeTable() stores one table together with its fields and indexes. The functions
 * share just the connection passed in and open no transaction, so a caller that wants several
 * writes to stand or fall together must hold one.
 */
#include "platform/jet/Catalogue.h"

#include "platform/jet/SqliteStatement.h"

#include <sqlite3.h>

namespace zelvo::jet::catalogue {

namespace {

bool ok(sqlite3* db, int rc) { return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW ? true : failFromSqlite(db, rc); }

// Steps once, which carries a statement without result rows through to its end; a query would stop
// at its first row.
bool run(sqlite3* db, const QString& sql, const QVariantList& values)
{
    SqliteStatement st;
    int rc = st.prepare(db, sql);
    if (rc != SQLITE_OK)
        return failFromSqlite(db, rc);
    st.bindAll(values);
    rc = st.step();
    return ok(db, rc);
}

}  // namespace

bool isCatalogueName(const QString& name)
{
    return name.startsWith(QLatin1StringView("MSys"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1StringView("sqlite_"), Qt::CaseInsensitive);
}

bool create(sqlite3* db)
{
    // The Value columns have no declared type, so SQLite keeps each value in the type it was bound
    // with.
    const QString ddl = QStringLiteral(
        "CREATE TABLE MSysTables(Name TEXT PRIMARY KEY, Ordinal INTEGER, DateCreated REAL, LastUpdated REAL);"
        "CREATE TABLE MSysFields(TableName TEXT, Name TEXT, Ordinal INTEGER, Type INTEGER, Size INTEGER,"
        " AllowZeroLength INTEGER, Required INTEGER, Attributes INTEGER, PRIMARY KEY(TableName, Name));"
        "CREATE TABLE MSysIndexes(TableName TEXT, Name TEXT, Ordinal INTEGER, PhysicalName TEXT,"
        " Fields TEXT, IsPrimary INTEGER, IsUnique INTEGER, PRIMARY KEY(TableName, Name));"
        "CREATE TABLE MSysProperties(TableName TEXT, FieldName TEXT, Name TEXT, Type INTEGER, Value,"
        " PRIMARY KEY(TableName, FieldName, Name));"
        "CREATE TABLE MSysDatabase(Name TEXT PRIMARY KEY, Value);");
    return ok(db, sqliteExec(db, ddl));
}

// MSysTables alone stands for the whole catalogue. A query that cannot be prepared also gives
// false.
bool exists(sqlite3* db)
{
    SqliteStatement st;
    if (st.prepare(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type='table' AND name='MSysTables'")) != SQLITE_OK)
        return false;
    return st.step() == SQLITE_ROW;
}

QString columnDeclaration(const FieldDef& field, bool rowidAlias)
{
    switch (field.type) {
    case DataType::Boolean: return QStringLiteral("BIT");
    case DataType::Byte: return QStringLiteral("BYTE");
    case DataType::Integer: return QStringLiteral("SMALLINT");
    case DataType::Long:
        // A column becomes another name for the rowid when it is declared exactly as INTEGER
        // PRIMARY KEY. AUTOINCREMENT also keeps the numbers of deleted rows from being given
        // again.
        return rowidAlias ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("INTEGER");
    case DataType::Currency: return QStringLiteral("CURRENCY");
    case DataType::Single: return QStringLiteral("SINGLE");
    case DataType::Double: return QStringLiteral("DOUBLE");
    case DataType::Date: return QStringLiteral("DATETIME");
    case DataType::Binary: return QStringLiteral("BINARY");
    // FI is not a collation built into SQLite, so a connection must register it before it can
    // compare or sort these columns.
    case DataType::Text: return QStringLiteral("TEXT(%1) COLLATE FI").arg(field.effectiveSize());
    case DataType::LongBinary: return QStringLiteral("LONGBINARY");
    case DataType::Memo: return QStringLiteral("LONGTEXT COLLATE FI");
    }
    // Reached by a type number outside the cases above, which is possible because
    // loadFromCatalogue() casts stored integers to DataType unchecked.
    return QString();
}

QString createTableStatement(const QString& tableName, const QList<FieldDef>& fields)
{
    int rowidField = -1;
    // Takes the first auto-numbered Long field, since a table can have one primary key; further
    // ones become plain INTEGER columns.
    for (int i = 0; i < fields.size() && rowidField < 0; ++i)
        if (fields[i].autoIncrement() && fields[i].type == DataType::Long)
            rowidField = i;
    QStringList columns;
    for (int i = 0; i < fields.size(); ++i)
        columns << quoteName(fields[i].name) + u' ' + columnDeclaration(fields[i], i == rowidField);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(tableName), columns.join(u','));
}

// The physical name is separate from the index's own: SQLite wants index names unique in the whole
// database, while MSysIndexes lets two tables each have an index of the same name.
QString createIndexStatement(const QString& physicalName, const QString& tableName, const IndexDef& index)
{
    QStringList columns;
    for (const IndexField& f : index.fields)
        columns << quoteName(f.name) + (f.descending ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("CREATE %1INDEX %2 ON %3(%4)")
        .arg(index.isUnique() ? QStringLiteral("UNIQUE ") : QString(), quoteName(physicalName), quoteName(tableName),
             columns.join(u','));
}

// Maps a declared type to a field type, the first match winning. Narrow tests must stay ahead of
// broad ones: SMALLINT and TINYINT contain INT and would otherwise become Long, and LONGBINARY
// would match LONG. A bare TEXT or VARCHAR without a length falls through to Memo.
FieldDef fieldOfDeclaredType(const QString& name, const QString& declaredType)
{
    FieldDef f;
    f.name = name;
    const QString t = declaredType.trimmed().toUpper();
    const auto starts = [&](const char* prefix) { return t.startsWith(QLatin1StringView(prefix)); };
    if (starts("BIT") || starts("BOOL") || starts("YESNO") || starts("LOGICAL"))
        f.type = DataType::Boolean;
    else if (starts("BYTE") || starts("TINYINT"))
        f.type = DataType::Byte;
    else if (starts("SMALLINT") || starts("SHORT"))
        f.type = DataType::Integer;
    else if (starts("CURRENCY") || starts("MONEY"))
        f.type = DataType::Currency;
    else if (starts("SINGLE") || starts("FLOAT4") || t == u"REAL")
        f.type = DataType::Single;
    else if (starts("DATE") || starts("TIME"))
        f.type = DataType::Date;
    else if (starts("LONGBINARY") || starts("BLOB") || starts("IMAGE") || starts("OLE"))
        f.type = DataType::LongBinary;
    else if (starts("BINARY") || starts("VARBINARY"))
        f.type = DataType::Binary;
    else if (t.contains(QLatin1StringView("INT")) || starts("LONG") || starts("COUNTER"))
        f.type = DataType::Long;
    else if (starts("DOUBLE") || starts("FLOAT") || starts("NUM") || starts("DEC") || t.contains(QLatin1StringView("REAL")))
        f.type = DataType::Double;
    else if ((starts("TEXT(") || starts("VARCHAR(") || starts("CHAR(") || starts("NVARCHAR(")) && !starts("LONGTEXT")) {
        f.type = DataType::Text;
        const qsizetype open = t.indexOf(u'(');
        // In VARCHAR(50) the brackets are at 7 and 10, so 2 characters from position 8 are read. A
        // length such as 10,2 does not parse, gives 0 and so becomes MaxTextSize.
        f.size = t.mid(open + 1, t.indexOf(u')') - open - 1).trimmed().toInt();
        if (f.size <= 0 || f.size > MaxTextSize)
            f.size = MaxTextSize;
    } else
        f.type = DataType::Memo;
    if (f.type != DataType::Text)
        f.size = 0;
    return f;
}

namespace {

// Field and index rows whose table is not in MSysTables are skipped.
bool loadFromCatalogue(sqlite3* db, QList<TableSchema>& tables)
{
    SqliteStatement st;
    int rc = st.prepare(db, QStringLiteral("SELECT Name, DateCreated, LastUpdated FROM MSysTables ORDER BY Ordinal"));
    if (rc != SQLITE_OK)
        return failFromSqlite(db, rc);
    while ((rc = st.step()) == SQLITE_ROW) {
        TableSchema t;
        t.name = st.column(0).toString();
        t.dateCreated = st.column(1).toDouble();
        t.lastUpdated = st.column(2).toDouble();
        tables << t;
    }
    if (rc != SQLITE_DONE)
        return failFromSqlite(db, rc);
    // Compares names exactly. The pointer stays usable because the list no longer grows once the
    // tables have been read.
    const auto tableOf = [&](const QString& name) -> TableSchema* {
        for (TableSchema& t : tables)
            if (t.name == name)
                return &t;
        return nullptr;
    };
    rc = st.prepare(db, QStringLiteral("SELECT TableName, Name, Type, Size, AllowZeroLength, Required, Attributes "
                                       "FROM MSysFields ORDER BY TableName, Ordinal"));
    if (rc != SQLITE_OK)
        return failFromSqlite(db, rc);
    while ((rc = st.step()) == SQLITE_ROW) {
        if (TableSchema* t = tableOf(st.column(0).toString())) {
            FieldDef f;
            f.name = st.column(1).toString();
            f.type = DataType(st.column(2).toInt());
            f.size = st.column(3).toInt();
            f.allowZeroLength = st.column(4).toInt() != 0;
            f.required = st.column(5).toInt() != 0;
            f.attributes = st.column(6).toInt();
            t->fields << f;
        }
    }
    if (rc != SQLITE_DONE)
        return failFromSqlite(db, rc);
    rc = st.prepare(db, QStringLiteral("SELECT TableName, Name, PhysicalName, Fields, IsPrimary, IsUnique "
                                       "FROM MSysIndexes ORDER BY TableName, Ordinal"));
    if (rc != SQLITE_OK)
        return failFromSqlite(db, rc);
    while ((rc = st.step()) == SQLITE_ROW) {
        if (TableSchema* t = tableOf(st.column(0).toString())) {
            IndexDef i;
            i.name = st.column(1).toString();
            i.fields = IndexDef::parseFields(st.column(3).toString());
            i.primary = st.column(4).toInt() != 0;
            i.unique = st.column(5).toInt() != 0;
            t->indexes << i;
            // Grows in step with indexes, so entry n of both lists belongs to the same index;
            // writeIndexes() relies on this.
            t->physicalIndexNames << st.column(2).toString();
        }
    }
    return rc == SQLITE_DONE || failFromSqlite(db, rc);
}

// A foreign SQLite file: the tables as SQLite declares them, with their indexes.
bool inferFromSqlite(sqlite3* db, QList<TableSchema>& tables)
{
    SqliteStatement st;
    // In LIKE an underscore stands for any character; the escape makes it literal, so a table
    // called sqlitexdata is still listed.
    int rc = st.prepare(db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type='table' "
                                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    if (rc != SQLITE_OK)
        return failFromSqlite(db, rc);
    QStringList names;
    while (st.step() == SQLITE_ROW)
        names << st.column(0).toString();
    for (const QString& name : names) {
        TableSchema t;
        t.name = name;
        SqliteStatement columns;
        columns.prepare(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"));
        columns.bind(1, name);
        while (columns.step() == SQLITE_ROW)
            t.fields << fieldOfDeclaredType(columns.column(0).toString(), columns.column(1).toString());
        SqliteStatement indexes;
        indexes.prepare(db, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?1) ORDER BY seq DESC"));
        indexes.bind(1, name);
        while (indexes.step() == SQLITE_ROW) {
            IndexDef i;
            i.name = indexes.column(0).toString();
            i.unique = indexes.column(1).toInt() != 0;
            // SQLite gives the origin pk to the index behind a PRIMARY KEY. An INTEGER PRIMARY KEY
            // column has no such index, so a table with just that shows no primary index here.
            i.primary = indexes.column(2).toString() == u"pk";
            SqliteStatement info;
            // The key test drops the extra columns SQLite appends to reach the row, and an
            // expression has no name, so real columns remain in index order.
            info.prepare(db, QStringLiteral("SELECT name, desc FROM pragma_index_xinfo(?1) WHERE key AND name IS NOT NULL ORDER BY seqno"));
            info.bind(1, i.name);
            while (info.step() == SQLITE_ROW)
                i.fields << IndexField{info.column(0).toString(), info.column(1).toInt() != 0};
            if (!i.fields.isEmpty()) {
                t.indexes << i;
                t.physicalIndexNames << i.name;
            }
        }
        tables << t;
    }
    return true;
}

}  // namespace

// Empties the list first. After a failure it may hold part of the schema, so its content counts
// just when the result is true.
bool load(sqlite3* db, QList<TableSchema>& tables)
{
    tables.clear();
    return exists(db) ? loadFromCatalogue(db, tables) : inferFromSqlite(db, tables);
}

// The old row's Ordinal is read before REPLACE removes it. With ordinals 1 to 3 in use, rewriting
// the second table keeps 2 and a new table gets 4; the first table of an empty catalogue gets 1.
bool writeTable(sqlite3* db, const TableSchema& table)
{
    // A table keeps its place; a new one comes last.
    return run(db, QStringLiteral("INSERT OR REPLACE INTO MSysTables(Name, Ordinal, DateCreated, LastUpdated) VALUES(?1,"
                                  "coalesce((SELECT Ordinal FROM MSysTables WHERE Name=?1),"
                                  "(SELECT coalesce(max(Ordinal),0)+1 FROM MSysTables)),?2,?3)"),
               {table.name, table.dateCreated, table.lastUpdated})
        && writeFields(db, table) && writeIndexes(db, table);
}

// Removes the catalogue rows alone and does not drop the table itself. Names are compared exactly.
bool removeTable(sqlite3* db, const QString& storedName)
{
    return run(db, QStringLiteral("DELETE FROM MSysTables WHERE Name=?1"), {storedName})
        && run(db, QStringLiteral("DELETE FROM MSysFields WHERE TableName=?1"), {storedName})
        && run(db, QStringLiteral("DELETE FROM MSysIndexes WHERE TableName=?1"), {storedName})
        && run(db, QStringLiteral("DELETE FROM MSysProperties WHERE TableName=?1"), {storedName});
}

bool writeFields(sqlite3* db, const TableSchema& table)
{
    // Deleting first clears fields that were removed or renamed and avoids clashes with the
    // (TableName, Name) key.
    if (!run(db, QStringLiteral("DELETE FROM MSysFields WHERE TableName=?1"), {table.name}))
        return false;
    for (int i = 0; i < table.fields.size(); ++i) {
        const FieldDef& f = table.fields[i];
        if (!run(db, QStringLiteral("INSERT INTO MSysFields(TableName, Name, Ordinal, Type, Size, AllowZeroLength, "
                                    "Required, Attributes) VALUES(?1,?2,?3,?4,?5,?6,?7,?8)"),
                 {table.name, f.name, i, int(f.type), f.type == DataType::Text ? f.effectiveSize() : 0,
                  f.allowZeroLength ? 1 : 0, f.required ? 1 : 0, f.attributes}))
            return false;
    }
    return true;
}

bool writeIndexes(sqlite3* db, const TableSchema& table)
{
    if (!run(db, QStringLiteral("DELETE FROM MSysIndexes WHERE TableName=?1"), {table.name}))
        return false;
    for (int i = 0; i < table.indexes.size(); ++i) {
        const IndexDef& x = table.indexes[i];
        // value(i) gives an empty name, not a failure, when the list of physical names is shorter
        // than the indexes.
        if (!run(db, QStringLiteral("INSERT INTO MSysIndexes(TableName, Name, Ordinal, PhysicalName, Fields, IsPrimary, "
                                    "IsUnique) VALUES(?1,?2,?3,?4,?5,?6,?7)"),
                 {table.name, x.name, i, table.physicalIndexNames.value(i), x.fieldsText(), x.primary ? 1 : 0,
                  x.unique ? 1 : 0}))
            return false;
    }
    return true;
}

// Returns true even when no table has that name, as an UPDATE of no rows is not an error.
bool touchTable(sqlite3* db, const QString& storedName, double lastUpdated)
{
    return run(db, QStringLiteral("UPDATE MSysTables SET LastUpdated=?2 WHERE Name=?1"), {storedName, lastUpdated});
}

// Names are compared by sameName() and not in the SQL. The stored spelling is handed back because
// deleteProperty() matches it exactly. When nothing is found the out parameters stay as they were.
bool readProperty(sqlite3* db, const QString& table, const QString& field, const QString& name, QVariant& value,
                  int& type, QString& storedName)
{
    SqliteStatement st;
    if (st.prepare(db, QStringLiteral("SELECT Name, Type, Value FROM MSysProperties WHERE TableName=?1 AND FieldName=?2")) != SQLITE_OK)
        return false;
    st.bindAll({table, field});
    while (st.step() == SQLITE_ROW) {
        if (sameName(st.column(0).toString(), name)) {
            storedName = st.column(0).toString();
            type = st.column(1).toInt();
            value = st.column(2);
            return true;
        }
    }
    return false;
}

// The key compares names by exact spelling: writing caption beside a stored Caption adds a second
// row. Pass the spelling from readProperty() to replace a value.
bool writeProperty(sqlite3* db, const QString& table, const QString& field, const QString& name, int type,
                   const QVariant& value)
{
    return run(db, QStringLiteral("INSERT OR REPLACE INTO MSysProperties(TableName, FieldName, Name, Type, Value) "
                                  "VALUES(?1,?2,?3,?4,?5)"),
               {table, field, name, type, value});
}

bool deleteProperty(sqlite3* db, const QString& table, const QString& field, const QString& storedName)
{
    return run(db, QStringLiteral("DELETE FROM MSysProperties WHERE TableName=?1 AND FieldName=?2 AND Name=?3"),
               {table, field, storedName});
}

// Follows rowid order. Since REPLACE deletes and inserts, a property written again moves to the
// end of the list.
QStringList propertyNames(sqlite3* db, const QString& table, const QString& field)
{
    QStringList names;
    SqliteStatement st;
    if (st.prepare(db, QStringLiteral("SELECT Name FROM MSysProperties WHERE TableName=?1 AND FieldName=?2 ORDER BY rowid")) != SQLITE_OK)
        return names;
    st.bindAll({table, field});
    while (st.step() == SQLITE_ROW)
        names << st.column(0).toString();
    return names;
}

bool removeFieldProperties(sqlite3* db, const QString& table, const QString& field)
{
    return run(db, QStringLiteral("DELETE FROM MSysProperties WHERE TableName=?1 AND FieldName=?2"), {table, field});
}

// A name not stored and a file without MSysDatabase both give an invalid QVariant.
QVariant databaseValue(sqlite3* db, const QString& name)
{
    SqliteStatement st;
    if (st.prepare(db, QStringLiteral("SELECT Value FROM MSysDatabase WHERE Name=?1")) != SQLITE_OK)
        return QVariant();
    st.bind(1, name);
    return st.step() == SQLITE_ROW ? st.column(0) : QVariant();
}

bool setDatabaseValue(sqlite3* db, const QString& name, const QVariant& value)
{
    return run(db, QStringLiteral("INSERT OR REPLACE INTO MSysDatabase(Name, Value) VALUES(?1,?2)"), {name, value});
}

}  // namespace zelvo::jet::catalogue
