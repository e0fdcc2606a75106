#pragma once
// Exact cent amounts of ratios and the conversion between marks and euros: products of amounts
// and rates are taken on the 1/10000 units in 128 bits and rounded to cents with halves upwards
// (towards positive infinity: 0.005 is 0.01, -0.005 is 0.00), the way amounts typed in one
// currency are converted into the other everywhere in the program.

#include "platform/jet/Currency.h"

#include <cstdint>
#include <optional>

namespace zelvo {

// arvo × osoittaja / nimittäjä rounded to cents; 0 for nimittäjä 0; nothing beyond the Currency range.
std::optional<Currency> SuhdeSenteiksiRajoissa(Currency arvo, int64_t osoittaja, int64_t nimittäjä);
// The same for amounts whose result is known to fit.
Currency SuhdeSenteiksi(Currency arvo, int64_t osoittaja, int64_t nimittäjä);

// Marks to euros and euros to marks at `kurssi` marks per euro.
Currency MarkatEuroiksi(Currency markat, double kurssi);
Currency EurotMarkoiksi(Currency eurot, double kurssi);
// The amount of the other currency for `summa` of the processing currency (euros when `euroina`);
// nothing when it lies beyond the Currency range.
std::optional<Currency> ToisenValuutanSumma(Currency summa, bool euroina, double kurssi);

}  // namespace zelvo
