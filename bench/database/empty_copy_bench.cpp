// The copy of the generated company of a million entries into a fresh copy of the delivered empty
// database (without the safety archive that the user's command takes first), beside plain SQLite
// copying every table into another fresh copy with INSERT … SELECT in one transaction, the columns
// both files have, the program's collation registered for the indexes of text. Prints both times
// and their ratio, measured in this run.

#include "bench_sqlite.h"
#include "bench_ui.h"
#include "company_generator.h"

#include "database/tietojensiirto_kopiointi.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace zelvo;

QSet<QString> columnsOf(sqlite3* h, const QString& schema, const QString& table)
{
    QSet<QString> columns;
    // The names stand inside SQL string literals here, so single quotes are doubled; quoted()
    // below does the same with double quotes for names used as identifiers.
    const QByteArray sql = QStringLiteral("SELECT name FROM pragma_table_info('%1', '%2')")
                               .arg(QString(table).replace(u'\'', QStringLiteral("''")), schema)
                               .toUtf8();
    sqlite3_stmt* st = bench::prepare(h, sql.constData());
    while (st && sqlite3_step(st) == SQLITE_ROW)
        columns.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    return columns;
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Every table of the source that the target has, its common columns in one INSERT … SELECT.
bool plainCopy(jet::Database& source, const QString& sourceFile, sqlite3* target)
{
    // Attached to the target's connection so that a single statement reads one file and writes the
    // other, without the rows passing through this program.
    const QByteArray attach = QStringLiteral("ATTACH DATABASE '%1' AS lahde").arg(QString(sourceFile).replace(u'\'', QStringLiteral("''"))).toUtf8();
    bench::exec(target, attach.constData());
    bench::exec(target, "BEGIN");
    bool ok = true;
    for (const QString& table : source.tableNames()) {
        const QString stored = source.storedTableName(table);
        const QSet<QString> inTarget = columnsOf(target, QStringLiteral("main"), stored);
        if (inTarget.isEmpty())
            continue;
        QStringList columns;
        // A QSet has no fixed order, which does no harm: the one joined list serves both the
        // INSERT and the SELECT, so the columns still pair up.
        for (const QString& column : columnsOf(target, QStringLiteral("lahde"), stored))
            if (inTarget.contains(column))
                columns << quoted(column);
        // With table A and common columns x and y this gives INSERT OR IGNORE INTO main."A"
        // ("x","y") SELECT "x","y" FROM lahde."A". OR IGNORE skips a row that breaks a uniqueness
        // rule, such as one already in the target, instead of ending the statement.
        const QByteArray sql = QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) SELECT %2 FROM lahde.%1")
                                   .arg(quoted(stored), columns.join(u','))
                                   .toUtf8();
        // The call stands left of && so that it runs even after an earlier table has failed; once
        // false, ok stays false.
        ok = sqlite3_exec(target, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }
    bench::exec(target, "COMMIT");
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::bringToProgramStructure(*company))
        return 1;
    const QString programTarget = company->folder.filePath(QStringLiteral("Apu.mdb"));
    const QString plainTarget = company->folder.filePath(QStringLiteral("Tavallinen.mdb"));
    const QString empty = QString::fromUtf8(ZELVO_TYHJA_TIETOKANTA);
    auto source = jet::Database::open(Tietokantatiedosto, jet::Database::OpenMode::ReadOnly);
    // QFile::copy never overwrites and returns false if the target exists. Both targets come from
    // the same file, so the two copies start from equal contents.
    if (!source || !QFile::copy(empty, programTarget) || !QFile::copy(empty, plainTarget)) {
        std::printf("FAILED: the files for the copy\n");
        return 1;
    }
    auto program = jet::Database::open(programTarget);
    auto plain = jet::Database::open(plainTarget);
    if (!program || !plain)
        return 1;

    QElapsedTimer timer;
    timer.start();
    const Kopiointitulos copied = TiedotKopioi(*source, *program);
    const double programSeconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    const bool plainOk = plainCopy(*source, Tietokantatiedosto, plain->handle());
    const double plainSeconds = double(timer.nsecsElapsed()) / 1e9;

    const double programEntries = bench::valueOf(program->handle(), "SELECT count(*) FROM \"Vienti\"", -1);
    const double plainEntries = bench::valueOf(plain->handle(), "SELECT count(*) FROM \"Vienti\"", -1);
    std::printf("entries %d; copied: program %.0f, plain %.0f\n", company->entries, programEntries, plainEntries);
    std::printf("copy into the empty database %.3f s, plain INSERT ... SELECT %.3f s, ratio %.2f (target 2.00)\n", programSeconds,
                plainSeconds, programSeconds / plainSeconds);
    // Row counts are checked as well as results, since OR IGNORE can drop rows without an error.
    // The ratio is only printed: missing its target doesn't change the exit code.
    const bool ok = plainOk && !copied.menetyksiä() && programEntries == company->entries && plainEntries == company->entries;
    if (!ok)
        std::printf("FAILED: plain %d, losses %d\n", plainOk, copied.menetyksiä());
    return ok ? 0 : 1;
}
