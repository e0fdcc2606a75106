#pragma once
// The building blocks of the text routines: searches by 1-based position, with the program's rules
// for an empty search text, and upper-casing that keeps every character in its place.

#include <QString>
#include <cstdint>

namespace zelvo {

// 1-based position of the first occurrence at or after position alku, 0 when there is none. An
// empty search text is found at alku of a non-empty text.
int MrkEtsi(const QString& teksti, const QString& haettava, int alku = 1,
            Qt::CaseSensitivity kirjainkoko = Qt::CaseInsensitive);
// Upper case character by character, so positions in the result match the text's.
QString MrkIsoksi(const QString& teksti);
// The text without blanks at either end (tabs and line breaks stay).
QString MrkVälilyönnitPois(const QString& teksti);
// Truth values as the program passes them.
inline constexpr int16_t Tosi = -1;
inline constexpr int16_t Epätosi = 0;
inline int16_t Totuusarvo(bool arvo) { return arvo ? Tosi : Epätosi; }

}  // namespace zelvo
