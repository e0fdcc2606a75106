#pragma once
// Jet SQL over SQLite: the translator from the Jet dialect to SQLite SQL, and the Jet function set
// that translated statements call.
//
// The engine owns the catalogue; the translator asks it for names through NameResolver. Every table,
// field and alias name of the Jet text is matched without regard to case (Finnish letters too) and
// comes out quoted in its stored spelling. Queries and plain actions come out as one SQLite statement,
// with Jet's meaning kept: Like, &, + of texts, / as floating division, "= Null" as a null test,
// Currency arithmetic rounded to its 4 decimals, computed texts compared in the FI order, DISTINCT
// and GROUP BY rows in key order, a scalar subquery checked to give at most one row. Data
// definition comes out as a parsed description that the engine carries out through its own
// object model, so that the catalogue stays in step.
//
// What the engine must provide:
//  - registerFunctions() on every connection before a translated statement is prepared;
//  - the collation "FI", declared on every Text/Memo column (the translator adds COLLATE FI only
//    where two computed texts are compared);
//  - storage as Jet types: Boolean -1/0, Date/Time REAL day numbers (day 0 = 30.12.1899),
//    Currency REAL with at most 4 decimals. The exact money sum is the registered aggregate
//    "jet_sum" (fixed-point while every value has at most 4 decimals); the translator turns every
//    Jet Sum() into it, so the engine needs nothing more for it;
//  - values for "?" placeholders, which the translation keeps in their places and order;
//  - when stepping a translated statement fails, functionError() on sqlite3_errmsg() to get the Jet
//    number of an error raised by a registered function (division by zero, a scalar subquery with
//    several rows, a conversion error, …).

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

struct sqlite3;

namespace zelvo::jet::sql {

// One field of a stored table as the catalogue holds it. `type` is the DAO type code
// (1 Boolean, 2 Byte, 3 Integer, 4 Long, 5 Currency, 6 Single, 7 Double, 8 Date/Time, 9 Binary,
// 10 Text, 11 LongBinary, 12 Memo); `size` is a text field's length, 0 otherwise;
// `autoIncrement` is an AutoNumber (Counter) field.
struct FieldInfo {
    QString name;
    int type = 0;
    int size = 0;
    bool autoIncrement = false;
};

// The engine's catalogue as the translator sees it.
class NameResolver {
public:
    virtual ~NameResolver() = default;
    // The stored spelling of a table, matched without regard to case (Å/Ä/Ö and other letters too);
    // empty when there is no such table.
    virtual QString tableName(const QString& name) const = 0;
    // The fields of a stored table (stored spelling as tableName() gave it), in creation order.
    virtual QList<FieldInfo> tableFields(const QString& storedTable) const = 0;
    // Runs a read-only SQLite SELECT of one column and gives its values in row order; the
    // translator calls it only for the column headings of a TRANSFORM … PIVOT. Returns false when
    // it cannot run it (the crosstab is then refused).
    virtual bool selectValues(const QString& sqliteSelect, QList<QVariant>& values) const { return false; }
};

struct Error {
    int number = 0;  // Jet's error number; 0 = no error
    QString text;
};

struct IndexField {
    QString name;  // stored spelling
    bool descending = false;
};

enum class StatementKind {
    Select,      // sql: one read-only SELECT
    Insert,      // sql: the action to run
    Update,      //   "
    Delete,      //   "
    SelectInto,  // create `table` with `fields`, then run sql (INSERT INTO "table" (…) SELECT …)
    CreateTable, // create `table` with `fields`
    DropTable,   // drop `table` (stored spelling) with its catalogue rows and indexes
    CreateIndex, // create index `index` on `table` over `indexFields`, flags `primary`/`unique`
    DropIndex,   // drop index `index` of `table`
    AddColumn,   // add fields[0] to `table`
    DropColumn,  // drop the field `column` (stored spelling) of `table`
};

struct Statement {
    StatementKind kind = StatementKind::Select;
    QString sql;
    // Stored spelling of an existing table; for SelectInto/CreateTable the new table's name as written.
    QString table;
    // CreateTable/AddColumn: the definitions as written (`text( n)` gives type 10 with size n, Text
    // without a size 255, COUNTER/AUTOINCREMENT an autoincrement Long). Select and SelectInto: one
    // per result column, in order: the source field where the column is a plain field, else the
    // type its expression has by the engine's rules (Sum, Min, Max of Currency is Currency, a date
    // plus a number is a Date, IIf the widest of its branches, a truth value a Long -1/0, …).
    // Type 0: the expression has no one type (the values decide, row by row); SelectInto gives a
    // computed text type 0 too, so that the values decide between Text and Memo.
    QList<FieldInfo> fields;
    QString index;  // CreateIndex/DropIndex: the index name as written
    QList<IndexField> indexFields;
    bool primary = false;
    bool unique = false;
    QString column;  // DropColumn
};

struct Translation {
    Statement statement;
    Error error;  // number 0 when the translation succeeded
    bool ok() const { return error.number == 0; }
};

// Translates one Jet SQL text (a trailing ";" allowed). Syntax errors come back with Jet's numbers:
// 3075 in an expression, 3131 FROM clause, 3138 ORDER BY clause, 3141 SELECT statement,
// 3144 UPDATE, 3134 INSERT INTO, 3129 not a statement, 3290/3292 CREATE TABLE / field definition,
// 3085 unknown function, 3078 unknown table, 3061 unknown field (Jet takes it as a parameter),
// 3079 an unqualified field of several tables, 3010 SELECT … INTO an existing table,
// 3376 DROP of a missing table.
Translation translate(const QString& jetSql, const NameResolver& names);

// Jet's Like: "*" any text, "?" one character, "#" one digit, "[a-z]" / "[!a-z]" sets; case is
// ignored (Finnish letters too). Also serves pattern matching of names outside SQL.
bool likeMatch(const QString& text, const QString& pattern);

// The clock of Now() and Date(); an empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);

// Registers the Jet function set (jet_year, jet_format, jet_sum, jet_like, …) on a connection.
// Returns the SQLite result code.
int registerFunctions(sqlite3* db);

// The Jet error carried by an SQLite error message that a registered function raised; nullopt when
// the message did not come from one.
std::optional<Error> functionError(const QString& sqliteMessage);

}  // namespace zelvo::jet::sql
