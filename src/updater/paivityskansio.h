#pragma once
// The update folder of the program folder and the start of the updater. A package is
// unpacked into a fresh folder beside it and checked there (signature, hashes, no file beyond its
// list, a newer version of this program); only a package that passes replaces the update folder.

#include "updater/asennus.h"
#include "updater/luettelo.h"

#include <QString>

namespace zelvo {

// A file or folder of the program folder (the current folder while none is set).
QString OhjelmakansionPolku(const QString& nimi);

// Unpacks and checks the package; on success it is the new update folder, otherwise the update
// folder stays as it was (an empty one when there was none) and the reason comes back
// (PaketinVirhe::Ei on success). `purkuVirhe` gets the
// zip layer's code when unpacking failed.
PaketinVirhe PäivityspakettiValmistele(const QString& paketti, int* purkuVirhe = nullptr);

// Checks the updater against its check file and starts it with the program's own name; the
// program ends in either case.
void PäivitysohjelmaKäynnistä();

// The start-up's check of a new updater: true when the update folder still holds the verified
// package and the file is its "UusiPäivitys" byte for byte.
bool UusiPäivitysohjelmaOnTarkistettu(const QString& polku);

}  // namespace zelvo
