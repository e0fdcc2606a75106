/*
 * Turns amounts into text, with separate treatment for values that are zero or round to it.
 */
#include "tax/verolomakearvot.h"

#include "core/luvut_kuvio.h"

namespace zelvo {

QString SummaTulostettavaksi(double summa, const QString& muoto)
{
    if (summa == 0)
        return QString();
    QString teksti = LukuKuviolla(summa, muoto.isEmpty() ? QStringLiteral("####,##0.00") : muoto).trimmed();
    // Reached by amounts that only round to zero, such as 0.004; the cents box then stays blank.
    if (teksti == u"0,00")
        teksti = QStringLiteral("0,  ");
    return teksti.replace(u',', QStringLiteral("   "));
}

QString TyviarvoMuotoile(double summa)
{
    QString teksti = LukuKuviolla(summa, QStringLiteral("###############.##")).trimmed();
    while (teksti.endsWith(u','))
        teksti.chop(1);
    // What is left of an amount rounded away, such as -0.001, must not be filed as a bare sign.
    if (teksti.isEmpty() || teksti == u"-" || teksti == u"-0")
        return QStringLiteral("0");
    if (teksti.startsWith(u','))
        return u'0' + teksti;
    if (teksti.startsWith(QStringLiteral("-,")))
        return QStringLiteral("-0") + teksti.mid(1);
    return teksti;
}

}  // namespace zelvo
