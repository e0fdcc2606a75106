#pragma once
// Compacting, repairing and closing the company database.

#include <QVariant>

namespace zelvo {

// Compacts the closed database file into the Finnish order; the file before it stays as ".Bak".
// Leaves the database open again in Tietokanta. False when the file could not be compacted (the
// file is then as it was and open again when it opens).
bool TietokantaEheytä();
// The user's repair and compaction: mode 0 asks first, 1 does not, 2 neither asks nor ends.
void TietokantaKorjaa(const QVariant& tila = QVariant());
// Closes the database when it is open.
void TietokantaSulje();

}  // namespace zelvo
