#pragma once
// Names the archive writers share: an entry's name as archives hold it, and the temporary name a
// new archive is written under (hidden, in the archive's own folder, so the final rename stays on
// one file system).

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUuid>

namespace zelvo::zip {

inline QString normalisedEntryName(const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

inline QString temporaryArchivePath(const QString& archivePath)
{
    const QFileInfo info(archivePath);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.tmp")
                                           .arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
}

}  // namespace zelvo::zip
