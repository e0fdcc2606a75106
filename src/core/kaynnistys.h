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

// Ends the program at once, without closing its windows: the open files are closed and the process
// exits. Tests install an ending of their own, after which the caller returns.
inline std::function<void(int paluukoodi)> OhjelmanLopetusKoukku;
void OhjelmaLopetaHeti(int paluukoodi = 0);

// Runs once, while the main window loads, before the company database is opened.
void RunkoMuuttujatLue();

}  // namespace zelvo
