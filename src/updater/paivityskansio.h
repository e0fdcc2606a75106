#pragma once
// The update folder of the program folder and the start of the updater. A package's signed list
// is checked in the archive first (signature, a newer version of this program, no entry beyond its
// list), before anything of it is unpacked; then it is unpacked into a fresh folder beside the
// update folder and checked there again with every file's hash. Only a package that passes replaces
// the update folder.

#include "updater/asennus.h"
#include "updater/luettelo.h"

#include <QString>

namespace zelvo {

// A file or folder of the program folder (the current folder while none is set).
QString OhjelmakansionPolku(const QString& nimi);

// Unpacks and checks the package; on success it is the new update folder, otherwise the update
// folder stays as it was (an empty one when there was none) and the reason comes back
// (PaketinVirhe::Ei on success). `purkuVirhe` gets the
// zip layer's code when the archive could not be read or unpacked.
PaketinVirhe PäivityspakettiValmistele(const QString& paketti, int* purkuVirhe = nullptr);

// Checks the updater against its check file and starts it with the program's own name; the
// program ends in either case.
void PäivitysohjelmaKäynnistä();

// The start-up's check of a new updater: true when the update folder still holds the verified
// package and the file is its "UusiPäivitys" byte for byte.
bool UusiPäivitysohjelmaOnTarkistettu(const QString& polku);

}  // namespace zelvo
