#pragma once
// The list definition being printed, shown or edited from a print selection window: the edit
// keeps the delivered version in "PerusLom" and the previous one as ".Bak"; the print in progress
// keeps what it read, the next print reads the new file.

#include <QString>

namespace zelvo {

// The file named by TulostusTiedostoParametrit (section "Tiedosto", key "Nimi").
QString TulostettavaListamääritys();
// Shows the file's text in a message box (empty when the file is missing).
void ListamääritysNäytä();
// Lets the user edit the file's text; a cancel changes nothing.
void ListamääritysMuuta();

}  // namespace zelvo
