// Reading a definition file into the field table.

#include "designer/lomakemaaritys.h"

#include "core/loki.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_merkit.h"
#include "core/tiedostot.h"
#include "core/tiedostot_numerot.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "platform/numeric/CheckedConversion.h"

#include <QDir>

#include <limits>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// One number column: the leading number of the text up to the next ",", rounded halves to even
// and held in 16 bits.
int16_t numerosarake(QString& loput)
{
    QString sarake;
    PalautaAlkuosa(sarake, loput, QStringLiteral(","));
    const double arvo = LukuAlusta(sarake);
    if (const auto pyöristetty = roundedHalfEvenTo<int16_t>(arvo))
        return *pyöristetty;
    return arvo < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
}

// A quoted text loses the blanks around its quotes, its opening quote and every closing quote;
// what stands between the quotes stays as it was, blanks and form feeds included.
QString lainauksetPois(const QString& teksti)
{
    QString tulos = teksti.trimmed().mid(1);
    while (tulos.endsWith(QLatin1Char('"')))
        tulos.chop(1);
    return tulos;
}

// The text behind the first "=", or empty when there is none.
QString yhtäsuuruudenJälkeen(const QString& teksti)
{
    const qsizetype kohta = teksti.indexOf(QLatin1Char('='));
    return kohta < 0 ? QString() : teksti.mid(kohta + 1);
}

// The file name of a picture item. The prefix stands in front of the opening quote, so a quoted
// name is unquoted after the prefix is taken off.
QString kuvanNimi(const QString& teksti)
{
    const QString nimi = yhtäsuuruudenJälkeen(teksti);
    return nimi.startsWith(QLatin1Char('"')) ? lainauksetPois(nimi) : nimi;
}

}  // namespace

QString LomakemääritysRiviLuettuna(const QString& rivi)
{
    QString luettu = MerkitDosAnsiksi(rivi);
    const qsizetype kommentti = luettu.indexOf(QLatin1Char('\''));
    if (kommentti >= 0)
        luettu.truncate(kommentti);
    return luettu.trimmed();
}

LomakeKenttä LomakemääritysKenttärivi(const QString& rivi)
{
    LomakeKenttä kenttä;
    QString loput = rivi;
    kenttä.laji = numerosarake(loput);
    kenttä.ykoord = numerosarake(loput);
    kenttä.xkoord = numerosarake(loput);
    kenttä.korkeus = numerosarake(loput);
    kenttä.leveys = numerosarake(loput);

    const bool lainattu = loput.startsWith(QLatin1Char('"'));
    QString teksti = PalautaAlkuosaSulkeidenUlkopuolelta(loput, QStringLiteral(","), QString());
    if (lainattu && teksti.startsWith(QLatin1Char('"')))
        teksti = lainauksetPois(teksti);
    kenttä.optiot = loput;

    if (kenttä.laji == LajiTaustakuva) {
        kenttä.teksti = kuvanNimi(teksti);
        return kenttä;
    }
    if (kenttä.optiot.startsWith(QLatin1String("MUOTO="), Qt::CaseInsensitive))
        kenttä.muoto = kenttä.optiot.mid(6);
    kenttä.teksti = teksti.startsWith(QLatin1String("KUVA="), Qt::CaseInsensitive) ? kuvanNimi(teksti) : teksti;
    return kenttä;
}

int16_t LomakemääritysLue(const QString& nimi, QString& parametrit)
{
    LomakeTiedosto = nimi;
    parametrit.clear();
    const QString polku = Käynnistyshakemisto + QLatin1Char('\\') + nimi;
    LokiKirjoita(QStringLiteral("Laskumäär.filen luku:") + nimi);
    if (!OnkoFile(polku)) {
        VIESTI(QStringLiteral("Lomakkeen määritystiedostoa '") + polku + QStringLiteral("' ei löydy.") + CrLf
               + QStringLiteral("Käsiteltävä hakemisto (CurDir)= '") + QDir::currentPath() + QLatin1Char('\''));
        OdotaPois();
        return 1;
    }
    const int16_t numero = FileAvaa(polku, TilaSyöte);
    if (numero == 0) {
        VIESTI(QStringLiteral("Virhe tiedoston '") + polku + QStringLiteral("' avauksessa"));
        return -1;
    }
    Odota();
    LokiKirjoita(QStringLiteral("Luetaan lomakemääritysrivit:") + nimi);

    // The type code stays as the caller set it until a type line sets it.
    LomakeKentät.clear();
    QString tyyppisana;
    QString rivi;
    while (TiedostoRiviLue(numero, rivi)) {
        rivi = LomakemääritysRiviLuettuna(rivi);
        if (rivi.left(12).toUpper() == u"LOMAKETYYPPI") {
            tyyppisana = KaavaLaske(yhtäsuuruudenJälkeen(rivi), QString());
            const int16_t koodi = LomakeTyyppiSanasta(tyyppisana);
            if (koodi < 0) {
                VIESTI(QStringLiteral("Virheellinen lomaketyyppimääritys:") + tyyppisana);
                FileSulje(numero);
                return -1;
            }
            LomakeTyyppiKoodi = koodi;
        } else if (rivi.left(10).toUpper() == u"PARAMETRIT") {
            parametrit = rivi.mid(11);
        } else if (!rivi.isEmpty()) {
            LomakeKentät.append(LomakemääritysKenttärivi(rivi));
        }
    }
    FileSulje(numero);
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("Lomaketyyppi"), tyyppisana, parametrit,
                       QStringLiteral("{AsetaTaiPoista}"));
    return 0;
}

}  // namespace zelvo
