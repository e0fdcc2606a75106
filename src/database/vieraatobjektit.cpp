#include "database/vieraatobjektit.h"

#include "core/viestit.h"

#include <QByteArray>

#include <sqlite3.h>

namespace zelvo {

namespace {

struct Objekti {
    QByteArray laji;  // "trigger" or "view"
    QByteArray nimi;
};

QList<Objekti> objektit(sqlite3* kanta)
{
    QList<Objekti> löydetyt;
    sqlite3_stmt* lause = nullptr;
    // Triggers first: dropping a view drops its own triggers with it.
    if (sqlite3_prepare_v2(kanta,
                           "SELECT type, name FROM main.sqlite_schema WHERE type IN ('trigger', 'view') "
                           "ORDER BY type = 'view', rowid",
                           -1, &lause, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(lause) == SQLITE_ROW)
            löydetyt.append(Objekti{QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lause, 0))),
                                    QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lause, 1)))});
    }
    sqlite3_finalize(lause);
    return löydetyt;
}

QByteArray lainattu(QByteArray nimi) { return '"' + nimi.replace('"', "\"\"") + '"'; }

bool suorita(sqlite3* kanta, const QByteArray& sql) { return sqlite3_exec(kanta, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

QStringList VieraatKantaobjektit(sqlite3* kanta)
{
    QStringList nimet;
    for (const Objekti& o : objektit(kanta))
        nimet += QString::fromUtf8(o.laji + ' ' + o.nimi);
    return nimet;
}

bool VieraatKantaobjektitPoista(sqlite3* kanta)
{
    const QList<Objekti> poistettavat = objektit(kanta);
    if (poistettavat.isEmpty())
        return true;
    if (!suorita(kanta, "BEGIN IMMEDIATE"))
        return false;
    for (const Objekti& o : poistettavat) {
        if (!suorita(kanta, "DROP " + o.laji.toUpper() + " IF EXISTS main." + lainattu(o.nimi))) {
            suorita(kanta, "ROLLBACK");
            return false;
        }
    }
    return suorita(kanta, "COMMIT") && objektit(kanta).isEmpty();
}

bool AvatunKannanVieraatPoista(sqlite3* kanta)
{
    const QStringList vieraat = VieraatKantaobjektit(kanta);
    if (vieraat.isEmpty())
        return true;
    if (!VieraatKantaobjektitPoista(kanta)) {
        ViestiStop(QStringLiteral("Tietokannassa on ohjelmaan kuulumattomia triggereitä tai näkymiä, joita ei voitu poistaa: ")
                   + vieraat.join(QStringLiteral(", ")) + QStringLiteral("\r\nTietokantaa ei oteta käyttöön."));
        return false;
    }
    ViestiHuutomerkki(QStringLiteral("Tietokannasta poistettiin ohjelmaan kuulumattomat triggerit ja näkymät: ")
                      + vieraat.join(QStringLiteral(", ")));
    return true;
}

}  // namespace zelvo
