#include "accounts/taulukkotiedosto.h"

#include <QFile>

#include <cmath>

namespace zelvo {

Taulukkotiedosto TaulukkotiedostoLue(const QString& polku, int luettavat)
{
    // An .xlsx workbook is a zip archive, an .xls one a compound document: told apart by content.
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return {};
    const QByteArray alku = tiedosto.read(2);
    return alku == "PK" ? XlsxTiedostoLue(polku, luettavat) : XlsTiedostoLue(polku, luettavat);
}

QString TaulukonLukuTekstinä(double arvo)
{
    return std::isfinite(arvo) ? QString::number(arvo, 'g', 15) : QString();
}

}  // namespace zelvo
