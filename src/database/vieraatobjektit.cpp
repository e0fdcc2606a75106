#include "database/vieraatobjektit.h"

#include "core/viestit.h"

#include <QByteArray>

#include <sqlite3.h>

namespace zelvo {

namespace {

struct VierasObjekti {
    QByteArray laji;  // "trigger" or "view"
    QByteArray nimi;
};

QList<VierasObjekti> vieraatObjektit(sqlite3* kanta)
{
    QList<VierasObjekti> löydetyt;
    sqlite3_stmt* lause = nullptr;
    // Triggers first: dropping a view drops its own triggers with it.
    if (sqlite3_prepare_v2(kanta,
                           "SELECT type, name FROM main.sqlite_schema WHERE type IN ('trigger', 'view') "
                           "ORDER BY type = 'view', rowid",
                           -1, &lause, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(lause) == SQLITE_ROW)
            löydetyt.append(VierasObjekti{QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0))),
                                          QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lause, 1)))});
    }
    sqlite3_finalize(lause);
    return löydetyt;
}

QByteArray vieraanNimiLainattuna(QByteArray nimi) { return '"' + nimi.replace('"', "\"\"") + '"'; }

bool vieraatLause(sqlite3* kanta, const QByteArray& sql)
{
    return sqlite3_exec(kanta, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

QStringList VieraatKantaobjektit(sqlite3* kanta)
{
    QStringList nimet;
    for (const VierasObjekti& o : vieraatObjektit(kanta))
        nimet += QString::fromUtf8(o.laji + ' ' + o.nimi);
    return nimet;
}

QString VieraatKantaobjektitTeksti(sqlite3* kanta)
{
    const QStringList vieraat = VieraatKantaobjektit(kanta);
    if (vieraat.isEmpty())
        return QString();
    return QStringLiteral("Tietokannassa on ohjelmaan kuulumattomia triggereitä tai näkymiä: ") + vieraat.join(QStringLiteral(", "));
}

bool VieraatKantaobjektitPoisKäytöstä(sqlite3* kanta)
{
    int päällä = 1;
    return sqlite3_db_config(kanta, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &päällä) == SQLITE_OK && päällä == 0
           && sqlite3_db_config(kanta, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &päällä) == SQLITE_OK && päällä == 0;
}

bool VieraatKantaobjektitPoista(sqlite3* kanta)
{
    const QList<VierasObjekti> poistettavat = vieraatObjektit(kanta);
    if (poistettavat.isEmpty())
        return true;
    if (!vieraatLause(kanta, "BEGIN IMMEDIATE"))
        return false;
    for (const VierasObjekti& o : poistettavat) {
        if (!vieraatLause(kanta, "DROP " + o.laji.toUpper() + " IF EXISTS main." + vieraanNimiLainattuna(o.nimi))) {
            vieraatLause(kanta, "ROLLBACK");
            return false;
        }
    }
    return vieraatLause(kanta, "COMMIT") && vieraatObjektit(kanta).isEmpty();
}

bool AvatunKannanVieraatPoista(sqlite3* kanta, const QString& tiedosto)
{
    const QStringList vieraat = VieraatKantaobjektit(kanta);
    if (vieraat.isEmpty())
        return true;
    const QString alku = tiedosto.isEmpty() ? QString() : tiedosto + QStringLiteral(":\r\n");
    if (!VieraatKantaobjektitPoista(kanta)) {
        ViestiStop(alku + QStringLiteral("Tietokannassa on ohjelmaan kuulumattomia triggereitä tai näkymiä, joita ei voitu poistaa: ")
                   + vieraat.join(QStringLiteral(", ")) + QStringLiteral("\r\nTietokantaa ei oteta käyttöön."));
        return false;
    }
    ViestiHuutomerkki(alku + QStringLiteral("Tietokannasta poistettiin ohjelmaan kuulumattomat triggerit ja näkymät: ")
                      + vieraat.join(QStringLiteral(", ")));
    return true;
}

}  // namespace zelvo
