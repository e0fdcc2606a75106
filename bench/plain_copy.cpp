/*
 * Builds a second SQLite database by attaching the company file as src and copying it table by
 * table. The constructor does all the work: it lists the tables, creates and fills each one, and
 * makes the indexes last, over rows already in place. The schema helpers name src in their
 * queries, so they work only between ATTACH and DETACH; the company file's index statements are
 * therefore gathered as text during the copy and run afterwards.
 */
#include "plain_copy.h"

#include "bench_sqlite.h"
#include "company_generator.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace zelvo::bench {

namespace {

// Makes an SQL identifier of a name by doubling the quotes inside it: a"b becomes "a""b".
QByteArray quoted(const QString& name)
{
    QString text = name;
    return '"' + text.replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
}

// The bytes are copied, because SQLite's pointer lasts only until the statement is stepped or
// finalized; a NULL column gives a null array.
QByteArray textOf(sqlite3_stmt* st, int column)
{
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

QStringList userTables(sqlite3* h)
{
    QStringList tables;
    sqlite3_stmt* st = prepare(h, "SELECT name FROM src.sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                                  "ESCAPE '\\' AND name NOT LIKE 'MSys%' ORDER BY name");
    while (st && sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(textOf(st, 0));
    sqlite3_finalize(st);
    return tables;
}

// Only the start of the type is compared, so CURRENCY(19,4) counts as money too.
bool isMoney(const QByteArray& declaredType)
{
    const QByteArray type = declaredType.trimmed().toUpper();
    return type.startsWith("CURRENCY") || type.startsWith("MONEY");
}

// table_info does not report AUTOINCREMENT, so the keyword is looked for in the stored CREATE
// TABLE text.
bool hasAutoIncrement(sqlite3* h, const QString& table)
{
    sqlite3_stmt* st = prepare(h, "SELECT sql FROM src.sqlite_master WHERE type='table' AND name=?1");
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
    const bool found = st && sqlite3_step(st) == SQLITE_ROW && textOf(st, 0).toUpper().contains("AUTOINCREMENT");
    sqlite3_finalize(st);
    return found;
}

// The table made in the plain file and its rows copied there: the columns with their declared
// types and no collation, a single integer primary key staying the rowid as in the company file.
void copyTable(sqlite3* h, const QString& table, const PlainCopyOptions& options)
{
    QByteArray columns, copied;
    sqlite3_stmt* st = prepare(h, ("PRAGMA src.table_info(" + quoted(table) + ")").constData());
    int keys = 0;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray name = quoted(QString::fromUtf8(textOf(st, 1)));
        const QByteArray declared = textOf(st, 2);
        const bool key = sqlite3_column_int(st, 5) != 0;
        keys += key;
        const bool cents = options.moneyAsCents && isMoney(declared);
        const QByteArray type = cents ? QByteArray("INTEGER") : declared;
        // SQLite makes a key column the rowid only when its type is exactly INTEGER, so a key of
        // another type gets no clause.
        columns += (columns.isEmpty() ? "" : ", ") + name + ' ' + type
                   + (key && type.compare("INTEGER", Qt::CaseInsensitive) == 0 ? " PRIMARY KEY" : "");
        // Rounding comes before the cast, which cuts decimals off: 0.29 * 100 is
        // 28.999999999999996 in floating point and would become 28.
        copied += (copied.isEmpty() ? "" : ", ") + (cents ? "CAST(round(" + name + " * 100) AS INTEGER)" : name);
    }
    sqlite3_finalize(st);
    // SQLite rejects a table with two column-level PRIMARY KEY clauses, so a key of several
    // columns loses them all.
    if (keys > 1)
        columns.replace(" PRIMARY KEY", "");
    else if (options.indexesLikeTheFile && hasAutoIncrement(h, table))
        columns.replace(" PRIMARY KEY", " PRIMARY KEY AUTOINCREMENT");
    exec(h, ("CREATE TABLE main." + quoted(table) + " (" + columns + ")").constData());
    // No column list is needed, as both strings were built in the same column order. Reading by
    // rowid keeps the rows in their stored order.
    exec(h, ("INSERT INTO main." + quoted(table) + " SELECT " + copied + " FROM src." + quoted(table) + " ORDER BY _rowid_")
                .constData());
}

// The statements that make the company file's own indexes of a table in the plain file, in the
// order they were made.
QList<QByteArray> indexesOfTheFile(sqlite3* h, const QString& table)
{
    // "WHERE key" drops the trailing non-key columns, such as the rowid, that index_xinfo also
    // lists. Origin 'c' keeps the indexes made by CREATE INDEX and leaves out those behind UNIQUE
    // and PRIMARY KEY constraints.
    sqlite3_stmt* st = prepare(h, "SELECT l.name, l.\"unique\", (SELECT group_concat(c, ',') FROM (SELECT "
                                  "'\"' || replace(name, '\"', '\"\"') || '\"' || CASE WHEN \"desc\" THEN ' DESC' ELSE '' END "
                                  "AS c FROM pragma_index_xinfo(l.name, 'src') WHERE key ORDER BY seqno)) "
                                  "FROM pragma_index_list(?1, 'src') l WHERE l.origin = 'c' ORDER BY l.seq DESC");
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
    QList<QByteArray> ddl;
    while (st && sqlite3_step(st) == SQLITE_ROW)
        ddl << "CREATE " + QByteArray(sqlite3_column_int(st, 1) ? "UNIQUE " : "") + "INDEX main."
                   + quoted(QString::fromUtf8(textOf(st, 0))) + " ON " + quoted(table) + " (" + textOf(st, 2) + ")";
    sqlite3_finalize(st);
    return ddl;
}

constexpr const char* LookupIndexes[] = {
    "CREATE UNIQUE INDEX plain_tilit_tilinro ON \"Tilit\" (\"Tilinro\")",
    "CREATE INDEX plain_tosite_numero ON \"Tosite\" (\"Tositelaji\", \"Tositenumero\")",
    "CREATE INDEX plain_vienti_numero ON \"Vienti\" (\"Tositelaji\", \"Tositenumero\")",
    "CREATE INDEX plain_vienti_tili ON \"Vienti\" (\"Tilinro\", \"Pvm\")",
    "CREATE INDEX plain_vienti_tosite ON \"Vienti\" (\"Tositteen_yksilöinti\")",
    "CREATE INDEX plain_vienti_pvm ON \"Vienti\" (\"Pvm\")",
};

}  // namespace

PlainCopy::PlainCopy(const GeneratedCompany& company, const PlainCopyOptions& options)
{
    const QString companyFile = company.folder.filePath(QStringLiteral("Zelvo.mdb"));
    const QString path = company.folder.filePath(QStringLiteral("Plain.db"));
    // A file left by an earlier run would make the CREATE TABLE statements fail.
    QFile::remove(path);
    // Opened for one thread, as the engine opens its own: SQLite then takes no mutex on each call,
    // a cost that neither the program nor a careful program of its own pays.
    if (sqlite3_open_v2(path.toUtf8().constData(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "plain copy: %s\n", sqlite3_errmsg(h_));
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed.
        sqlite3_close(h_);
        h_ = nullptr;
        return;
    }
    sqlite3_stmt* attach = prepare(h_, "ATTACH DATABASE ?1 AS src");
    const QByteArray source = companyFile.toUtf8();
    sqlite3_bind_text(attach, 1, source.constData(), -1, SQLITE_TRANSIENT);
    run(attach);
    sqlite3_finalize(attach);
    QList<QByteArray> indexes;
    exec(h_, "BEGIN");
    // A plain scan of each table needs none of the company file's collations.
    for (const QString& table : userTables(h_)) {
        copyTable(h_, table, options);
        if (options.indexesLikeTheFile)
            indexes << indexesOfTheFile(h_, table);
    }
    exec(h_, "COMMIT");
    // Must follow COMMIT: SQLite refuses to detach a database that the open transaction is still
    // reading.
    exec(h_, "DETACH DATABASE src");
    if (!options.indexesLikeTheFile)
        for (const char* index : LookupIndexes)
            indexes << index;
    for (const QByteArray& index : indexes)
        exec(h_, index.constData());
}

PlainCopy::~PlainCopy()
{
    // Statements prepared on this handle must be finalized first, or sqlite3_close refuses and the
    // connection stays open. A null handle is ignored.
    sqlite3_close(h_);
}

}  // namespace zelvo::bench
