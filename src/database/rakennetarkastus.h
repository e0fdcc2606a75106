#pragma once
// Whether a database file from elsewhere has the structure this program makes. A restored backup,
// a company file opened, the other companies whose charts are kept in step and a sister program's
// database are taken into use only when their schema is the engine's own: no triggers or views, and
// each table and index as the engine makes it from the file's table definitions, with no rule of
// the file's own (a UNIQUE … ON CONFLICT REPLACE that drops entries, a CHECK, another column type).
// A company file besides keeps the company schema's field types and unique indexes in the tables
// that the schema makes. Such a file is refused with what differs named, never rebuilt.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace zelvo {

// What differs in a file of this engine (a sister program's database): one line for each object.
QStringList KannanRakennepoikkeamat(sqlite3* kanta);
// The same for a company file, its tables also compared with the company schema.
QStringList YrityskannanRakennepoikkeamat(sqlite3* kanta);

// "Tietokannan rakenne poikkeaa ohjelman omasta: " and the list; empty when nothing differs.
QString RakennepoikkeamatTeksti(const QStringList& poikkeamat);

// For an open of a company file: drops its triggers and views with a message (see
// AvatunKannanVieraatPoista), then refuses, after a stop box naming `tiedosto` when given and what
// differs, a file whose structure is not the program's own. False when the file is not to be used.
bool AvatunYrityskannanRakenneTarkasta(sqlite3* kanta, const QString& tiedosto = QString());

}  // namespace zelvo
