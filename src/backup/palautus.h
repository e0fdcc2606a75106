#pragma once
// Restoring backups into the company folder without ever leaving a half-written or foreign company
// database there. The source is checked first (an archive must read back whole, hold only plain
// file names and exactly one "Zelvo.mdb"); the database is written to a temporary file in the
// company folder and must open as a company database of this program; then the current database
// is archived under a name of its own, and only when that worked does the new file take the
// database's name, in one rename. Other files follow, each also renamed into place.

#include <QString>

namespace zelvo {

struct PalautusTulos {
    int koodi = 0;   // 0 done, else a code of turvallinenkopio.h or the zip layer
    QString syy;     // why it was refused, for the user; empty when done
    bool onnistui() const { return koodi == 0; }
};

// The name of the company database and of the safety archive's description.
inline const QString TietokannanNimi = QStringLiteral("Zelvo.mdb");
inline const QString PalautuksenTurvaArkisto = QStringLiteral("Ennen_varmuuskopion_palautusta");

// True for "Zelvo.mdb" in any letter case.
bool OnTietokannanNimi(const QString& nimi);

// Unpacks an archive of the program's backups into the company folder.
PalautusTulos ArkistoPalauta(const QString& arkisto);
// Copies one file of a backup folder into the company folder under its own name; the database
// file goes through the same checks as an archive's.
PalautusTulos TiedostoPalauta(const QString& lähde);

}  // namespace zelvo
