#pragma once
// Exact money arithmetic of the year-end: amounts rounded to cents with halves upwards, without
// going through binary floats.

#include "platform/jet/Currency.h"

namespace zelvo {

// Rounded to two decimals, halves towards positive infinity (as Pyöristä rounds).
Currency SenteiksiPyöristä(Currency arvo);

}  // namespace zelvo
