// The conversion to the standard chart on the generated company of a million entries, every
// account mapped (half onto a template account, half onto a created one), timed beside plain
// SQLite running the same statements in one transaction on a copy of the same file. Prints both
// times and their ratio.

#include "bench_ui.h"
#include "company_generator.h"

#include "accounts/tilikartanmuunnos.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <sqlite3.h>

#include <cstdio>

namespace {

// Runs SQL that needs no bound values. On failure SQLite allocates the message, so it is freed
// here once it has been printed.
bool run(sqlite3* h, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "sqlite: %s\n", error);
    sqlite3_free(error);
    return false;
}

// Runs a prepared statement once with the texts bound; the first column of its first row.
double step(sqlite3* h, const char* sql, const QStringList& values)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    QList<QByteArray> keep;
    // SQLite numbers parameters from 1, hence `i + 1`: the first text fills `?1` and the second
    // `?2`, which the statements may use more than once.
    for (int i = 0; i < values.size(); ++i) {
        keep << values[i].toUtf8();
        sqlite3_bind_text(st, i + 1, keep.last().constData(), int(keep.last().size()), SQLITE_TRANSIENT);
    }
    // One step is enough for the statements used here: an UPDATE or INSERT runs to its end in it
    // and returns no row, so the result is 0, while the count query gives its single number.
    const double result = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : 0;
    sqlite3_finalize(st);
    return result;
}

// The same statements as the conversion, in one transaction.
double plainConversion(sqlite3* h, const QString& templatePath, const QList<zelvo::Tilisiirto>& mapping)
{
    // The clock also covers attaching the template and reading its column names, not only the
    // transaction.
    QElapsedTimer timer;
    timer.start();
    run(h, ("ATTACH DATABASE '" + templatePath.toUtf8() + "' AS malli").constData());
    QStringList columns;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA malli.table_info(\"Tilit\")", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        // Columns left out of the list are not copied from the template, so the inserted rows get
        // the table's own values for them. The same list serves both INSERT and SELECT, which
        // keeps the columns paired by name.
        if (name != QStringLiteral("Yksilöinti") && name != QStringLiteral("Muutospvm"))
            columns << u'"' + name + u'"';
    }
    sqlite3_finalize(st);
    const QByteArray list = columns.join(u',').toUtf8();
    run(h, "BEGIN");
    // The old accounts must be copied before the table is emptied, since the loop below takes
    // their names and balances from this copy.
    run(h, "CREATE TABLE \"KopioTilit\" AS SELECT * FROM \"Tilit\"");
    run(h, "DELETE FROM \"Tilit\"");
    run(h, ("INSERT INTO main.\"Tilit\" (" + list + ") SELECT " + list + " FROM malli.\"Tilit\" ORDER BY \"Tilinrolajittelu\"").constData());
    // An empty Vanha_tilinro marks a row that has not been moved yet; the loop relies on both
    // tables starting out this way.
    run(h, "UPDATE \"Vienti\" SET \"Vanha_tilinro\" = ''");
    run(h, "UPDATE \"Vertailusummat\" SET \"Vanha_tilinro\" = ''");
    // The loop looks up old accounts here by number for each mapping row; without the index each
    // lookup would scan the whole copy.
    run(h, "CREATE INDEX \"KopioTilit_Tilinro\" ON \"KopioTilit\" (\"Tilinro\")");
    for (const zelvo::Tilisiirto& row : mapping) {
        // The balances read here are dropped; the statements below fetch them again from the copy.
        step(h, "SELECT \"Vuosisaldo_euro\", \"Vuosisaldo_mk\", \"Alkusaldo_euro\", \"Alkusaldo_mk\", \"Edellinen_vuosi_euro\", "
                "\"Edellinen_vuosi_mk\" FROM \"KopioTilit\" WHERE \"Tilinro\" = ?",
             {row.vanha});
        // The target exists if the template has it or an earlier mapping row created it. Balances
        // are then added, so several old accounts can share one target: 100 and 50 moved onto an
        // account at 0 leave 150. Otherwise the account is created with the old one's name and
        // balances.
        if (step(h, "SELECT count(*) FROM \"Tilit\" WHERE \"Tilinro\" = ?", {row.kohde}) > 0)
            step(h, "UPDATE \"Tilit\" SET (\"Vuosisaldo_euro\", \"Vuosisaldo_mk\", \"Alkusaldo_euro\", \"Alkusaldo_mk\", "
                    "\"Edellinen_vuosi_euro\", \"Edellinen_vuosi_mk\") = (SELECT t.\"Vuosisaldo_euro\" + k.\"Vuosisaldo_euro\", "
                    "t.\"Vuosisaldo_mk\" + k.\"Vuosisaldo_mk\", t.\"Alkusaldo_euro\" + k.\"Alkusaldo_euro\", "
                    "t.\"Alkusaldo_mk\" + k.\"Alkusaldo_mk\", t.\"Edellinen_vuosi_euro\" + k.\"Edellinen_vuosi_euro\", "
                    "t.\"Edellinen_vuosi_mk\" + k.\"Edellinen_vuosi_mk\" FROM \"Tilit\" t, \"KopioTilit\" k "
                    "WHERE t.\"Tilinro\" = ?1 AND k.\"Tilinro\" = ?2) WHERE \"Tilinro\" = ?1",
                 {row.kohde, row.vanha});
        else
            step(h, "INSERT INTO \"Tilit\" (\"Tilinro\", \"Tilin_nimi\", \"Tyyppi\", \"Vuosisaldo_euro\", \"Vuosisaldo_mk\", "
                    "\"Alkusaldo_euro\", \"Alkusaldo_mk\", \"Edellinen_vuosi_euro\", \"Edellinen_vuosi_mk\") SELECT ?1, "
                    "\"Tilin_nimi\", -1, \"Vuosisaldo_euro\", \"Vuosisaldo_mk\", \"Alkusaldo_euro\", \"Alkusaldo_mk\", "
                    "\"Edellinen_vuosi_euro\", \"Edellinen_vuosi_mk\" FROM \"KopioTilit\" WHERE \"Tilinro\" = ?2",
                 {row.kohde, row.vanha});
        // Each row moves at most once. With 3000 to 1910 followed by 1910 to 1911, an entry from
        // 3000 has Vanha_tilinro 3000 after the first step, so the second passes it by. Both
        // assignments read the row as it was before the update, so the old number is kept.
        for (const char* table : {"Vienti", "Vertailusummat"})
            step(h, (QByteArray("UPDATE \"") + table + "\" SET \"Vanha_tilinro\" = \"Tilinro\", \"Tilinro\" = ?1 "
                                                    "WHERE \"Tilinro\" = ?2 AND \"Vanha_tilinro\" = ''").constData(),
                 {row.kohde, row.vanha});
    }
    // The commit falls inside the timed span, so its writing to disk counts too.
    run(h, "COMMIT");
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is constructed, so this has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    bench::Unattended services;
    services.expectedBoxes << QStringLiteral("Siirretty");
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    // The schema of this version (Vanha_tilinro among it) before the plain copy is taken.
    if (!bench::openAsProgram(*company))
        return 1;
    // The path is taken while the company is open, and the database is closed before its file is
    // copied. Both conversions thus start from the same rows.
    const QString path = Tietokantatiedosto;
    TietokantaObjektiSulje();
    const QString plainPath = company->folder.filePath(QStringLiteral("plain.mdb"));
    const QString templatePath = company->folder.filePath(QStringLiteral("Tyhjä_Perustilikartta.mdb"));
    if (!QFile::copy(path, plainPath) || !QFile::copy(QStringLiteral(ZELVO_PERUSTILIKARTTA), templatePath))
        return 1;
    if (!TietokantaJaTaulutAvaa())
        return 1;
    TietokantaAuki = -1;

    QList<Tilisiirto> mapping;
    // Odd accounts all go to 1910, so their balances pile up there; even ones get their own number
    // with a 1 appended, as 3000 would become 30001.
    for (int i = 0; i < bench::AccountCount; ++i)
        mapping << Tilisiirto{bench::accountNumber(i), QStringLiteral("Tili %1").arg(i),
                              i % 2 ? QStringLiteral("1910") : bench::accountNumber(i) + u'1'};
    auto templateDb = jet::Database::open(templatePath);
    // The hook is replaced before the conversion runs; this one copies nothing and returns 0, so
    // no backup made through it enters the measured time.
    KopioiAutoVarmistukseenKoukku = [](const QString&, const QString&, int16_t) -> int16_t { return 0; };
    QElapsedTimer timer;
    timer.start();
    const bool converted = TilikarttaMuunna(mapping, *templateDb, company->folder.filePath(QStringLiteral("siirto.sii")));
    const double programSeconds = timer.nsecsElapsed() / 1e9;
    TietokantaObjektiSulje();

    auto plain = jet::Database::open(plainPath);  // for the collations its tables name
    const double plainSeconds = plainConversion(plain->handle(), templatePath, mapping);
    std::printf("entries %d, accounts %d, converted %d, boxes %d\n", company->entries, int(mapping.size()),
                int(converted), services.boxes);
    std::printf("conversion: %.3f s; plain SQLite: %.3f s; ratio %.2f\n", programSeconds, plainSeconds,
                programSeconds / plainSeconds);
    // The exit code follows the program's conversion alone; errors on the plain side appear only
    // on stderr.
    return converted ? 0 : 1;
}
