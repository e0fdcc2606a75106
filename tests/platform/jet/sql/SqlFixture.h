#pragma once
// The fixture company in a plain SQLite database in memory with the engine's storage (Text
// COLLATE FI, Boolean -1/0, dates as day numbers, Currency as REAL), its catalogue as a
// NameResolver, and the translator and function set run directly.

#include "CompanyDatabase.h"

#include "platform/jet/sql/JetSql.h"

#include <QMap>
#include <sqlite3.h>

namespace zelvo::test {

class SqlFixture : public CompanyDatabase, public jet::sql::NameResolver {
public:
    SqlFixture();
    ~SqlFixture() override;

    // Jet SQL translated and run; SELECT INTO and DROP TABLE are carried out on the file and the
    // catalogue, other data definition only translated.
    SqlResult run(const QString& jetSql) override;
    QString translated(const QString& jetSql);
    // Lowers SQLite's string limit of the connection, and with it the engine's text limit.
    void limitTextLength(int bytes);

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
