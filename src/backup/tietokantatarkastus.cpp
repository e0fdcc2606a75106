/*
 * Decides whether a file can serve as the company database, going from the cheapest question to
 * the more particular ones. The file format is looked at first, then the file is opened read-only
 * and its integrity, foreign objects, structure and version are checked in turn. The first check
 * that fails gives the reason returned, and the later ones may rely on those before them.
 */
#include "backup/tietokantatarkastus.h"

#include "database/paivitys.h"
#include "database/rakennetarkastus.h"
#include "database/vieraatobjektit.h"
#include "platform/jet/FileFormat.h"
#include "platform/jet/FinnishCollation.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace zelvo {

namespace {

struct Sulkija {
    void operator()(sqlite3* kanta) const { sqlite3_close_v2(kanta); }
};

// The first column of the first row of a query, or nothing when the query fails or has no row.
std::optional<QString> ensimmäinenArvo(sqlite3* kanta, const char* sql)
{
    sqlite3_stmt* lause = nullptr;
    if (sqlite3_prepare_v2(kanta, sql, -1, &lause, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<QString> arvo;
    if (sqlite3_step(lause) == SQLITE_ROW) {
        const auto* teksti = reinterpret_cast<const char*>(sqlite3_column_text(lause, 0));
        // An SQL NULL becomes an empty string, so the caller can tell a row without a value from a
        // missing row.
        arvo = teksti ? QString::fromUtf8(teksti) : QString();
    }
    sqlite3_finalize(lause);
    return arvo;
}

}  // namespace

QString YritystietokantaTarkasta(const QString& polku)
{
    switch (jet::detectFileFormat(polku)) {
    case jet::FileFormat::Sqlite: break;
    case jet::FileFormat::Jet: return QStringLiteral("Tiedosto on vanhan ohjelmaversion tietokanta");
    default: return QStringLiteral("Tiedosto ei ole Zelvo-tietokanta");
    }
    sqlite3* avattu = nullptr;
    const QByteArray nimi = QFile::encodeName(polku);
    if (sqlite3_open_v2(nimi.constData(), &avattu, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it must be closed all
        // the same.
        sqlite3_close_v2(avattu);
        return QStringLiteral("Tietokantaa ei voitu avata");
    }
    const std::unique_ptr<sqlite3, Sulkija> kanta(avattu);
    // Has to precede the queries: SQLite cannot check an index whose collation it does not know.
    jet::registerFinnishCollation(kanta.get());
    // A healthy database answers with the single row "ok"; a failed query gives no value and so
    // counts as damage too.
    if (ensimmäinenArvo(kanta.get(), "PRAGMA integrity_check") != QStringLiteral("ok"))
        return QStringLiteral("Tietokanta on vioittunut");
    if (const QString vieraat = VieraatKantaobjektitTeksti(kanta.get()); !vieraat.isEmpty())
        return vieraat;
    if (const QString poikkeamat = RakennepoikkeamatTeksti(YrityskannanRakennepoikkeamat(kanta.get())); !poikkeamat.isEmpty())
        return poikkeamat;
    const std::optional<QString> versio = ensimmäinenArvo(kanta.get(), "SELECT Versionro FROM Parametrit");
    if (!versio)
        return QStringLiteral("Tietokannasta puuttuu parametritietue");
    QString uusin;
    // Called only for `uusin`, the version that the file's own is compared with; the commands
    // themselves are not used.
    VersioaskeleidenKomennot(QString(), uusin);
    // A blank version passes. The comparison is of text, character by character, not of numbers.
    if (!versio->trimmed().isEmpty() && uusin < versio->trimmed())
        return QStringLiteral("Tietokanta on uudemman ohjelmaversion (") + versio->trimmed() + u')';
    return QString();
}

}  // namespace zelvo
