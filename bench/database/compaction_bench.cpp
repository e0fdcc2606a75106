// Compaction of the generated company of a million entries (without the safety archive that the
// user's command takes first: the file checked, compacted into a new file, that file checked and
// put in its place, the database opened again), beside the engine's plain VACUUM of a copy of the
// same file with the program's collation. Prints both times and their ratio, measured in this run.

#include "bench_ui.h"
#include "company_generator.h"

#include "database/tietokanta.h"
#include "database/tiivistys.h"
#include "platform/jet/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    bench::Unattended services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::bringToProgramStructure(*company))
        return 1;
    const QString plainFile = company->folder.filePath(QStringLiteral("vacuum.mdb"));
    if (!QFile::copy(Tietokantatiedosto, plainFile))
        return 1;

    QElapsedTimer timer;
    timer.start();
    bool vacuumed = false;
    {
        auto plain = jet::Database::open(plainFile);
        vacuumed = plain && sqlite3_exec(plain->handle(), "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    const double vacuum = double(timer.nsecsElapsed()) / 1e9;

    // The parts of the compaction on their own: the copy into a new file and its check.
    const QString partsFile = company->folder.filePath(QStringLiteral("osat.mdb"));
    double intoSeconds = 0, checkSeconds = 0;
    {
        auto from = jet::Database::open(Tietokantatiedosto, jet::Database::OpenMode::ReadOnly);
        const QByteArray into = "VACUUM INTO '" + QFile::encodeName(partsFile) + '\'';
        timer.restart();
        vacuumed = vacuumed && from && sqlite3_exec(from->handle(), into.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        intoSeconds = double(timer.nsecsElapsed()) / 1e9;
    }
    {
        auto copy = jet::Database::open(partsFile);
        timer.restart();
        vacuumed = vacuumed && copy && sqlite3_exec(copy->handle(), "PRAGMA integrity_check", nullptr, nullptr, nullptr) == SQLITE_OK;
        checkSeconds = double(timer.nsecsElapsed()) / 1e9;
    }

    timer.restart();
    const bool compacted = TietokantaEheytä();
    const double compaction = double(timer.nsecsElapsed()) / 1e9;

    std::printf("entries %d, database %.1f MB\n", company->entries, double(QFileInfo(Tietokantatiedosto).size()) / 1048576.0);
    std::printf("compaction %.3f s, plain VACUUM %.3f s, ratio %.2f (target 2.00); on their own VACUUM INTO %.3f s, "
                "the integrity check of its copy %.3f s\n",
                compaction, vacuum, compaction / vacuum, intoSeconds, checkSeconds);
    if (!vacuumed || !compacted) {
        std::printf("FAILED: VACUUM %d, compaction %d\n", vacuumed, compacted);
        return 1;
    }
    return 0;
}
