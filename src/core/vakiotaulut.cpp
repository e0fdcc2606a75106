/*
 * Fills two process-wide values at start-up; the number characters depend on the decimal separator
 * set before the call.
 */
#include "core/vakiotaulut.h"

#include "core/lukuasetukset.h"
#include "core/tekstit_pakatut.h"

namespace zelvo {

namespace {
constexpr int16_t TyhjäPakattuPvm = -32768;
}

void NumeromerkitTäytä() { NumerotMiinus = Numerot + QLatin1Char('-') + DesimaaliErotin; }

void KenttäOletusArvoAseta() { KenttäOletusArvo = MKI(TyhjäPakattuPvm); }

}  // namespace zelvo
