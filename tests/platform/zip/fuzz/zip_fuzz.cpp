// Random bytes as a zip archive: its names are listed and it is unpacked into a fresh folder inside
// a sandbox. Nothing may crash, and nothing may be written outside the target folder.

#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir sandbox;
    const QString archive = sandbox.filePath(QStringLiteral("arkisto.zip"));
    const QString target = sandbox.filePath(QStringLiteral("kohde"));
    QDir(target).removeRecursively();
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    zelvo::zip::entryNames(archive);
    zelvo::zip::unpackAll(archive, target);
    // The sandbox holds the archive and the target folder, nothing else.
    const QStringList top = QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : top)
        if (name != u"arkisto.zip" && name != u"kohde")
            std::abort();
    return 0;
}
