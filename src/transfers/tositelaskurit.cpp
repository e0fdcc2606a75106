/*
 * Raises the two voucher counters in the Parametrit record within the caller's transaction, which
 * the caller still has to confirm.
 */
#include "transfers/tositelaskurit.h"

#include "core/luvut.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Recordset.h"

#include <algorithm>

namespace zelvo {

bool TositelaskuritNosta(Kirjaustapahtuma& tapahtuma, double suurinNumero)
{
    if (!tapahtuma.tarkista(TauluEditoi(ParametritNro)))
        return false;
    for (const char* nimi : {"Viimeinen_tositenro", "Suurin_tositenro"}) {
        const QString kenttä = QLatin1String(nimi);
        const double ennen = LukuAlusta(KenttäArvo(KenttäLue(ParametritNro, kenttä)).toString());
        // With 135 as the largest number written, a counter at 120 becomes 135 and one at 150
        // stays.
        tapahtuma.tarkista(KenttäAseta(ParametritNro, kenttä, std::max(ennen, suurinNumero)));
    }
    jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
    // A missing recordset counts as a failure, like a failed update.
    return tapahtuma.kunnossa() && tapahtuma.tarkista(parametrit && parametrit->update());
}

}  // namespace zelvo
