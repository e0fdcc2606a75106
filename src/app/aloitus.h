#pragma once
// The program's start: the constants, the decimal-comma check, the start window with its counter,
// the refusal of a second copy, the company choice, the trace log, the table registry and the main
// window, whose loading opens the database and asks the program password.

#include "session/ohjelmatila.h"

#include <QFont>
#include <QString>

namespace zelvo {

inline const QString UudelleenkäynnistysValitsin = QStringLiteral("/Uudelleenkäynnistys");

// Runs the start once; when it returns the program is driven by window events, unless it was
// ended on the way (the main window is then not shown).
void Main();

// The font of the program's windows: the forms' face, MS Sans Serif, at 8.25 points, resolved to
// an installed family as the print fonts and the controls' font names are (a metric-compatible
// one where there is one), so that captions laid out for it fit their controls.
QFont SovelluksenFontti();

// Installs what the lower layers call up through: the closing of every window, the company
// caption of the main window, the program password of the start-up menu, the extras with the
// program kind, and the tips of the day from the help texts.
void AloitusPalvelutAsenna();

}  // namespace zelvo
