/*
 * Answers questions about folders and mounted file systems through QStorageInfo and stat. Paths
 * given by the caller go through PolkuLevyllä first, and no state is kept between calls.
 */
#include "backup/kansiot.h"

#include "core/polut.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <sys/stat.h>

namespace zelvo {

QStringList Tiedostojärjestelmät()
{
    QStringList juuret;
    for (const QStorageInfo& järjestelmä : QStorageInfo::mountedVolumes()) {
        // A root where several volumes are mounted is listed once.
        if (järjestelmä.isValid() && järjestelmä.isReady() && !juuret.contains(järjestelmä.rootPath()))
            juuret += järjestelmä.rootPath();
    }
    // "/" is the beginning of every other root, so sorting puts it first; it is added by hand only
    // when the system did not report it.
    std::sort(juuret.begin(), juuret.end());
    if (!juuret.contains(QStringLiteral("/")))
        juuret.prepend(QStringLiteral("/"));
    return juuret;
}

QString TiedostojärjestelmänJuuri(const QString& polku)
{
    const QString juuri = QStorageInfo(PolkuLevyllä(polku)).rootPath();
    return juuri.isEmpty() ? QStringLiteral("/") : juuri;
}

double VapaatTavut(const QString& kansio)
{
    return double(QStorageInfo(PolkuLevyllä(kansio)).bytesAvailable());
}

bool SamaKansio(const QString& a, const QString& b)
{
    struct stat ensimmäinen {}, toinen {};
    // stat follows links, so a link and its target compare equal. A path that cannot be examined
    // equals nothing, not even itself.
    if (::stat(QFile::encodeName(PolkuLevyllä(a)).constData(), &ensimmäinen) != 0
        || ::stat(QFile::encodeName(PolkuLevyllä(b)).constData(), &toinen) != 0)
        return false;
    // Inode numbers are unique only within one device, so both must match.
    return ensimmäinen.st_dev == toinen.st_dev && ensimmäinen.st_ino == toinen.st_ino;
}

}  // namespace zelvo
