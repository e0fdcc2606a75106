#pragma once
// Triggers and views in a company file. The program makes neither, so every one of them came with a
// file from elsewhere, and a trigger would run on the program's own writes (a trigger that deletes
// each new entry, for instance). The restore refuses a database that holds any; the start-up open,
// and the open of the other companies whose charts are kept in step, drop them from the company
// file before anything is written, and tell the user which. A sister program's database with any
// is refused; an outside database is read with them turned off.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace zelvo {

// "trigger <name>" and "view <name>" for each one of the main file, in the file's order; empty for
// a file without them.
QStringList VieraatKantaobjektit(sqlite3* kanta);

// "Tietokannassa on ohjelmaan kuulumattomia triggereitä tai näkymiä: " and their list; empty for a
// file without them.
QString VieraatKantaobjektitTeksti(sqlite3* kanta);

// For a database that another program keeps and this one only reads: none of them runs or is read
// on this connection from now on (a view then fails as a missing table would). False when SQLite
// would not turn them off.
bool VieraatKantaobjektitPoisKäytöstä(sqlite3* kanta);

// Drops them all in one transaction: true when none is left.
bool VieraatKantaobjektitPoista(sqlite3* kanta);

// For an open of a company file: drops them and tells the user which were dropped (from the file
// named by `tiedosto`, when given). False, after a stop box, when they could not be dropped; the
// file is then not to be used.
bool AvatunKannanVieraatPoista(sqlite3* kanta, const QString& tiedosto = QString());

}  // namespace zelvo
