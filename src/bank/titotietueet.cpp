/*
 * Derives a transaction's date, correction mark and level from its text fields at each call,
 * storing nothing; "korjaus" counts anywhere in the booking text.
 */
#include "bank/titotietueet.h"

#include "bank/titokentat.h"

namespace zelvo {

QString TitoTapahtuma::päivämäärä() const
{
    if (TitoKokonaisluku(arvopvm, 1, 6) > 0)
        return arvopvm;
    if (TitoKokonaisluku(maksupvm, 1, 6) > 0)
        return maksupvm;
    return kirjauspvm;
}

bool TitoTapahtuma::onKorjaus() const
{
    return kirjausselite.contains(QStringLiteral("korjaus"), Qt::CaseInsensitive);
}

int64_t TitoTapahtuma::taso() const
{
    return TitoKokonaisluku(tasokoodi, 1, 1);
}

}  // namespace zelvo
