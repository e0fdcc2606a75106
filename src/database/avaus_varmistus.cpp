// The safety archive made before the database is changed, and the hour-and-minute name head.

#include "database/avaus_palvelut.h"

#include "core/tiedostot.h"
#include "core/zip_varmistus.h"
#include "database/tietokanta.h"
#include "platform/ui/UiServices.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace zelvo {

QString KellonaikaNimeen()
{
    const int sekunnit = int(ui::uiServices().secondsOfDay());
    return QTime(0, 0).addSecs(sekunnit).toString(QStringLiteral("hhmm"));
}

int16_t KopioiAutoVarmistukseen(const QString& tiedosto, const QString& arkisto, int16_t korvaa)
{
    if (KopioiAutoVarmistukseenKoukku)
        return KopioiAutoVarmistukseenKoukku(tiedosto, arkisto, korvaa);
    // Without the backup windows: a plain archive in the company's backup folder.
    const QFileInfo lähde(tiedosto);
    const QString kansio = lähde.absolutePath() + QStringLiteral("/Automaattiset_varmistukset");
    QDir().mkpath(kansio);
    const QString kohde =
        kansio + u'/' + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + u'_' + arkisto;
    if (korvaa == 0 && QFileInfo::exists(kohde))
        return 1;
    return ZipLisää(lähde.absoluteFilePath(), kohde) == 0 ? 0 : 2;
}

}  // namespace zelvo
