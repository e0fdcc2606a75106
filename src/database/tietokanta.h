#pragma once
// The open company database: the engine object through which every routine reaches it, its path
// and whether it is open. The opening of the database sets them; the record and field routines
// of the table slots read them.

#include "platform/jet/Database.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace zelvo {

// The open company database; null while none is open.
inline std::unique_ptr<jet::Database> Tietokanta;
// The path of the company database file.
inline QString Tietokantatiedosto;
// -1 while the company database is open, else 0.
inline int16_t TietokantaAuki = 0;
// -1 from the moment the start-up begins opening the company database until the user has given its
// program password: the books are open to the program, not yet to the user.
inline int16_t KirjanpitoLukittu = 0;
// Whether the user's commands (shortcuts, menus) may reach the books.
inline bool KirjanpitoKäytettävissä() { return TietokantaAuki != 0 && KirjanpitoLukittu == 0; }

// Records the engine's last error as the current error, for the common error box.
void MoottorinVirheAseta();

}  // namespace zelvo
