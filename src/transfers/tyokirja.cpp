/*
 * Keeps workbooks away from the readers of text files: OnkoTyökirja decides, and when the result
 * is true the user has already been told, so the caller only has to stop.
 */
#include "transfers/tyokirja.h"

#include "core/tiedostot.h"
#include "core/viestit.h"

namespace zelvo {

bool TyökirjaTekstinäTorjuttu(const QString& polku)
{
    if (!OnkoTyökirja(polku))
        return false;
    ViestiStop(QStringLiteral("Tiedosto '") + polku
               + QStringLiteral("' on taulukkolaskennan työkirja eikä tekstitiedosto, joten sitä ei lueta. Tilikartan "
                                "voi lukea työkirjasta komennolla ")
               + TyökirjanTilikarttakomento
               + QStringLiteral("; muut tiedot tallenna työkirjasta ensin tekstitiedostoksi (csv)."));
    return true;
}

}  // namespace zelvo
