#pragma once
// The tax forms of tax year 2010: the run's steps and its entry from the print menu.

#include "tax/verolomaketulostus.h"

namespace zelvo {

// 6B (pages 1 to 4, its record closed after page 4), 72, 73, 8A and 62. The filing run prints no
// checking lists.
Verolomakevuosi Verolomakkeet2010();
// "verolomake6b2010" (tila 2); tila 9 writes the filing file instead.
void Verolomakkeet2010Tulosta(int16_t tila, QString& pyyntö);

}  // namespace zelvo
