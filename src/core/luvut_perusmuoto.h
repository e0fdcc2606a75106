#pragma once
// The plain number form written into SQL, command texts, messages and files, and the leading
// number of a text, as every reader of typed or stored numbers takes it.

#include "platform/jet/Currency.h"

#include <QString>

namespace zelvo {

// At most 15 significant digits, "." as the decimal point, no zero before the point of a value
// below 1 (".24", "-.5"), "-" before a negative value and one blank before any other; magnitudes
// from 10^15 and below 10^-4 in exponent form ("1E+16", "1.5E-05").
QString LukuPerusmuoto(double arvo);
// The same for an amount: up to four decimals, never an exponent.
QString LukuPerusmuoto(Currency arvo);

// The leading number of a text: blanks and tabs anywhere are skipped, then an optional sign,
// digits, one "." with decimals and an optional exponent "E" or "D" are read up to the first
// character that does not fit. A text without a number reads as 0; so does a number too large for
// a double, for which *liianSuuri (when given) becomes true.
double LukuAlusta(const QString& teksti, bool* liianSuuri = nullptr);

// True when the text is not empty and holds only the digits 0 to 9.
bool VainNumeroita(const QString& teksti);

}  // namespace zelvo
