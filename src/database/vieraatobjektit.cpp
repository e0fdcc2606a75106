/*
 * Lists, turns off or drops the triggers and views that jet::foreignObjects finds on an SQLite
 * connection. The callers' entry for a company file is AvatunKannanVieraatPoista, which lists the
 * names, has them dropped in one transaction and reports the outcome to the user. Turning them off
 * changes only the connection and leaves the file as it is.
 */
#include "database/vieraatobjektit.h"

#include "core/viestit.h"
#include "platform/jet/SchemaCheck.h"

#include <QByteArray>

#include <sqlite3.h>

namespace zelvo {

namespace {

// Quotes a name as an SQL identifier, doubling the quotes inside it: a"b becomes "a""b", so the
// name cannot end the quoting early.
QByteArray vieraanNimiLainattuna(const QString& nimi) { return '"' + nimi.toUtf8().replace('"', "\"\"") + '"'; }

bool vieraatLause(sqlite3* kanta, const QByteArray& sql)
{
    return sqlite3_exec(kanta, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

QStringList VieraatKantaobjektit(sqlite3* kanta)
{
    QStringList nimet;
    for (const jet::ForeignObject& o : jet::foreignObjects(kanta))
        nimet += o.kind + u' ' + o.name;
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
    // SQLite writes the resulting state back here. Starting from 1 means that only a reported 0
    // counts as turned off.
    int päällä = 1;
    return sqlite3_db_config(kanta, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &päällä) == SQLITE_OK && päällä == 0
           && sqlite3_db_config(kanta, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &päällä) == SQLITE_OK && päällä == 0;
}

bool VieraatKantaobjektitPoista(sqlite3* kanta)
{
    const QList<jet::ForeignObject> poistettavat = jet::foreignObjects(kanta);
    if (poistettavat.isEmpty())
        return true;
    // IMMEDIATE takes the write lock at once, so a database that another connection is writing
    // fails here, before anything is dropped.
    if (!vieraatLause(kanta, "BEGIN IMMEDIATE"))
        return false;
    // SQLite drops the schema row only where its type is written as SQLite writes it; any other is
    // left, found again below, and the file refused.
    for (const jet::ForeignObject& o : poistettavat) {
        // IF EXISTS matters because dropping a view takes its triggers with it, and these may come
        // later in the list. The prefix main. keeps the drop off a temporary object of the same
        // name.
        if (!vieraatLause(kanta, "DROP " + o.kind.toUpper().toUtf8() + " IF EXISTS main." + vieraanNimiLainattuna(o.name))) {
            vieraatLause(kanta, "ROLLBACK");
            return false;
        }
    }
    return vieraatLause(kanta, "COMMIT") && jet::foreignObjects(kanta).isEmpty();
}

bool AvatunKannanVieraatPoista(sqlite3* kanta, const QString& tiedosto)
{
    // The names are gathered before the drop, since afterwards there is nothing left to name in
    // the message.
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
