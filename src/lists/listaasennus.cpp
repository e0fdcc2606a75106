#include "lists/listaasennus.h"

#include "lists/listanrivit.h"
#include "lists/listantulostus.h"
#include "lists/tktulostus.h"

#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

void ListatAsenna(std::function<QString(const QVariant& kuntanumero)> kuntaNimi)
{
    ListanKuntaNimi = std::move(kuntaNimi);
    ListanVaiheetAseta(std::make_unique<ListanTulostusvaiheet>());
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), [](const QStringList& argumentit) {
        QString tiedostot = argumentit.value(0);
        ApuPaluuarvo = TkTulostus(tiedostot);
    });
}

}  // namespace zelvo
