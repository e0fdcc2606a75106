/*
 * Makes a heading by cutting one text down in a fixed order of steps.
 */
#include "lists/kentanotsikko.h"

#include "core/optiolista.h"

namespace zelvo {

QString KentänOtsikkoteksti(const QString& lauseke, const QString& optiot)
{
    QString teksti = OptioArvo(QStringLiteral("Otsikko"), optiot);
    if (teksti.isEmpty())
        teksti = lauseke;
    if (teksti.startsWith(QStringLiteral("Kum_")))
        teksti.remove(0, 4);
    teksti.remove(u'[').remove(u']');
    teksti.replace(u'_', u' ');
    if (const qsizetype piste = teksti.indexOf(u'.'); piste >= 0)
        teksti = teksti.mid(piste + 1);
    if (const qsizetype auki = teksti.indexOf(u'('); auki >= 0) {
        teksti = teksti.mid(auki + 1);
        if (const qsizetype kiinni = teksti.indexOf(u')'); kiinni >= 0)
            teksti.truncate(kiinni);
    }
    // The prefix cut can take the opening bracket along: "sum(Lasku.Summa)" is already "Summa)"
    // when it gets here, and this loop drops the leftover bracket.
    while (teksti.endsWith(u')'))
        teksti.chop(1);
    return teksti.trimmed();
}

}  // namespace zelvo
