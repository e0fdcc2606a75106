/*
 * Lists the suffixes of the open database's tables whose names begin "Tilit_" and hands the chosen
 * one back through the caller's string. That string is written only on success, so a result of 0
 * leaves it as it was.
 */
#include "parameters/edvuodentaulu.h"

#include "app/yritysvalinta_lista.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QStringList>

namespace zelvo {

int16_t EdVuodenTauluValitse(QString& tunnus)
{
    if (!Tietokanta)
        return 0;
    const QString alku = QStringLiteral("Tilit_");
    QStringList tunnukset;
    for (const QString& taulu : Tietokanta->tableNames())
        if (taulu.startsWith(alku, Qt::CaseInsensitive) && taulu.size() > alku.size())
            tunnukset << taulu.mid(alku.size());
    if (tunnukset.isEmpty())
        return 0;
    // List numbers start at 1: a suffix at index 2 is preselected as 3, and one that is not found
    // gives -1 + 1 = 0.
    const int32_t valittu = ValintalistaSuorita(QStringLiteral("Edellisen vuoden tietojen taulu?"), QStringLiteral("Parametrit"),
                                                int32_t(tunnukset.indexOf(tunnus) + 1), tunnukset.join(QStringLiteral("\r\n")),
                                                QStringLiteral("[EiLajitella=1]"));
    if (valittu < 1 || valittu > tunnukset.size())
        return 0;
    tunnus = tunnukset[valittu - 1];
    return -1;
}

}  // namespace zelvo
