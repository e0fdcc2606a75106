#pragma once
// The framework's start-up: the settings of PPARAMET.P00 into their variables, the constant tables,
// the default printer, and a new updater left by the last program update.

#include <QString>

#include <functional>

namespace zelvo {

// The updater and the new updater that a program update leaves beside it, in the program folder.
inline const QString Päivitysohjelma = QStringLiteral("Päivitys");
inline const QString UusiPäivitysohjelma = QStringLiteral("UusiPäivitys");

// Answers whether the new updater at the path is the one the update run verified; installed by
// the program update. Without it, or on a no, the new updater is not installed.
inline std::function<bool(const QString& polku)> UusiPäivitysohjelmaTarkistettu;

// What the program update found of an install cut off midway in the program folder.
enum class KeskeneräinenPäivitys { Ei, Palautettu, EiPalautettu };
// Puts back an install cut off midway; installed by the program update.
inline std::function<KeskeneräinenPäivitys(const QString& ohjelmahakemisto)> KeskeneräinenPäivitysPalautaKoukku;
// True when the program may start: no install was cut off midway in the folder. Otherwise the old
// files are put back first (new and old files must never run side by side) and the user is told
// to start the program again, or, when they could not be put back, to run the updater first.
bool KeskeneräinenPäivitysKäsittele(const QString& ohjelmahakemisto);

// Ends the program at once, without closing its windows: the open files are closed and the process
// exits. Tests install an ending of their own, after which the caller returns.
inline std::function<void(int paluukoodi)> OhjelmanLopetusKoukku;
void OhjelmaLopetaHeti(int paluukoodi = 0);

// Runs once, while the main window loads, before the company database is opened.
void RunkoMuuttujatLue();
// The system's default printer as the program's printer (KirjoitinNimi). Runs once, when the main
// window has been shown: asking the print system takes longer than the rest of the start-up's
// settings, and until then the printer is asked of the system where it is needed.
void OletuskirjoitinLue();

}  // namespace zelvo
