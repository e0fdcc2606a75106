#include "lists/listaasennus.h"

#include "lists/listarajaus.h"
#include "lists/tktulostus.h"

#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

void ListatAsenna()
{
    ListanVaiheetAseta(std::make_unique<ListanRajausvaiheet>());
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), [](const QStringList& argumentit) {
        QString tiedostot = argumentit.value(0);
        ApuPaluuarvo = TkTulostus(tiedostot);
    });
}

}  // namespace zelvo
