#pragma once
// How the formula language and the selection texts recognise numbers in text.

#include <QString>

namespace zelvo {

// True when the text reads as a number in the program's own form: blanks around it, an optional
// sign, digits with at most one decimal separator, an optional exponent.
bool OnPaikallinenLuku(const QString& teksti);
// True when the text is a plain number as it may stand in SQL: an optional sign, digits and at
// most one "." decimal point.
bool OnPelkkäLuku(const QString& teksti);

}  // namespace zelvo
