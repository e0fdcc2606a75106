#pragma once
// A small company database for the translator's tests: a plain SQLite file in memory with the
// engine's storage (Text COLLATE FI, Boolean -1/0, dates as day numbers, Currency as REAL), its
// catalogue as a NameResolver, and a runner that translates Jet SQL and gives rows or the Jet error.

#include "platform/jet/sql/JetSql.h"

#include <QMap>
#include <QStringList>
#include <sqlite3.h>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace zelvo::test {

// The outcome of one statement: rows as "v1|v2" texts (numbers with "." and up to 15 digits,
// NULL as "NULL"), or the Jet error number and text.
struct SqlResult {
    QStringList rows;
    QStringList columns;
    int error = 0;
    QString errorText;
    QString sqlite;  // the translation
};

class SqlFixture : public jet::sql::NameResolver {
public:
    SqlFixture();
    ~SqlFixture() override;

    // Jet SQL translated and run; DDL kinds are carried out on the plain file and the catalogue.
    SqlResult run(const QString& jetSql);
    QString translated(const QString& jetSql);

    QString tableName(const QString& name) const override;
    QList<jet::sql::FieldInfo> tableFields(const QString& storedTable) const override;
    bool selectValues(const QString& sqliteSelect, QList<QVariant>& values) const override;

private:
    void createTable(const QString& name, const QList<jet::sql::FieldInfo>& fields);
    void exec(const QString& sql);
    SqlResult step(const QString& sql, bool rows);

    sqlite3* db_ = nullptr;
    QMap<QString, QList<jet::sql::FieldInfo>> tables_;  // stored name → fields
};

}  // namespace zelvo::test
