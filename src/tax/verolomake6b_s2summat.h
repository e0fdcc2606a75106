#pragma once
// The amounts of the tax forms' fields: printed at their place on the form page as the run's
// current sum, and filed as the field's line.

#include <QString>

namespace zelvo {

struct Verolomakeajo;

// Prints the amount at (x, y) mm, x the right edge; 0 prints nothing.
void LomakesummaTulosta(Verolomakeajo& ajo, double summa, int x, float y);
// Prints the amount and files it as the line of koodi; a negative amount adds its error line with
// the caption and is filed all the same.
void LomakesummaTarkistaen(Verolomakeajo& ajo, const QString& koodi, const QString& kuvaus, double summa, int x, float y);
// Prints the amount and files it as the line of koodi, whatever its sign.
void LomakesummaSellaisenaan(Verolomakeajo& ajo, const QString& koodi, double summa, int x, float y);

}  // namespace zelvo
