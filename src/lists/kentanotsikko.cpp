#include "lists/kentanotsikko.h"

#include "core/optiolista.h"

namespace zelvo {

QString KentänOtsikkoteksti(const QString& lauseke, const QString& optiot)
{
    if (const QString otsikko = OptioArvo(QStringLiteral("Otsikko"), optiot); !otsikko.isEmpty())
        return otsikko;
    QString teksti = lauseke;
    if (const qsizetype auki = teksti.indexOf(u'('); auki >= 0) {
        const qsizetype kiinni = teksti.indexOf(u')', auki);
        teksti = teksti.mid(auki + 1, kiinni < 0 ? -1 : kiinni - auki - 1);
    }
    if (const qsizetype piste = teksti.lastIndexOf(u'.'); piste >= 0)
        teksti = teksti.mid(piste + 1);
    teksti.remove(QStringLiteral("Kum_"), Qt::CaseInsensitive);
    teksti.remove(u'[').remove(u']');
    teksti.replace(u'_', u' ');
    return teksti.trimmed();
}

}  // namespace zelvo
