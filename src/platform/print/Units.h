#pragma once
// Units of the print surface. Everything on a page is measured in twips (1440 per inch, 20 per
// point); callers speak millimetres at 56.7 twips each and centimetres at 567.

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvo::print {

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerPoint = 20.0;
inline constexpr double TwipsPerMillimetre = 56.7;
inline constexpr double TwipsPerCentimetre = 567.0;

constexpr double millimetresToTwips(double mm) { return mm * TwipsPerMillimetre; }
constexpr double centimetresToTwips(double cm) { return cm * TwipsPerCentimetre; }

// Rounds to the nearest integer, halves to the even neighbour, clamped to the 16-bit range.
int16_t roundToInt16(double value);

// A length written as a number with an optional unit: "1.5cm", "10 mm", "1in", "12pt", or a bare
// number of twips ("720", "720twips"). "," is accepted as the decimal point. Nothing when the text
// is no length.
std::optional<double> parseLength(const QString& text);

}  // namespace zelvo::print
