#include "printing/tulostusapu.h"

#include "core/asetustiedosto.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/kaava.h"
#include "database/taulut_tietueet.h"
#include "platform/rtf/RtfEscape.h"
#include "platform/rtf/RtfReader.h"
#include "printing/solumerkinnat.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <cmath>
#include <optional>

namespace zelvo {

namespace {

constexpr double TwipsPerMm = 56.7;
const QString Merkit = QStringLiteral("|; <>^+");

bool onMerkki(QChar merkki)
{
    return Merkit.contains(merkki);
}

// The format scanned once: marks copied, widths added to `yhteensä` and, with a factor, written
// multiplied. Nothing when a width is not followed by "|" or ";".
std::optional<QString> leveydetKäy(const QString& muoto, std::optional<float> kerroin, double& yhteensä)
{
    QString tulos;
    yhteensä = 0;
    qsizetype i = 0;
    while (i < muoto.size()) {
        if (onMerkki(muoto[i])) {
            tulos += muoto[i++];
            continue;
        }
        const qsizetype alku = i;
        while (i < muoto.size() && muoto[i] != u'|' && muoto[i] != u';') {
            ++i;
        }
        if (i >= muoto.size()) {
            return std::nullopt;
        }
        const double leveys = AttribuuttiLuku(muoto.mid(alku, i - alku));
        yhteensä += leveys;
        tulos += kerroin ? QString::number(std::floor(leveys * *kerroin), 'f', 0) : muoto.mid(alku, i - alku);
    }
    return tulos;
}

qsizetype pystyviiva(const QString& muoto, qsizetype alkaen, int monesko)
{
    qsizetype kohta = alkaen - 1;
    for (int n = 0; n < monesko; ++n) {
        kohta = muoto.indexOf(QLatin1Char('|'), kohta + 1);
        if (kohta < 0) {
            return -1;
        }
    }
    return kohta;
}

// The value of an RTF field as RTF. The request dispatcher answers in RTF while the flag is set, so
// a value it gave goes in as it stands; any other value is text (a company name with braces or a
// backslash, a memo of several lines) and goes in escaped.
QString rtfKenttäLaske(const QString& kaava)
{
    const auto sovellus = SovellusToimintoKoukku;
    bool sovellusVastasi = false;
    if (sovellus) {
        SovellusToimintoKoukku = [&](QString& pyyntö) {
            const int16_t vastaus = sovellus(pyyntö);
            sovellusVastasi = sovellusVastasi || vastaus == -1;
            return vastaus;
        };
    }
    RtfKenttäLaskennassa = -1;
    const QString arvo = KaavaLaske(kaava, QString());
    RtfKenttäLaskennassa = 0;
    SovellusToimintoKoukku = sovellus;
    if (!sovellusVastasi)
        return rtf::escapeText(arvo);
    // An answer that ends in a control word gets its delimiting blank back, so that the text after
    // the field is not read as part of that word.
    static const QRegularExpression ohjaussanaLopussa(QStringLiteral("\\\\[A-Za-z]+-?\\d*$"));
    return arvo.contains(ohjaussanaLopussa) ? arvo + u' ' : arvo;
}

}  // namespace

QString SarakeleveydetSkaalaa(const QString& muoto, float& kerroin)
{
    if (kerroin == 1) {
        return muoto;
    }
    auto& pinta = TulostusPinta();
    const double käytettävissä =
        pinta.pageWidth() - pinta.margins.right - pinta.margins.left - MarginaaliVasen * TwipsPerMm;
    double yhteensä = 0;
    const std::optional<float> kiinteä = kerroin != 0 ? std::optional<float>(kerroin) : std::nullopt;
    std::optional<QString> tulos = leveydetKäy(muoto, kiinteä, yhteensä);
    if (tulos && !kiinteä) {
        if (yhteensä > käytettävissä) {
            kerroin = float(käytettävissä / yhteensä);
            TulostusRivinKorkeus = float(TulostusPerusfonttikoko() * 0.99 * kerroin);
            // The narrower columns hold their texts only in the smaller size: it is in force from
            // the next cell on, the first of the table included, and the rest of the font stays.
            pinta.font.size = TulostusRivinKorkeus;
            tulos = leveydetKäy(muoto, kerroin, yhteensä);
        } else {
            kerroin = 1;
        }
    }
    if (!tulos) {
        ViestiStop2(QStringLiteral("Virhe sarakkeiden otsikoiden leveyden skaalauksessa"));
        return muoto;
    }
    return *tulos;
}

void VsPrinterTilaaSivulla(int16_t rivejä)
{
    const auto& pinta = TulostusPinta();
    const double tilaa = pinta.pageHeight() - pinta.margins.bottom - pinta.currentY;
    const int16_t rivi = TulostusMerkinKorkeus;
    const int16_t tarve = int16_t(rivejä * rivi + rivi / 2);
    if (tilaa - tarve < 100) {
        VsPrinterSivunsiirto();
    }
}

QString SarakkeetYhdistä(int16_t ensimmäinen, int16_t viimeinen, const QString& muoto)
{
    const qsizetype alku = pystyviiva(muoto, 0, ensimmäinen);
    if (alku < 0) {
        return muoto;
    }
    const qsizetype loppu = pystyviiva(muoto, alku + 1, viimeinen - ensimmäinen + 1);
    if (loppu < 0) {
        return muoto;
    }
    double summa = 0;
    for (const QString& leveys : muoto.mid(alku, loppu - alku).split(QLatin1Char('|'))) {
        QString luku;
        for (const QChar merkki : leveys) {
            if (!onMerkki(merkki)) {
                luku += merkki;
            }
        }
        summa += AttribuuttiLuku(luku);
    }
    return muoto.left(alku + 1) + QString::number(summa, 'g', 15) + muoto.mid(loppu);
}

void RtfTulosta(QString& teksti)
{
    QString rtf = teksti;
    if (!teksti.contains(QLatin1Char('{')) && teksti.size() < 40) {
        if (!OnkoFile(teksti)) {
            return;
        }
        rtf = FileLueMerkkijonoksi(teksti);
    }
    QString otsikko;
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 1) != 0) {
        return;
    }
    QTextDocument dokumentti;
    rtf::setRichText(dokumentti, rtf);
    TulostusPinta().richParagraph(dokumentti);
    VsPrinterLoppu();
}

QString RtfSkanditKorvaa(const QString& teksti)
{
    QString tulos = teksti;
    tulos.replace(QStringLiteral("\\'f6"), QStringLiteral("ö"), Qt::CaseInsensitive);
    tulos.replace(QStringLiteral("\\'e4"), QStringLiteral("ä"), Qt::CaseInsensitive);
    tulos.replace(QStringLiteral("\\'d6"), QStringLiteral("Ö"), Qt::CaseInsensitive);
    tulos.replace(QStringLiteral("\\'c4"), QStringLiteral("Ä"), Qt::CaseInsensitive);
    return tulos;
}

int16_t RtfMuuttujatKorvaa(QString& teksti)
{
    int16_t korvattu = 0;
    qsizetype haku = 0;
    while (true) {
        const qsizetype alku = teksti.indexOf(QStringLiteral("|<"), haku);
        if (alku < 0) {
            return korvattu;
        }
        const qsizetype loppu = teksti.indexOf(QStringLiteral(">|"), alku + 1);
        if (loppu < 0) {
            ViestiStop(QStringLiteral("Muutettavan kentän loppukohta puuttuu"));
            return korvattu;
        }
        const QString arvo = rtfKenttäLaske(RtfSkanditKorvaa(teksti.mid(alku + 2, loppu - alku - 2)));
        teksti.replace(alku, loppu + 2 - alku, arvo);
        ++korvattu;
        haku = alku + arvo.size();
    }
}

}  // namespace zelvo
