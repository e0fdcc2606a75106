#include "tax/verot.h"

#include "app/sovellustoiminto.h"

namespace zelvo {

void VerotAsenna()
{
    PyyntörutiiniRekisteröi(QStringLiteral("ArvonlisäverolaskelmaTulosta"),
                            [](QString& pyyntö, const QStringList&) { ArvonlisäverolaskelmaTulosta(pyyntö); });
}

}  // namespace zelvo
