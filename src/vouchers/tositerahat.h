#pragma once
// The exact money arithmetic of voucher entry: the rounding of every amount to cents (halves
// upwards), a share of an amount by a percentage or a factor, and the net part of a gross amount.
// Percentages and factors come from typed texts and formulas as doubles; they are turned into
// exact fractions before they meet an amount, so no amount passes through a double.

#include "platform/jet/Currency.h"

namespace zelvo {

// The amount rounded to cents, halves upwards.
Currency Pyöristä(Currency arvo);
// arvo × kerroin rounded to cents (the factor to 9 decimals).
Currency KerroinOsuus(Currency arvo, double kerroin);
// arvo × prosentti / 100 rounded to cents.
Currency ProsenttiOsuus(Currency arvo, double prosentti);
// arvo / (prosentti / 100 + 1) rounded to cents: the net part of a gross amount.
Currency BruttostaNetto(Currency arvo, double prosentti);

}  // namespace zelvo
