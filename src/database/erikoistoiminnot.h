#pragma once
// The rescue menu shown instead of the main window when Shift is held at start (mode 1) or the
// database cannot be opened (mode 0). Every choice ends the program.

#include <QString>

#include <cstdint>

namespace zelvo {

// The menu's prompt, title and rows (CR LF between the rows, none after the last).
QString ErikoistoiminnotKehote(int16_t tila);
QString ErikoistoiminnotOtsikko(int16_t tila);
QString ErikoistoiminnotRivit();

void KäynnistysErikoistoiminnot(int16_t tila);
// Runs the action of a row (1 to 9; any other number does nothing). The rows that replace or
// overwrite the data or their backups ask the company's program password first when the database
// has one, read without writing to the file; of a file that cannot be read, every password that
// the backups which can be read hold, and with no such backup those rows stay closed.
void ErikoistoimintoSuorita(int32_t rivi);

}  // namespace zelvo
