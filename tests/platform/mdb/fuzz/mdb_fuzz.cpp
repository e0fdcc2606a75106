// Random Access databases through the reader: the table list and every table read whole. Every
// read ends, with the rows or with a reason, never a crash in the layer; libmdb reads in a child
// process, so a file that makes it loop ends at the reader's time limit.

#include "platform/mdb/AccessDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kanta.mdb"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    QString error;
    const std::optional<zelvo::mdb::AccessDatabase> database = zelvo::mdb::AccessDatabase::open(path, &error);
    if (!database)
        return 0;
    for (const QString& name : database->tableNames()) {
        const std::optional<zelvo::mdb::AccessTable> table = database->readTable(name, &error);
        if (table && table->rowCount() > 0 && table->row(0).size() != table->fields().size())
            __builtin_trap();
    }
    return 0;
}
