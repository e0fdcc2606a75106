#pragma once
// The program password as the company's backups keep it, for when the company file itself cannot
// be read: the newest backup whose database can be read tells it.

#include "database/tiedostonsalasana.h"

namespace zelvo {

// The stored password of the newest readable backup of the company: the archives of its backup
// folders and the file kept before the last compaction. Not read when none could be read.
TiedostonSalasana UusimmanVarmuuskopionSalasana();

}  // namespace zelvo
