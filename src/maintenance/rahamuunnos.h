#pragma once
// Exact money arithmetic of the year-end: amounts rounded to cents with halves upwards, and the
// conversion between marks and euros at the company's rate, without going through binary floats.

#include "platform/jet/Currency.h"

namespace zelvo {

// Rounded to two decimals, halves towards positive infinity (as Pyöristä rounds).
Currency SenteiksiPyöristä(Currency arvo);
// The amount times the rate (marks of euros), rounded to cents.
Currency KurssillaKerrottu(Currency arvo, double kurssi);
// The amount divided by the rate (euros of marks), rounded to cents.
Currency KurssillaJaettu(Currency arvo, double kurssi);

}  // namespace zelvo
