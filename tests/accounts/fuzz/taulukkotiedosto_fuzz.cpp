// Random workbooks through the chart import's reader: as an .xlsx archive when they begin "PK",
// else as an .xls compound document. Every read ends, with the sheets or with a reason, never a
// crash, a read of a file outside the archive, a write to disk, or more sheets, rows and fields
// than the window shows.

#include "accounts/taulukkotiedosto.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kirja"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    const zelvo::Taulukkotiedosto read = zelvo::TaulukkotiedostoLue(path);
    if (read.luettu && (read.taulut.size() != read.rivit.size() || read.taulut.size() > zelvo::TaulukkotiedostonTaulujaEnintään))
        __builtin_trap();
    for (const QList<QStringList>& rows : read.rivit) {
        if (rows.size() > zelvo::TaulukonTietueitaEnintään + 1)
            __builtin_trap();
        for (const QStringList& row : rows)
            if (row.size() > zelvo::TaulukonKenttiäEnintään)
                __builtin_trap();
    }
    return 0;
}
