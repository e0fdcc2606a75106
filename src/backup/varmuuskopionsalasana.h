#pragma once
// The program password as the company's backups keep it, for when the company file itself cannot
// be read: the backups whose database can be read tell it.

#include "database/tiedostonsalasana.h"

#include <QList>

namespace zelvo {

// The stored passwords of the company's readable backups, newest first: the archives of its backup
// folders and the file kept before the last compaction. Empty when none could be read.
QList<TiedostonSalasana> VarmuuskopioidenSalasanat();

}  // namespace zelvo
