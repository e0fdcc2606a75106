#include "updater/verkkopaivitys.h"

#include "backup/turvaarkisto.h"
#include "core/kaynnistys.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/tiivistys.h"
#include "updater/paivityskansio.h"
#include "updater/tarkisteluku.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace zelvo {

namespace {

constexpr qsizetype LyhinPaketti = 100;

const QString EiHaettu = QStringLiteral(
    "Ei saatu haettua ohjelmapäivitystä. Sitä ei joko löytynyt tai sitten vastasit palomuurin kysymykseen, että "
    "ohjelma ei saa hakea tietoa Internetistä.");

bool tallenna(const QString& polku, const QByteArray& data)
{
    QSaveFile tiedosto(polku);
    return tiedosto.open(QIODevice::WriteOnly) && tiedosto.write(data) == data.size() && tiedosto.commit();
}

void eiHaettuLopeta()
{
    ViestiStop(EiHaettu);
    OhjelmaLopetaHeti(0);
}

}  // namespace

QString PäivitysOsoite(int16_t ohjelmalaji, const QString& tiedosto)
{
    static const char* const osat[] = {"kirjanpito", "palkka", "ostoreskontra", "laskutus"};
    if (ohjelmalaji < 1 || ohjelmalaji > 4)
        return {};
    return Päivityspalvelin + QStringLiteral("/paivitys/") + QLatin1String(osat[ohjelmalaji - 1]) + QLatin1Char('/')
           + tiedosto;
}

QString PäivitysinfoHae(int16_t ohjelmalaji)
{
    const std::optional<QByteArray> data = net::HttpsHae(PäivitysOsoite(ohjelmalaji, QStringLiteral("info.txt")),
                                                         PäivityksenHakuasetukset);
    if (!data)
        return {};
    QStringDecoder dekooderi("windows-1252");
    QString teksti = dekooderi.decode(*data);
    teksti.remove(QLatin1Char('\r'));
    teksti.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return teksti;
}

void OhjelmapäivitysHae(int16_t ohjelmalaji, const QString& odotettuTarkiste, bool testitila,
                        const std::function<void(const QString&)>& näytä)
{
    Odota();
    TietokantaSulje();
    if (!TurvaArkistoTee(QStringLiteral("Ennen_ohjelman_päivitystä"))) {
        ViestiStop(QStringLiteral("Tietokannasta ei saatu tehtyä varmuuskopiota, joten ohjelmaa ei päivitetä."));
        OhjelmaLopetaHeti(0);
        return;
    }
    näytä(QStringLiteral("Haetaan netistä päivitys. Hitaalla modemiyhteydellä nouto saattaa kestää muutaman minuutin. Odota. \r\n"));
    const QString osoite = PäivitysOsoite(ohjelmalaji, QStringLiteral("paivitysfile.zip"));
    if (osoite.isEmpty()) {
        ViestiStop(QStringLiteral("Virheellinen ohjelmavalinta."));
        OhjelmaLopetaHeti(0);
        return;
    }
    const std::optional<QByteArray> paketti = net::HttpsHae(osoite, PäivityksenHakuasetukset);
    if (!paketti || paketti->isEmpty())
        return eiHaettuLopeta();

    // The check number of the bytes as fetched: a transmission check before anything is unpacked.
    const QString laskettu = TarkistelukuLaske(*paketti);
    if (laskettu != odotettuTarkiste) {
        QString viesti = QStringLiteral(
            "Päivityksen tarkistetiedoston tarkisteluvun laskenta antaa virheellisen tuloksen, joten ohjelmapäivitystä ei "
            "voi suorittaa. Päivitystiedostossa on siis virhe (virhe mahdollisesti johtui nettiyhteyksistä, joten yritä "
            "uudestaan).\r\n");
        if (testitila)
            viesti += QStringLiteral("Päivityksen tarkiste määrityksestä:") + odotettuTarkiste + QStringLiteral("\r\nLaskettu tarkiste:")
                      + laskettu + QStringLiteral(":\r\n");
        ViestiStop(viesti);
        return eiHaettuLopeta();
    }
    if (paketti->size() < LyhinPaketti)
        return eiHaettuLopeta();

    näytä(QStringLiteral("Puretaan pakkaus\r\n"));
    QTemporaryDir lataus(OhjelmakansionPolku(QStringLiteral("Päivitys.lataus-XXXXXX")));
    const QString pakettitiedosto = lataus.filePath(QStringLiteral("päivitysfile.zip"));
    if (!lataus.isValid() || !tallenna(pakettitiedosto, *paketti))
        return eiHaettuLopeta();
    const PaketinVirhe virhe = PäivityspakettiValmistele(pakettitiedosto);
    if (virhe != PaketinVirhe::Ei) {
        ViestiStop(QStringLiteral("Ohjelmapäivitystä ei voi suorittaa. ") + PaketinVirheTeksti(virhe));
        return eiHaettuLopeta();
    }
    näytä(QStringLiteral("Kopioidaan uudet tiedostot ohjelmaan\r\n"));
    PäivitysohjelmaKäynnistä();
}

}  // namespace zelvo
