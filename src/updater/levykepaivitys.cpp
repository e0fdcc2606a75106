#include "updater/levykepaivitys.h"

#include "session/ohjelmatila.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "updater/paivityskansio.h"
#include "updater/tarkisteluku.h"

namespace zelvo {

namespace {

QString avausparametrit()
{
    QString parametrit;
    const std::pair<const char*, const char*> asetukset[] = {{"Otsikko", "Kopioitava ohjelmapäivitys"},
                                                            {"Hakemisto", "C:\\"},
                                                            {"Tiedostolaajennus", "zip"},
                                                            {"FileTitle", "Anna hakemisto, jossa ohjelmapäivitys on"}};
    for (const auto& [avain, arvo] : asetukset) {
        QString teksti = QString::fromUtf8(arvo);
        ParametriKäsittele(QStringLiteral("FileOpen"), QString::fromUtf8(avain), teksti, parametrit, QStringLiteral("{Aseta}"));
    }
    return parametrit;
}

// The folder update; returns when the program goes on running.
void kansiostaPäivitä()
{
    if (KysymysKylläEi(QStringLiteral("Kopioidaanko ohjelmapäivitys jostain toisesta asemasta"), 0) == 0)
        return;
    QString nimi = QStringLiteral("Ohjelmapäivitys.zip");
    if (!FileAvausruutu(nimi, QStringLiteral("Ohjelmapäivitys.zip|*.zip"), avausparametrit()) || nimi.isEmpty())
        return;
    if (!nimi.toLower().endsWith(QLatin1String(".zip"))) {
        ViestiStop(QStringLiteral("Ei ole zip-tiedosto, joten kyseessä ei ole päivitystiedosto"));
        return;
    }
    const QString tarkistetiedosto = TarkistetiedostonNimi(nimi);
    QString rivi = FileLueMerkkijonoksi(tarkistetiedosto);
    PoistaKaikki(rivi, QStringLiteral("\r\n"));
    if (rivi.size() < 10) {
        ViestiStop(QStringLiteral("Tarkistustiedostoa ") + tarkistetiedosto
                   + QStringLiteral(" ei löydy. Sen pitää olla samassa hakemistossa jossa ohjelmapäivitystiedostokin on. "
                                    "Päivitys edellyttää että ohjelma pystyy tarkistamaan päivityksen sopivuuden ennen "
                                    "päivityksen ajoa. Nyt ei ohjelmapäivitystä voi tehdä."));
        return;
    }
    const QString luku = TarkistetiedostonLuku(rivi);
    const QString otsikko = PalautaAlkuosaPalautus(rivi, QStringLiteral(","));
    const QString versio = PalautaAlkuosaPalautus(rivi, QStringLiteral(","));
    if (otsikko != Ohjelmanimi) {
        ViestiStop(QStringLiteral("Päivitystiedosto ei ole tähän ohjelmaan vaan seuraavaan ohjelmaan: ") + otsikko);
        return;
    }
    if (TarkistelukuLaske(FileLueBinäärinä(nimi)) != luku) {
        ViestiStop(QStringLiteral("Päivityksen tarkistetiedoston tarkisteluvun laskenta antaa virheellisen tuloksen, joten "
                                  "ohjelmapäivitystä ei voi suorittaa. Päivitystiedostossa on siis virhe."));
        return;
    }
    if (KysymysKylläEi(QStringLiteral("Päivitystiedosto tarkistettu. Päivityksen versio on ") + versio
                           + QStringLiteral(" ja käytössä olevan ohjelman versio on ") + Ohjelmaversio
                           + QStringLiteral(". Päivitetäänkö ohjelma?"),
                       -1)
        == 0) {
        VIESTI(QStringLiteral("Ohjelmapäivitystä ei tehdä"));
        return;
    }
    int purku = 0;
    const PaketinVirhe virhe = PäivityspakettiValmistele(nimi, &purku);
    if (purku != 0) {
        ViestiStop(QStringLiteral("Virhe ") + QString::number(purku) + QStringLiteral(" tiedoston '") + nimi
                   + QStringLiteral("' kopioinnissa/purussa"));
        return;
    }
    if (virhe != PaketinVirhe::Ei) {
        ViestiStop(QStringLiteral("Ohjelmapäivitystä ei voi suorittaa. ") + PaketinVirheTeksti(virhe));
        return;
    }
    PäivitysohjelmaKäynnistä();
}

}  // namespace

void OhjelmaPäivitäLevykkeeltä()
{
    KysymysTeksti = QStringLiteral("Onko ohjelmapäivityslevyke levykeasemassa?");
    KylläEiVastaus = 1;
    Kysymys();
    if (KylläEiVastaus == 1) {
        // There is no diskette drive here, so the diskette holds no files; its own programs never run.
        ViestiStop(QStringLiteral("Levykkeellä ei ole yhtään tiedostoa, joten se ei voi olla päivityslevyke"));
        return;
    }
    kansiostaPäivitä();
}

}  // namespace zelvo
