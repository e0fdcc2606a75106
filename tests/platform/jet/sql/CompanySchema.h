#pragma once
// The fixture company of the translator's tests: a few tables of the program's schema (Tilit,
// Tosite, Vienti and friends, a previous year's copies) and a handful of rows.

#include "platform/jet/sql/JetSql.h"

#include <QStringList>

namespace zelvo::test {

struct CompanyTable {
    QString name;
    QList<jet::sql::FieldInfo> fields;
};

QList<CompanyTable> companyTables();
// INSERT statements of the rows, valid both as SQLite and as the engine's SQL. Dates are day
// numbers: 40544 is 1.1.2011.
QStringList companyRows();

}  // namespace zelvo::test
