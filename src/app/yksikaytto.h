#pragma once
// One copy of the program per program folder: the running copy holds an exclusive lock file in the
// program folder for as long as it runs. A copy started by the program's own restart waits, for a
// bounded time, for the old copy to let go of the lock; it never skips the check.

#include <QString>

namespace zelvo {

inline const QString YksikäyttöLukkotiedosto = QStringLiteral("ZelvoKp.lock");
// How long a restarted copy waits for the old copy to end, in seconds.
inline double UudelleenkäynnistysOdotusSek = 30;

// Takes the lock of the folder; true when this copy may run. With `uudelleenkäynnistys` it waits
// up to UudelleenkäynnistysOdotusSek for the old copy. A lock left by a copy that no longer runs
// is taken over.
bool OhjelmaLukitse(const QString& hakemisto, bool uudelleenkäynnistys);
// Lets go of the lock (at the end of the program; before a restart starts the new copy).
void OhjelmaLukkoVapauta();
// True while this copy holds the lock.
bool OhjelmaLukittu();

}  // namespace zelvo
