#include "lists/listaasennus.h"

#include "lists/tktulostus.h"

#include "core/valitysmuuttujat.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

void ListatAsenna()
{
    IkkunanAvaajaRekisteröi(QStringLiteral("TkTulostus"), [](const QStringList& argumentit) {
        QString tiedostot = argumentit.value(0);
        ApuPaluuarvo = TkTulostus(tiedostot);
    });
}

}  // namespace zelvo
