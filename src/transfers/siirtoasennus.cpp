#include "transfers/siirtoasennus.h"

#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "transfers/DbTietojenSiirto.h"
#include "transfers/SiirraMvqTiedot.h"
#include "transfers/SiirtoSisarohjelmasta.h"
#include "transfers/TietojenLukuValitiedostosta.h"
#include "transfers/aiempiversio.h"
#include "transfers/siirtotiedostolue.h"
#include "transfers/tilikarttavalitiedostosta.h"

namespace zelvo {

void SiirrotAsenna()
{
    // The argument is the file name proposed to the file dialog.
    IkkunanAvaajaRekisteröi(QStringLiteral("TilikarttaVälitiedostostaLue"), [](const QStringList& argumentit) {
        QString tiedostonimi = argumentit.value(0);
        TilikarttaVälitiedostostaLue(tiedostonimi);
    });
    IkkunanAvaajaRekisteröi(QStringLiteral("AiemmanVersionTiedotLue"), [](const QStringList& argumentit) {
        QString kansio = argumentit.value(0);
        AiemmanVersionTiedotLue(kansio);
    });
    IkkunanAvaajaRekisteröi(QStringLiteral("TietojenLukuVälitiedostosta"),
                            [](const QStringList&) { TietojenLukuVälitiedostosta::Aloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("SiirräMvqTiedot.Aloitus"), [](const QStringList&) { SiirräMvqTiedot::Aloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("SiirtotiedostoLue"), [](const QStringList&) { SiirtotiedostoLue(); });
    IkkunanAvaajaRekisteröi(DbTietojenSiirtoNimi, [](const QStringList&) { DbTietojenSiirto::Aloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("SiirtoOstoreskontrasta.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<SiirtoOstoreskontrasta>().Aloitus(); });
    IkkunanAvaajaRekisteröi(QStringLiteral("SiirtoLaskutuksesta.Aloitus"),
                            [](const QStringList&) { ui::forms().instance<SiirtoLaskutuksesta>().Aloitus(); });
}

}  // namespace zelvo
