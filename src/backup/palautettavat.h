#pragma once
// What a restore may write into the company folder: the company database and the company's own
// files that the backup window copies by name (lists, forms, labels and transfer definitions, the
// account definitions). Nothing else of a backup is written; above all no file of the program,
// which shares its folder with the books of a single company.

#include <QString>

namespace zelvo {

// True for a bare file name that a restore writes.
bool PalautettavaTiedosto(const QString& nimi);

}  // namespace zelvo
