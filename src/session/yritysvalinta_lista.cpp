/*
 * Asks the user to pick a row, through the registered window or else through the plain list of the
 * core, and brings both to one result: a row from 1, or 0 together with KysymysPeruttu.
 */
#include "session/yritysvalinta_lista.h"

#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"

namespace zelvo {

int32_t ValintalistaSuorita(const QString& kysymys, const QString& otsikko, int32_t valinta, const QString& rivit,
                            const QString& optiot)
{
    KysymysPeruttu = 0;
    QString optioteksti = optiot;
    QString sarakeotsikko = otsikko;
    QString näytetyt = rivit;
    int32_t valittu = 0;
    const bool kysytty = ui::forms().isRegistered(ValintalistaFormNimi)
        && ui::callByName<ui::ValintalistaSuoritus>(ui::forms().instance(ValintalistaFormNimi), [&](auto& lista) {
               valittu = lista.ValintalistaSuorita(kysymys, sarakeotsikko, valinta, näytetyt, optioteksti);
           });
    if (!kysytty) {
        // The plain list of the core, until the framework registers its own window.
        KysymysOtsikko = otsikko;
        valittu = ValintalistaKysyAnnetustaListasta(valinta, kysymys, rivit, optiot);
    }
    // A result below 1 without the cancel flag counts as a cancel, so that callers testing either
    // one agree; a set flag in turn overrides a chosen row.
    if (valittu < 1 && KysymysPeruttu == 0)
        KysymysPeruttu = 1;
    return KysymysPeruttu != 0 ? 0 : valittu;
}

}  // namespace zelvo
