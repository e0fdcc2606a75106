/*
 * Deletes the rows of a fixed list of tables one statement at a time, then looks up the
 * earlier-year tables by name pattern and drops them. Each dropped table's slot is closed first.
 * The shared progress window moves forward with the work, and the first failure ends the run at
 * once with the window still open.
 */
#include "database/kaikkitiedotpoista.h"

#include "core/odotusruutu.h"
#include "database/metatiedot.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QStringList>

namespace zelvo {

namespace {

// The copies of closed fiscal years: the table name and the period's end date.
const QStringList EdellistenVuosienKuviot{QStringLiteral("tilit_*"), QStringLiteral("tosite_*"),
                                          QStringLiteral("vienti_*")};

// Closes the table slot that holds the table, so that nothing reads it after the drop.
void TaulupaikkaSulje(const QString& taulu)
{
    const int16_t paikka = TaulunroNimelläKaikista(taulu);
    // A negative number means that no slot belongs to the table, so there is nothing to close.
    if (paikka >= 0)
        Taulupaikat[size_t(paikka)].sulje();
}

}  // namespace

const QStringList& KirjanpidonTaulut()
{
    static const QStringList taulut{
        QStringLiteral("Tilit"),           QStringLiteral("Vienti"),        QStringLiteral("Tosite"),
        QStringLiteral("Tositelaji"),      QStringLiteral("Kustannuspaikka"), QStringLiteral("Laskentakohde"),
        QStringLiteral("Projekti"),        QStringLiteral("Työkohde"),      QStringLiteral("Työlaji"),
        QStringLiteral("Saldoreskontra"),
    };
    return taulut;
}

bool TaulutTyhjennä(const QStringList& taulut)
{
    for (int i = 0; i < taulut.size(); ++i) {
        OdotaRuutuNäytä(i + 1);
        if (!Tietokanta->execute(QStringLiteral("DELETE * FROM [") + taulut[i] + u']', jet::FailOnError))
            return false;
    }
    return true;
}

bool KaikkiTiedotPoista()
{
    OdotusTeksti = QStringLiteral("Poistetaan aikaisemmat tiedot");
    // The ten bookkeeping tables and Aikaseuranta take the window to 11, so the next step is 12
    // and the drops go on from 13.
    if (!TaulutTyhjennä(KirjanpidonTaulut() + QStringList{QStringLiteral("Aikaseuranta")}))
        return false;
    OdotaRuutuNäytä(12);
    int pudotettuja = 0;
    for (const QString& kuvio : EdellistenVuosienKuviot) {
        const QString lista = DblaskutusTietoja(kuvio, QVariant(), QStringLiteral("TAULUT")).toString();
        // The names come as one "/"-separated text; skipping empty parts keeps an empty answer
        // from being taken for a table with no name.
        for (const QString& taulu : lista.split(u'/', Qt::SkipEmptyParts)) {
            TaulupaikkaSulje(taulu);
            if (!Tietokanta->deleteTableDef(taulu))
                return false;
            OdotaRuutuNäytä(13 + pudotettuja);
            ++pudotettuja;
        }
    }
    OdotaRuutuNäytä(-1);
    return true;
}

}  // namespace zelvo
