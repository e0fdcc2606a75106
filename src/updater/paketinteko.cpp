#include "updater/paketinteko.h"

#include "session/ohjelmatila.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "platform/zip/ZipArchive.h"
#include "updater/luettelo.h"
#include "updater/tarkisteluku.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sodium.h>

namespace zelvo {

Avainpari AvainpariTee()
{
    Avainpari pari;
    if (sodium_init() < 0)
        return pari;
    pari.julkinen.resize(crypto_sign_PUBLICKEYBYTES);
    pari.salainen.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(pari.julkinen.data()),
                        reinterpret_cast<unsigned char*>(pari.salainen.data()));
    return pari;
}

QByteArray LuetteloTee(const QString& ohjelma, const QString& versio, const QStringList& tiedostot)
{
    Luettelo luettelo{ohjelma, versio, {}};
    for (const QString& polku : tiedostot) {
        const QFileInfo tieto(polku);
        const int oikeudet = (tieto.permissions() & QFileDevice::ExeOwner) ? 0755 : 0644;
        luettelo.tiedostot.append({tieto.fileName(), TiedostonTiiviste(polku), oikeudet, tieto.size()});
    }
    return LuetteloTekstiksi(luettelo);
}

QByteArray LuetteloAllekirjoita(const QByteArray& luettelo, const QByteArray& salainenAvain)
{
    if (sodium_init() < 0 || salainenAvain.size() != crypto_sign_SECRETKEYBYTES)
        return {};
    QByteArray allekirjoitus(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(allekirjoitus.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(luettelo.constData()),
                         static_cast<unsigned long long>(luettelo.size()),
                         reinterpret_cast<const unsigned char*>(salainenAvain.constData()));
    return allekirjoitus.toHex();
}

bool PakettiTee(const QString& zipPolku, const QString& ohjelma, const QString& versio, const QStringList& tiedostot,
                const QByteArray& salainenAvain)
{
    const QByteArray luettelo = LuetteloTee(ohjelma, versio, tiedostot);
    const QByteArray allekirjoitus = LuetteloAllekirjoita(luettelo, salainenAvain);
    QTemporaryDir työ;
    if (allekirjoitus.isEmpty() || !työ.isValid())
        return false;
    QList<zip::ZipEntrySource> sisältö;
    for (const QString& polku : tiedostot)
        sisältö.append({polku, QFileInfo(polku).fileName()});
    for (const auto& [nimi, data] : {std::pair{LuettelonNimi, luettelo}, std::pair{AllekirjoituksenNimi, allekirjoitus}}) {
        QSaveFile tiedosto(työ.filePath(nimi));
        if (!tiedosto.open(QIODevice::WriteOnly) || tiedosto.write(data) != data.size() || !tiedosto.commit())
            return false;
        sisältö.append({työ.filePath(nimi), nimi});
    }
    return zip::packFiles(zipPolku, sisältö) == zip::ZipOk;
}

QString TarkisteriviTee(const QString& tiedosto, const QString& versio)
{
    return Ohjelmanimi + QLatin1Char(',') + (versio.isEmpty() ? Ohjelmaversio : versio) + QLatin1Char(',')
           + TarkistelukuLaske(FileLueBinäärinä(tiedosto));
}

}  // namespace zelvo
