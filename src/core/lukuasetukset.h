#pragma once
// The program's own number and date settings. Numbers and dates are written and read by these,
// never by the system locale. They hold the Finnish defaults until the settings file is loaded
// at start-up, which then sets them from its number and date record.

#include <QString>
#include <cstdint>

namespace zelvo {

// Decimal separator; the program accepts only ",".
inline QString DesimaaliErotin = QStringLiteral(",");
// Written between digit groups by the fixed-width number formatter and removed from typed numbers.
inline QString TuhatErotin = QStringLiteral(" ");
// Sign of a negative number in the fixed-width formatter: 0 a trailing "-", 1 "-" right before the
// first digit, 2 "-" in the first column, 3 parentheses around the number, 4 "(" in the first
// column and ")" in the last.
inline int16_t MiinusMerkintä = 1;
// Date order of the six-digit layer: 0 and 3 day month year, 1 and 4 month day year, 2 and 5 year
// month day; 3 to 5 with a four-digit year.
inline int16_t PvmJärjestys = 3;
// Date separator of the six-digit layer; "Q" means none.
inline QString PvmErotin = QStringLiteral(".");
// Non-zero keeps the leading zeros of day and month.
inline int16_t PvmEtunollat = 0;

}  // namespace zelvo
