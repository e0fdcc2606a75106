#pragma once
// One copy of the program per program folder: the running copy holds an exclusive lock file in the
// program folder for as long as it runs. A copy started by the program's own restart waits, for a
// bounded time, for the old copy to let go of the lock; it never skips the check.

#include <QString>

namespace zelvo {

inline const QString YksikäyttöLukkotiedosto = QStringLiteral("ZelvoKp.lock");
// How long a restarted copy waits for the old copy to end, in seconds.
inline double UudelleenkäynnistysOdotusSek = 30;

// Why the lock was not taken.
enum class LukonEste { Ei, ToinenKopio, EiKirjoitusoikeutta };

// Takes the lock of the folder; true when this copy may run. With `uudelleenkäynnistys` it waits
// up to UudelleenkäynnistysOdotusSek for the old copy. A lock left by a copy that no longer runs
// is taken over.
bool OhjelmaLukitse(const QString& hakemisto, bool uudelleenkäynnistys);
// Why the last OhjelmaLukitse failed: another copy holds the lock, or the lock file cannot be
// written in the folder (read-only, another user's, not a folder at all).
LukonEste OhjelmaLukonEste();
// Tells the user why this copy cannot run, by the reason of the last failed OhjelmaLukitse.
void OhjelmaLukkoEsteIlmoita();
// Lets go of the lock (at the end of the program; before a restart starts the new copy).
void OhjelmaLukkoVapauta();
// True while this copy holds the lock.
bool OhjelmaLukittu();

}  // namespace zelvo
