/*
 * Draws a line at the current y, its ends either the defaults or the two numbers given in the
 * text.
 */
#include "printing/viivat.h"

#include "core/asetustiedosto.h"
#include "printing/tulostustyo.h"

namespace zelvo {

void VaakaviivaTulosta(const QString& määritys)
{
    auto& pinta = TulostusPinta();
    double alku = 500;
    double loppu = double(int(pinta.pageWidth() - pinta.margins.right - pinta.margins.left - MarginaaliVasen * 56.7)) +
                   500 - 200;
    const QString pisteet = QStringLiteral("pisteet:");
    if (määritys.startsWith(pisteet, Qt::CaseInsensitive)) {
        // Only exactly two parts replace the defaults: "pisteet:100,5000" runs from 100 to 5000,
        // "pisteet:100" keeps both defaults.
        const QStringList osat = määritys.mid(pisteet.size()).split(QLatin1Char(','));
        if (osat.size() == 2) {
            alku = osat[0].trimmed().toDouble();
            loppu = osat[1].trimmed().toDouble();
        }
    }
    pinta.drawLine(alku, pinta.currentY, loppu, pinta.currentY);
}

}  // namespace zelvo
