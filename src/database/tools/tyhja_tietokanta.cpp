// Writes the delivered empty company database: the whole structure of the newest schema version,
// its field properties, and no records at all.

#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/rakenne.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication sovellus(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "käyttö: %s <tiedosto>\n", argv[0]);
        return 2;
    }
    using namespace zelvo;
    // The path is set before the open below, which takes no path of its own. Whatever file already
    // stands there is deleted without asking.
    Tietokantatiedosto = QString::fromLocal8Bit(argv[1]);
    QFile::remove(Tietokantatiedosto);
    QString ominaisuudet;
    {
        // The new database object lives only in this block, so it is gone before the same path is
        // opened again.
        auto uusi = jet::Database::create(Tietokantatiedosto);
        if (!uusi || !TietokantarakenneRakenna(*uusi, TietokantarakenneTeksti(), ominaisuudet)) {
            std::fprintf(stderr, "%s\n", qPrintable(jet::lastError().description));
            return 1;
        }
    }
    // The version steps run only after a successful open and take the text that the structure
    // build was given to fill.
    const bool valmis = TietokantaJaTaulutAvaa() && UusiRakenneVersioaskelin(ominaisuudet);
    // Closed on either outcome, so that a failed file is no longer held open when it is deleted.
    TietokantaObjektiSulje();
    if (!valmis) {
        std::fprintf(stderr, "%s\n", qPrintable(jet::lastError().description));
        QFile::remove(Tietokantatiedosto);
        return 1;
    }
    return 0;
}
