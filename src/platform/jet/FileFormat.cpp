#include "platform/jet/FileFormat.h"

#include <QFile>
#include <QFileInfo>

namespace zelvo::jet {

FileFormat detectFileFormat(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return FileFormat::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFormat::Unreadable;
    const QByteArray head = file.read(32);
    if (head.isEmpty())
        return FileFormat::Empty;
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return FileFormat::Sqlite;
    const QByteArray jetMark = head.mid(4, 15);
    if (jetMark == QByteArrayLiteral("Standard Jet DB") || jetMark == QByteArrayLiteral("Standard ACE DB"))
        return FileFormat::Jet;
    return FileFormat::Other;
}

}  // namespace zelvo::jet
