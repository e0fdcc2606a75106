#pragma once
// Numbers as Jet's functions read and write them: the program's Finnish forms (decimal comma),
// never the system locale.

#include <QString>
#include <optional>

namespace zelvo::jet::sql {

// CStr of a number: "12", "-1,5", "1E+20".
QString numberText(double value);
// Str: a leading blank for non-negative numbers, "." as the decimal point.
QString strText(double value);
// Val: the leading number of a text ("." decimal point, blanks inside ignored, &H/&O prefixes).
double val(const QString& text);
// A whole text read as a number (decimal comma or point, blanks around); nullopt when it is not one.
std::optional<double> parseNumber(const QString& text);

// The digits of |value| rounded half away from zero to `decimals` places, as the decimal text of
// the value's shortest form (so 1.005 rounds to 1.01): integer digits, and exactly `decimals` digits.
struct DecimalDigits {
    bool negative = false;
    QString integer;
    QString fraction;
};
DecimalDigits roundedDigits(double value, int decimals);

// Rounds half to even at `decimals` places on the decimal value (Jet's Round, CInt, CLng).
double roundHalfEven(double value, int decimals);

}  // namespace zelvo::jet::sql
