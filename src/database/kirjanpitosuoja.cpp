/*
 * Finds out whether the bookkeeping has a password and passes that answer, with the paths it
 * concerns, to the file protection. The password is read from the open parameter table when there
 * is one, otherwise from the database file itself.
 */
#include "database/kirjanpitosuoja.h"

#include "core/loki.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/tiedostosuoja.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tiedostonsalasana.h"
#include "database/tietokanta.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo {

bool KirjanpidollaSalasana()
{
    if (Taulupaikat[size_t(ParametritNro)].auki()) {
        // This moves the slot to its first record, so a caller's position in the parameter table
        // is not kept. A password of blanks alone counts as none.
        TauluEnsimmäinen(ParametritNro);
        return !KenttäLue(ParametritNro, QStringLiteral("Salasana")).toString().trimmed().isEmpty();
    }
    return !Tietokantatiedosto.isEmpty() && TiedostonSalasanaLue(PolkuLevyllä(Tietokantatiedosto)).asetettu();
}

void KirjanpidonTiedostotSuojaa()
{
    const bool salasanalla = KirjanpidollaSalasana();
    QStringList tiedostot;
    if (salasanalla && !Tietokantatiedosto.isEmpty()) {
        const QFileInfo kanta(PolkuLevyllä(Tietokantatiedosto));
        const QString kansio = kanta.absolutePath() + u'/';
        tiedostot << kanta.absoluteFilePath() << kanta.absoluteFilePath() + QStringLiteral("-journal")
                  << kanta.absoluteFilePath() + QStringLiteral(".vioittunut")
                  << kansio + kanta.completeBaseName() + QStringLiteral(".Bak")
                  << kansio + QStringLiteral("Automaattiset_varmistukset")
                  << QDir(Käynnistyshakemisto).filePath(QStringLiteral("Vanhat/Zelvo.mdb"))
                  << QFileInfo(LokiNimi).absoluteFilePath();
        if (ArkistokansiotKoukku)
            for (const QString& arkistot : ArkistokansiotKoukku())
                tiedostot << PolkuLevyllä(arkistot);
    }
    // The call is made without a password too, then with false and an empty list.
    TiedostosuojaAseta(salasanalla, tiedostot);
}

}  // namespace zelvo
