#include "plain_copy.h"

#include "bench_sqlite.h"
#include "company_generator.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace zelvo::bench {

namespace {

QByteArray quoted(const QString& name)
{
    QString text = name;
    return '"' + text.replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
}

QStringList userTables(sqlite3* h)
{
    QStringList tables;
    sqlite3_stmt* st = prepare(h, "SELECT name FROM src.sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                                  "ESCAPE '\\' AND name NOT LIKE 'MSys%' ORDER BY name");
    while (st && sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return tables;
}

// The table's columns with their declared types and no collation; a single integer primary key
// stays the rowid, as in the company file.
QByteArray plainDefinition(sqlite3* h, const QString& table)
{
    QByteArray columns;
    sqlite3_stmt* st = prepare(h, ("PRAGMA src.table_info(" + quoted(table) + ")").constData());
    int keys = 0;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray type(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        const bool key = sqlite3_column_int(st, 5) != 0;
        keys += key;
        columns += (columns.isEmpty() ? "" : ", ") + quoted(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))))
                   + ' ' + type + (key && type.compare("INTEGER", Qt::CaseInsensitive) == 0 ? " PRIMARY KEY" : "");
    }
    sqlite3_finalize(st);
    if (keys > 1)
        columns.replace(" PRIMARY KEY", "");
    return "CREATE TABLE " + quoted(table) + " (" + columns + ")";
}

constexpr const char* Indexes[] = {
    "CREATE UNIQUE INDEX plain_tilit_tilinro ON \"Tilit\" (\"Tilinro\")",
    "CREATE INDEX plain_tosite_numero ON \"Tosite\" (\"Tositelaji\", \"Tositenumero\")",
    "CREATE INDEX plain_vienti_numero ON \"Vienti\" (\"Tositelaji\", \"Tositenumero\")",
    "CREATE INDEX plain_vienti_tili ON \"Vienti\" (\"Tilinro\", \"Pvm\")",
    "CREATE INDEX plain_vienti_tosite ON \"Vienti\" (\"Tositteen_yksilöinti\")",
    "CREATE INDEX plain_vienti_pvm ON \"Vienti\" (\"Pvm\")",
};

}  // namespace

PlainCopy::PlainCopy(const GeneratedCompany& company)
{
    const QString companyFile = company.folder.filePath(QStringLiteral("Zelvo.mdb"));
    const QString path = company.folder.filePath(QStringLiteral("Plain.db"));
    QFile::remove(path);
    if (sqlite3_open(path.toUtf8().constData(), &h_) != SQLITE_OK) {
        std::fprintf(stderr, "plain copy: %s\n", sqlite3_errmsg(h_));
        sqlite3_close(h_);
        h_ = nullptr;
        return;
    }
    sqlite3_stmt* attach = prepare(h_, "ATTACH DATABASE ?1 AS src");
    const QByteArray source = companyFile.toUtf8();
    sqlite3_bind_text(attach, 1, source.constData(), -1, SQLITE_TRANSIENT);
    run(attach);
    sqlite3_finalize(attach);
    exec(h_, "BEGIN");
    // A plain scan of each table needs none of the company file's collations.
    for (const QString& table : userTables(h_)) {
        exec(h_, plainDefinition(h_, table).constData());
        exec(h_, ("INSERT INTO main." + quoted(table) + " SELECT * FROM src." + quoted(table)).constData());
    }
    exec(h_, "COMMIT");
    exec(h_, "DETACH DATABASE src");
    for (const char* index : Indexes)
        exec(h_, index);
}

PlainCopy::~PlainCopy()
{
    sqlite3_close(h_);
}

}  // namespace zelvo::bench
