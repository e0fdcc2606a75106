#pragma once
// The catalogue tables that hold what SQLite does not: each field's engine type, size,
// zero-length rule, autonumber flag and creation order; each table's indexes by their engine names,
// with the physical SQLite name, flags and field order; custom properties of tables and fields;
// table dates; and database-wide values such as the collating order. Their names begin "MSys", so
// that table lists which hide the engine's system tables hide them too.

#include "platform/jet/Schema.h"

#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;

namespace zelvo::jet::catalogue {

// The tables: MSysTables, MSysFields, MSysIndexes, MSysProperties and MSysDatabase.
bool isCatalogueName(const QString& name);  // "MSys…" or SQLite's own tables

// Creates the catalogue tables in a new file.
bool create(sqlite3* db);
// Whether the file holds a catalogue (our own file) or not (a foreign SQLite file).
bool exists(sqlite3* db);
// Reads every table definition in creation order. Without a catalogue the definitions are
// inferred from SQLite's schema (a foreign file, opened only to read).
bool load(sqlite3* db, QList<TableSchema>& tables);

// The column declaration of a field: a type name that gives SQLite the right affinity, the "FI"
// collation for text, and the rowid alias for an autonumber.
QString columnDeclaration(const FieldDef& field, bool rowidAlias);
// The statements by which the engine makes a table (its fields in order, the autonumber as the
// rowid) and the SQLite index of one of its indexes.
QString createTableStatement(const QString& tableName, const QList<FieldDef>& fields);
QString createIndexStatement(const QString& physicalName, const QString& tableName, const IndexDef& index);
// The engine type of a column declared by SQLite's own means (a foreign file or computed column).
FieldDef fieldOfDeclaredType(const QString& name, const QString& declaredType);

// Rows of one table, written after its SQLite DDL ran in the same transaction.
bool writeTable(sqlite3* db, const TableSchema& table);
bool removeTable(sqlite3* db, const QString& storedName);
bool writeFields(sqlite3* db, const TableSchema& table);
bool writeIndexes(sqlite3* db, const TableSchema& table);
bool touchTable(sqlite3* db, const QString& storedName, double lastUpdated);

// Custom properties; an empty field name means the table itself.
bool readProperty(sqlite3* db, const QString& table, const QString& field, const QString& name,
                  QVariant& value, int& type, QString& storedName);
bool writeProperty(sqlite3* db, const QString& table, const QString& field, const QString& name, int type,
                   const QVariant& value);
bool deleteProperty(sqlite3* db, const QString& table, const QString& field, const QString& storedName);
QStringList propertyNames(sqlite3* db, const QString& table, const QString& field);
bool removeFieldProperties(sqlite3* db, const QString& table, const QString& field);

// Database-wide values.
QVariant databaseValue(sqlite3* db, const QString& name);
bool setDatabaseValue(sqlite3* db, const QString& name, const QVariant& value);

}  // namespace zelvo::jet::catalogue
