/*
 * Decides whether a path leads to one of the program's own files, by following links first and
 * then testing the running program's path, the folder and the file name.
 */
#include "core/ohjelmatiedostot.h"

#include "core/kaynnistys.h"
#include "core/tiedostot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zelvo {

bool OhjelmanTiedosto(const QString& polku)
{
    // A link is the file it leads to.
    const QFileInfo annettu(polku);
    // canonicalFilePath is empty for a file that does not exist, so such a path is kept as given
    // and can still match by folder and name.
    const QFileInfo tieto(annettu.exists() ? annettu.canonicalFilePath() : polku);
    if (tieto.exists() && tieto.filePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return true;
    const QString kansio = QDir(tieto.absolutePath()).canonicalPath();
    const auto kansiossa = [&kansio](const QString& toinen) {
        // An empty folder name would mean the current directory to QDir, and two folders that do
        // not exist would both give an empty path and compare equal.
        return !toinen.isEmpty() && !kansio.isEmpty() && QDir(toinen).canonicalPath() == kansio;
    };
    if (!kansiossa(Käynnistyshakemisto) && !kansiossa(QCoreApplication::applicationDirPath()))
        return false;
    const QStringList ohjelmanNimet{QStringLiteral("ZelvoKp"),
                                    Päivitysohjelma,
                                    UusiPäivitysohjelma,
                                    Päivitysohjelma + QStringLiteral(".tar"),
                                    Päivitysohjelma + QStringLiteral(".kesken"),
                                    QStringLiteral("zelvo_fi.so")};
    return ohjelmanNimet.contains(tieto.fileName(), Qt::CaseInsensitive);
}

}  // namespace zelvo
