/*
 * Ranks two version texts by a text comparison, backed by their leading numbers once either
 * reaches 10.
 */
#include "updater/versiot.h"

namespace zelvo {

double VersionNumero(const QString& versio)
{
    int loppu = 0;
    bool piste = false;
    while (loppu < versio.size()) {
        const QChar merkki = versio.at(loppu);
        // Only ASCII digits and the first point are taken, so "14.2.1b" gives 14.2 and "b3" gives
        // 0.
        if (merkki.isDigit() && merkki.unicode() < 128) {
            ++loppu;
        } else if (merkki == QLatin1Char('.') && !piste) {
            piste = true;
            ++loppu;
        } else {
            break;
        }
    }
    return versio.left(loppu).toDouble();
}

bool VersioOnUudempi(const QString& versio, const QString& käytössä)
{
    if (QString::compare(versio, käytössä + QStringLiteral("ö"), Qt::CaseSensitive) <= 0)
        return false;
    const double uusi = VersionNumero(versio);
    const double vanha = VersionNumero(käytössä);
    // As text "9a" sorts after "14dö"; 14 <= 9 fails here and rejects it.
    if (uusi >= 10 || vanha >= 10)
        return vanha <= uusi;
    return true;
}

}  // namespace zelvo
