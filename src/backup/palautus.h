#pragma once
// Restoring backups into the company folder, whole or not at all. The source is checked first (an
// archive must read back whole, hold only plain names of the company's own files within the
// unpacking limits and exactly one "Zelvo.mdb"); every file is written to a work folder in the
// company folder, and the database must open there as a company database of this program. Then the
// current database is archived under a name of its own, and only when that worked do the files
// take their names, each in one rename. When one of them fails, those already renamed get their
// earlier contents back, so the company folder is as it was.

#include "platform/zip/ZipArchive.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zelvo {

struct PalautusTulos {
    int koodi = 0;          // 0 done, else a code of turvallinenkopio.h or the zip layer
    QString syy;            // why it was refused, for the user; empty when done
    // Files of a failed restore that could not be given their earlier contents back. The database
    // takes its name last, so a failed restore never leaves it replaced.
    QStringList jäivät;
    bool onnistui() const { return koodi == 0; }
};

// The code of a source that a restore refuses (not a company database, not the company's file).
inline constexpr int PalautusHylätty = 76;

// A company database and its lists stay far below these, each file and all of them together; a
// larger or more tightly packed archive or folder, or one of more files, is not restored.
inline constexpr zip::EntryLimits PalautuksenRajat{.maxSize = qint64(8) * 1024 * 1024 * 1024,
                                                   .maxRatio = 200,
                                                   .maxTotalSize = qint64(8) * 1024 * 1024 * 1024,
                                                   .maxEntries = 10000};

// The name of the company database and of the safety archive's description.
inline const QString TietokannanNimi = QStringLiteral("Zelvo.mdb");
inline const QString PalautuksenTurvaArkisto = QStringLiteral("Ennen_varmuuskopion_palautusta");

// True for "Zelvo.mdb" in any letter case.
bool OnTietokannanNimi(const QString& nimi);

// The last words of a failed restore's message: that the company's files are as they were, or
// which of them stayed restored.
QString PalautuksenTila(const PalautusTulos& tulos);

// Unpacks an archive of the program's backups into the company folder.
PalautusTulos ArkistoPalauta(const QString& arkisto);
// Copies the named files of a backup folder into the company folder under their own names, the
// database through the same checks as an archive's. `edistyminen` hears of each file as it is read.
PalautusTulos TiedostotPalauta(const QString& kansio, const QStringList& nimet,
                               const std::function<void(const QString& lähde)>& edistyminen = {});
// One file of a backup folder.
PalautusTulos TiedostoPalauta(const QString& lähde);

}  // namespace zelvo
