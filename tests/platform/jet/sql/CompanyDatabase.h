#pragma once
// The fixture company behind one interface, in two forms: a plain SQLite file with the translator
// and function set (SqlFixture), and the engine's own Database (EngineFixture).

#include <QStringList>
#include <memory>
#include <ostream>


namespace zelvo::test {

// The outcome of one statement: rows as "v1|v2" texts (numbers with "." and up to 15 digits,
// dates as day numbers, Booleans -1/0, NULL as "NULL"), or the Jet error number and text.
struct SqlResult {
    QStringList rows;
    int error = 0;
    QString errorText;
    QString sqlite;  // the translation, where the runner knows it
};

class CompanyDatabase {
public:
    virtual ~CompanyDatabase() = default;
    // A query gives its rows; any other statement is executed.
    virtual SqlResult run(const QString& jetSql) = 0;
};

enum class CompanyKind { PlainSqlite, Engine };

std::unique_ptr<CompanyDatabase> openCompany(CompanyKind kind);

// "error N" or the rows joined by ";".
QString outcome(const SqlResult& result);

}  // namespace zelvo::test
