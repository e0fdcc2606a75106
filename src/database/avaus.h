#pragma once
// Opening the company database at start-up (with creation, upgrade and every error case), the
// read-only files, and reopening the file with all its tables after a change.

#include <QString>

#include <cstdint>

namespace zelvo {

// The company setting Tekstimuotoilut_käytössä, read at every opening.
inline int16_t TekstimuotoilutKäytössä = 0;

// Mode 0: the start-up opening (the two texts are not used). Mode 1: applies the structure
// editor's commands and property lines to the open database and returns.
void TietokantaAvaa(int16_t tila, const QString& komennot = QString(), const QString& ominaisuudet = QString());

namespace jet {
class Database;
}

// Brings the indexes of a file made by an earlier version up to date: the chart of accounts' sort
// key not unique, the lookup indexes of the entry tables present; then the planner's statistics of a
// large company (SuunnittelutilastotPäivitä). Nothing on a read-only file.
// False with the engine's error set when a change was refused (the file is then left as it was).
bool TietokannanIndeksitKorjaa(jet::Database& tietokanta);

// Closes the database object and forgets the slots' recordsets.
void TietokantaObjektiSulje();
// Opens Tietokantatiedosto again into Tietokanta and every table into its slot with its primary
// index. False with the current error set when the file or a standard table cannot be opened.
bool TietokantaJaTaulutAvaa();

// A failure after the file opened: the common error box, the database closed, the rescue menu.
void TietokantaAvausVirhe(const QString& kohta);

// Clears the read-only attribute of an existing read-only file, telling the user; 1 when cleared.
int16_t VainLukuMääritysPoista(const QString& tiedosto);
// Offers to clear the read-only attribute of every read-only file in the file's folder.
void HakemistonVainLukuPoista(const QString& tiedosto);

}  // namespace zelvo
