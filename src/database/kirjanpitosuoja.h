#pragma once
// The company's files follow its program password: with one set, the company file, its ".Bak",
// journal and damaged copy, the copy kept before a program update, every archive of it and the
// trace log (which receives every printed text) are their owner's alone, and so is each file made
// from then on; without one, the user's own file-creation mask holds.

#include <QStringList>

#include <functional>

namespace zelvo {

// Whether the company's parameter record holds a program password: read from the open tables, or
// from the file `Tietokantatiedosto` before they are open (false when it cannot be read).
bool KirjanpidollaSalasana();
// Turns the protection on or off by the password and brings the existing files into line.
void KirjanpidonTiedostotSuojaa();

// The company's further archive folders (the backup settings' folder), installed by the backups.
inline std::function<QStringList()> ArkistokansiotKoukku;

}  // namespace zelvo
