#include "bank/titoasennus.h"

#include "bank/TITO.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

void TitoAsenna()
{
    IkkunanAvaajaRekisteröi(QStringLiteral("TITO.Aloitus"), [](const QStringList&) { TitoIkkuna().Aloitus(); });
}

}  // namespace zelvo
