#pragma once
// Numbers written by a format pattern: "0" a digit always written, "#" a digit written only when
// significant, "," in the whole part groups the digits by thousands, "." the decimal point
// (written as the program's decimal separator); other characters stand as they are. The value is
// rounded, halves away from zero, to the pattern's decimals.

#include <QString>

namespace zelvo {

// Written between digit groups of a pattern with ",".
inline const QString KuvionTuhatErotin = QStringLiteral(" ");

// An empty pattern gives the general form: the plain number form without its blank, with the
// program's decimal separator.
QString LukuKuviolla(double arvo, const QString& kuvio);

}  // namespace zelvo
