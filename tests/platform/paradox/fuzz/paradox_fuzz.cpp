// Random Paradox tables with memo files through the reader: the input's first four bytes give the
// length of the table file (little-endian), the rest is its memo file. Every read ends, with the
// table or with a reason, never a crash, a hang or a read outside the files.

#include "platform/paradox/ParadoxTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

void write(const QString& path, const char* data, qsizetype size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    if (size < 4)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const size_t tableSize = std::min<size_t>(size - 4, size_t(data[0]) | size_t(data[1]) << 8 | size_t(data[2]) << 16
                                                           | size_t(data[3]) << 24);
    const QString table = folder.filePath(QStringLiteral("T.DB"));
    write(table, bytes + 4, qsizetype(tableSize));
    write(folder.filePath(QStringLiteral("T.MB")), bytes + 4 + tableSize, qsizetype(size - 4 - tableSize));
    QString error;
    if (const std::optional<zelvo::paradox::ParadoxTable> read = zelvo::paradox::ParadoxTable::read(table, &error)) {
        for (qsizetype r = 0; r < read->rowCount(); ++r)
            if (read->row(r).size() != read->fields().size())
                __builtin_trap();
    } else if (error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
