#include "tax/verot.h"

#include "tax/kausiveroilmoitus.h"

#include "app/sovellustoiminto.h"

namespace zelvo {

void VerotAsenna()
{
    PyyntörutiiniRekisteröi(QStringLiteral("ArvonlisäverolaskelmaTulosta"),
                            [](QString& pyyntö, const QStringList&) { ArvonlisäverolaskelmaTulosta(pyyntö); });
    PyyntörutiiniRekisteröi(QStringLiteral("KausiveroilmoitusTulosta"),
                            [](QString& pyyntö, const QStringList&) { KausiveroilmoitusTulosta(pyyntö); });
}

}  // namespace zelvo
