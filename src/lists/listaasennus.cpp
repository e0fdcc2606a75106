/*
 * Connects the list engine to the program at start-up. It stores the municipality name function,
 * installs the printing stages in place of the defaults and registers openers under fixed names.
 * The openers run later, when something asks for their name, and take their arguments by position
 * from a string list.
 */
#include "lists/listaasennus.h"

#include "lists/Listamuutos.h"
#include "lists/OmatListat.h"
#include "lists/TarraMaaritysForm.h"
#include "lists/listanrivit.h"
#include "lists/listantulostus.h"
#include "lists/tarraarkki.h"
#include "lists/tktulostus.h"

#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"
#include "printing/tulostusrajaus.h"

namespace zelvo {

void ListatAsenna(std::function<QString(const QVariant& kuntanumero)> kuntaNimi)
{
    ListanKuntaNimi = std::move(kuntaNimi);
    ListanVaiheetAseta(std::make_unique<ListanTulostusvaiheet>());
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), [](const QStringList& argumentit) {
        // A missing argument reads as an empty string; the run's result is left in ApuPaluuarvo
        // for the opener's caller.
        QString tiedostot = argumentit.value(0);
        ApuPaluuarvo = TkTulostus(tiedostot);
    });
    IkkunanAvaajaRekisteröi(QStringLiteral("TarraMaaritysForm.TarraMääritysFormAloitus"),
                            [](const QStringList&) { TarraMaaritysFormi().TarraMääritysFormAloitus(); });
    TarraArkkiLue = [] { TarramääritysLue(TarraArkkiTiedosto); };
    IkkunanAvaajaRekisteröi(OmatListatNimi, [](const QStringList&) { OmatListatIkkuna().Aloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("Listamuutos.ListanMuokkaus"), [](const QStringList& argumentit) {
        QString tiedosto = argumentit.value(0);
        ListamuutosIkkuna().ListanMuokkaus(tiedosto, argumentit.value(1));
    });
}

}  // namespace zelvo
