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
    const QFileInfo tieto(polku);
    const QFileInfo ohjelma(QCoreApplication::applicationFilePath());
    if (tieto.exists() && tieto.canonicalFilePath() == ohjelma.canonicalFilePath())
        return true;
    const QString kansio = QDir(tieto.absolutePath()).canonicalPath();
    const auto kansiossa = [&kansio](const QString& toinen) {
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
