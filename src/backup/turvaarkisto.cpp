/*
 * Makes an archive of the current company database through the automatic backup's own copying,
 * trying new names until one is free.
 */
#include "backup/turvaarkisto.h"

#include "backup/autovarmistus.h"
#include "backup/autovarmistus_asetukset.h"
#include "core/polut.h"
#include "forms/runkoyhteydet.h"

#include <QFileInfo>

namespace zelvo {

bool TurvaArkistoTee(const QString& kuvaus, QString* arkisto)
{
    QString tietokanta = Datahakemisto + QStringLiteral("Zelvo.mdb");
    // With no database the answer is true and `arkisto` is left untouched.
    if (!QFileInfo(PolkuLevyllä(tietokanta)).isFile())
        return true;
    // One reading of the clock serves both the time in the name and the date in the reported path.
    const QDateTime nyt = autovarmistus::Nyt();
    const QString aika = nyt.toString(QStringLiteral("hhmmss"));
    // At 14:30:05 the names begin "143005_", then "143005-2_", up to "143005-99_". Result 1 moves
    // on to the next name; any other result ends the search.
    for (int yritys = 1; yritys < 100; ++yritys) {
        const QString nimi = aika + (yritys > 1 ? u'-' + QString::number(yritys) : QString()) + u'_' + kuvaus
            + QStringLiteral("_Zelvo.Zip");
        const int16_t tulos = autovarmistus::KopioiAutoVarmistukseen(tietokanta, nimi, 0);
        if (tulos == 1)
            continue;
        const QString polku = AutomaattisetVarmistuksetHakemisto() + nyt.toString(QStringLiteral("yyyyMMdd")) + u'_' + nimi;
        // Set also when the archiving failed, so the return value has to be looked at first.
        if (arkisto)
            *arkisto = polku;
        return tulos == 0;
    }
    return false;
}

}  // namespace zelvo
