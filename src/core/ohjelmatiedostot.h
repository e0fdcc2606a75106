#pragma once
// The program's own files in its folder, which a single company's books share: the program, the
// updater and a new one, the update package, the mark of an unfinished update and the sqlite3
// shell's collation library. A file from outside may name them, but no reader takes one of them
// in as data or renames it.

#include <QString>

namespace zelvo {

// True for one of them in the start folder or beside the running program, in any letter case,
// and for the running program itself; a link counts as the file it leads to.
bool OhjelmanTiedosto(const QString& polku);

}  // namespace zelvo
