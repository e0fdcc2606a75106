/*
 * Ties the maintenance operations to the string names by which they are asked for. YllapitoAsenna
 * hands over one callback per name and starts nothing itself: an operation runs when its callback
 * is called. The year-end, clearing and check runs are plain functions, while the others are
 * methods of forms taken from the form registry at the time of the call.
 */
#include "maintenance/yllapitoasennus.h"

#include "database/avaus_palvelut.h"
#include "forms/ikkunaavaajat.h"
#include "maintenance/TietojenPoisto.h"
#include "maintenance/TietokannanMuokkaus.h"
#include "maintenance/Tiedostokasittely.h"
#include "maintenance/kaikkitiedottyhjennys.h"
#include "maintenance/tarkastusajo.h"
#include "maintenance/vuodenvaihdeajo.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo {

void YllapitoAsenna()
{
    IkkunanAvaajaRekisteröi(QStringLiteral("Vuodenvaihdeajo"), [](const QStringList&) { Vuodenvaihdeajo(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("KaikkiTiedotTyhjennä"), [](const QStringList&) { KaikkiTiedotTyhjennä(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("Tarkastusajo"), [](const QStringList&) { Tarkastusajo(); });
    // The opening of a database last used by an old version runs the check once.
    TarkastusajoKoukku = Tarkastusajo;
    IkkunanAvaajaRekisteröi(QStringLiteral("TietojenPoisto.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<TietojenPoisto>().Aloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("Tiedostokäsittely.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<Tiedostokäsittely>().Aloitus(); });
    // The argument is the request naming the tables.
    IkkunanAvaajaRekisteröi(QStringLiteral("TietokannanMuokkaus.TietokannanMuokkausAloita"), [](const QStringList& argumentit) {
        // Without an argument value(0) gives an empty string, so the form then receives an empty
        // request instead of the list being read out of range.
        QString pyyntö = argumentit.value(0);
        ui::forms().instance<TietokannanMuokkaus>().TietokannanMuokkausAloita(pyyntö);
    });
}

}  // namespace zelvo
