/*
 * Puts an amount into the run's shared sum and position for printing, and files it either through
 * SummaTyviarvoksi, with the run at hand, or just formatted.
 */
#include "tax/verolomake6b_s2summat.h"

#include "tax/verolomakeajo.h"
#include "tax/verolomakearvot.h"
#include "tax/verolomaketarkistukset.h"

namespace zelvo {

void LomakesummaTulosta(Verolomakeajo& ajo, double summa, int x, float y)
{
    ajo.summa = summa;
    ajo.x = x;
    ajo.y = y;
    ajo.summaTulosta();
}

void LomakesummaTarkistaen(Verolomakeajo& ajo, const QString& koodi, const QString& kuvaus, double summa, int x, float y)
{
    LomakesummaTulosta(ajo, summa, x, y);
    // Set before SummaTyviarvoksi, which gets only the run and the amount, so that its error line
    // can name the field.
    ajo.kenttäkuvaus = kuvaus;
    ajo.rivi(koodi, SummaTyviarvoksi(ajo, summa));
}

void LomakesummaSellaisenaan(Verolomakeajo& ajo, const QString& koodi, double summa, int x, float y)
{
    LomakesummaTulosta(ajo, summa, x, y);
    ajo.rivi(koodi, TyviarvoMuotoile(summa));
}

}  // namespace zelvo
