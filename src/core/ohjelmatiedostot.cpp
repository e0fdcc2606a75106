#include "core/ohjelmatiedostot.h"

#include "core/kaynnistys.h"
#include "core/tiedostot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelvo {

bool OhjelmanTiedosto(const QString& polku)
{
    const QFileInfo tieto(polku);
    if (tieto.exists() && tieto.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return true;
    const QString kansio = QDir(tieto.absolutePath()).canonicalPath();
    const auto kansiossa = [&kansio](const QString& toinen) {
        return !toinen.isEmpty() && !kansio.isEmpty() && QDir(toinen).canonicalPath() == kansio;
    };
    if (!kansiossa(Käynnistyshakemisto) && !kansiossa(QCoreApplication::applicationDirPath()))
        return false;
    for (const QString& nimi : {QStringLiteral("ZelvoKp"), Päivitysohjelma, UusiPäivitysohjelma, Päivitysohjelma + QStringLiteral(".tar"),
                                Päivitysohjelma + QStringLiteral(".kesken"), QStringLiteral("zelvo_fi.so")})
        if (tieto.fileName().compare(nimi, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace zelvo
