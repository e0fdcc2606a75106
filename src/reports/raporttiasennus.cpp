#include "reports/raportit.h"

#include "app/sovellustoiminto.h"

namespace zelvo {

void RaportitAsenna()
{
    const auto rekisteröi = [](const QString& nimi, void (*tulosta)(QString&)) {
        PyyntörutiiniRekisteröi(nimi, [tulosta](QString& pyyntö, const QStringList&) { tulosta(pyyntö); });
    };
    rekisteröi(QStringLiteral("TililuetteloTulosta"), TililuetteloTulosta);
    rekisteröi(QStringLiteral("VerokoodittomatTilitTulosta"), VerokoodittomatTilitTulosta);
    rekisteröi(QStringLiteral("VerolomakekooditTulosta"), VerolomakekooditTulosta);
    rekisteröi(QStringLiteral("SaldoreskontraTulosta"), SaldoreskontraTulosta);
    rekisteröi(QStringLiteral("SaldoreskontraLaskuittainTulosta"), SaldoreskontraLaskuittainTulosta);
}

}  // namespace zelvo
