#pragma once
// What an SQLite file's own schema holds that this engine did not make. The engine makes each table
// and each index of its catalogue by one statement built from the catalogue's definition (its later
// changes keep the same words), and no trigger, view or virtual table. A file from elsewhere may
// carry table rules that drop or replace rows (UNIQUE … ON CONFLICT REPLACE or IGNORE), CHECK
// constraints, column types other than the catalogue's, triggers that run on the program's writes,
// or views that read in place of tables. SQLite runs what an object's statement says, however the
// type column of its schema row is written, so objects are told apart by their statements. A table
// that the catalogue does not describe is never read or written by the engine, and is left alone.

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace zelvo::jet {

struct ForeignObject {
    QString kind;  // "trigger" or "view"
    QString name;
};

// The triggers and views of the main file, in the file's order.
QList<ForeignObject> foreignObjects(sqlite3* db);

// One line for each object of the main file that the engine did not make as it stands, naming the
// object and what differs ("trigger <name>", "view <name>", a table's rule); empty when the schema
// is the engine's own.
QStringList schemaDifferences(sqlite3* db);

}  // namespace zelvo::jet
