#include "browse/omat/vainnaytettavat.h"

#include "database/metatiedot.h"
#include "platform/jet/Schema.h"

namespace zelvo {

bool VainNäytettäväKenttä(const QString& taulu, const QString& kenttä)
{
    const QString nimi = taulu.trimmed();
    const bool kirjanpitoa = nimi.compare(QStringLiteral("Vienti"), Qt::CaseInsensitive) == 0
                             || nimi.compare(QStringLiteral("Tosite"), Qt::CaseInsensitive) == 0
                             || nimi.compare(QStringLiteral("Tilit"), Qt::CaseInsensitive) == 0;
    return kirjanpitoa
           && DblaskutusTietoja(nimi, kenttä.trimmed(), QStringLiteral("KentänTyyppi")).toInt()
                  == int(jet::DataType::Currency);
}

QString VainNäytettäväViesti(const QString& taulu, const QString& kenttä)
{
    return QStringLiteral("Kenttää ") + taulu.trimmed() + u'.' + kenttä.trimmed()
           + QStringLiteral(" ei voi muuttaa omalla formilla: kirjausten summat ja tilien saldot vain näytetään");
}

}  // namespace zelvo
