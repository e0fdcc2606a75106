#include "transfers/siirtoasennus.h"

#include "forms/ikkunaavaajat.h"
#include "transfers/tilikarttavalitiedostosta.h"

namespace zelvo {

void SiirrotAsenna()
{
    // The argument is the file name proposed to the file dialog.
    IkkunanAvaajaRekisteröi(QStringLiteral("TilikarttaVälitiedostostaLue"), [](const QStringList& argumentit) {
        QString tiedostonimi = argumentit.value(0);
        TilikarttaVälitiedostostaLue(tiedostonimi);
    });
}

}  // namespace zelvo
