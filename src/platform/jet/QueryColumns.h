#pragma once
// What the recordsets over a query share: the description of the query's columns and the count of
// the rows it gives, by a count query over the same text.

#include "platform/jet/Recordset.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <optional>

namespace zelvo::jet {

class Database;
class SqliteStatement;

// The fields of the statement's columns from `firstColumn` on. `baseTable`, when not empty, is the
// table that AddNew, Edit and Delete write (its fields get their positions); `columnTypes` the type
// code of each column by its expression, 0 where the values decide, empty when unknown.
QList<RecordsetField> describeQueryColumns(Database& db, const SqliteStatement& statement, int firstColumn,
                                           const QString& baseTable, const QList<int>& columnTypes);

// The selects whose rows to count or sum in place of a select, to try in turn. An ORDER BY at its
// end does not change which rows there are but makes SQLite read them all in order, so the text
// before the last ORDER BY comes first when nothing after it limits the rows; a cut inside a
// subquery, a window or a quoted text leaves a text that does not prepare, and the select as
// written follows.
QStringList unorderedSelectsOf(QString select);

// The select with a column put before its first one: the numbers of its ORDER BY's terms that
// name a column by its place ("ORDER BY 2 DESC") count one more.
QString orderNumbersShifted(const QString& select);

// Prepares `sql`, a query made over the text of `source` that holds its parameters where they stand
// (an ORDER BY at its end may be left out), with the values bound to `source`; false when it does
// not prepare.
bool prepareOverQuery(Database& db, SqliteStatement& derived, const QString& sql, const SqliteStatement& source);

// The number of rows the prepared statement gives, with the values bound to it, by a count query;
// nothing when that query cannot be prepared.
std::optional<qint64> countQueryRows(Database& db, const SqliteStatement& statement);

}  // namespace zelvo::jet
