// Backs up the generated company of a million entries into a zip archive (written, read back and
// compared with the database's bytes) and restores it with every check, beside a plain copy of
// the file and zlib compression of the same bytes at the same level; and takes the safety archive
// that a step changing the books makes first, beside `cp` of the file and beside the same archive
// deflated, and restores the books from it. Prints the times and the ratios, measured in this run.

#include "backup/autovarmistus.h"
#include "backup/autovarmistus_asetukset.h"
#include "backup/palautus.h"
#include "backup/turvallinenkopio.h"
#include "company_generator.h"
#include "shell_copy.h"
#include "forms/runkoyhteydet.h"
#include "platform/jet/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <zlib.h>

#include <unistd.h>

#include <cstdio>

namespace {

double seconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e9; }

// Deflates the file's bytes as the zip layer does (default level, raw deflate), into memory.
qint64 zlibCompress(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray in(1 << 20, Qt::Uninitialized), out(1 << 20, Qt::Uninitialized);
    qint64 written = 0;
    int flush = Z_NO_FLUSH;
    do {
        const qint64 got = file.read(in.data(), in.size());
        flush = got < in.size() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(in.data());
        stream.avail_in = uInt(got);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            written += out.size() - stream.avail_out;
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;

    auto company = bench::generateCompany(bench::benchEntryCount());
    company->db->close();
    const QString database = company->folder.filePath(QStringLiteral("Zelvo.mdb"));
    Datahakemisto = company->folder.path() + u'/';
    QTemporaryDir target;

    QElapsedTimer timer;
    timer.start();
    const bool copied = QFile::copy(database, target.filePath(QStringLiteral("kopio.mdb")));
    const double copy = seconds(timer);

    timer.restart();
    const qint64 compressed = zlibCompress(database);
    const double zlib = seconds(timer);

    const QString archive = target.filePath(QStringLiteral("Zelvo.zip"));
    timer.restart();
    const int packed = TiedostoPakkaaTarkistaen(database, archive);
    const double backup = seconds(timer);

    timer.restart();
    const PalautusTulos restored = ArkistoPalauta(archive);
    const double restore = seconds(timer);

    std::printf("entries %d, database %.1f MB, deflated %.1f MB\n", company->entries,
                double(QFileInfo(database).size()) / 1048576.0, double(compressed) / 1048576.0);
    std::printf("plain copy %.3f s, zlib %.3f s\n", copy, zlib);
    std::printf("zip backup (written, read back, compared) %.3f s = %.2f x zlib  [target <= 1.3]\n", backup, backup / zlib);
    std::printf("verified restore (checks, safety archive, rename) %.3f s = %.2f x zlib\n", restore, restore / zlib);

    // The safety archive before a step, beside `cp` of the file and the same archive deflated (as
    // the steps made it before); then the books brought back from it, byte for byte.
    const QByteArray books = [&] {
        QFile file(database);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    timer.restart();
    const bool shellCopied = bench::shellCopy(database, target.filePath(QStringLiteral("cp.mdb")));
    const double cp = seconds(timer);
    // The copy made durable, as the archive is before it takes its name.
    QFile durable(target.filePath(QStringLiteral("cp.mdb")));
    const bool synced = durable.open(QIODevice::ReadOnly) && ::fsync(durable.handle()) == 0;
    const double cpSync = seconds(timer);
    QString source = database;
    const QString safetyName = QStringLiteral("1200_Ennen_siirtotiedoston_lukua_Zelvo.Zip");
    timer.restart();
    const int safety = autovarmistus::KopioiAutoVarmistukseen(source, safetyName, -1);
    const double safetySeconds = seconds(timer);
    timer.restart();
    const int deflated = TietokantaPakkaaTarkistaen(database, target.filePath(QStringLiteral("deflated.zip")), Arkistointi::Pitkäaikainen);
    const double deflatedSeconds = seconds(timer);
    const QString safetyArchive =
        AutomaattisetVarmistuksetHakemisto() + autovarmistus::Nyt().toString(QStringLiteral("yyyyMMdd_")) + safetyName;
    QFile::remove(database);
    const PalautusTulos fromSafety = ArkistoPalauta(safetyArchive);
    QFile restoredBooks(database);
    const bool identical = fromSafety.onnistui() && restoredBooks.open(QIODevice::ReadOnly) && restoredBooks.readAll() == books;
    std::printf("cp %.3f s, cp and fsync of the copy %.3f s; safety archive (stored, checked beside, synced) %.3f s = %.2f x cp  [target <= 2], "
                "%.2f x cp and fsync; checked and deflated, as before %.3f s = %.2f x cp\n",
                cp, cpSync, safetySeconds, safetySeconds / cp, safetySeconds / cpSync, deflatedSeconds, deflatedSeconds / cp);
    std::printf("safety archive %.1f MB; the books restored from it %s\n", double(QFileInfo(safetyArchive).size()) / 1048576.0,
                identical ? "byte for byte" : "DIFFER");

    const bool ok = copied && packed == 0 && restored.onnistui() && shellCopied && synced && safety == 0 && deflated == 0 && identical;
    if (!ok)
        std::printf("FAILED: copy %d, backup %d, restore %d %s, cp %d, safety archive %d, deflated %d, restored from it %d %s\n",
                    copied, packed, restored.koodi, qPrintable(restored.syy), shellCopied, safety, deflated, fromSafety.koodi,
                    qPrintable(fromSafety.syy));
    return ok ? 0 : 1;
}
