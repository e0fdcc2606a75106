/*
 * Turns delimited text into the lists and numbers that a chart is drawn from. FlipperAineistoLue
 * splits labels, names and series, while the other public functions look up single keys through
 * arvo, the two numeric ones with a default for a missing key. Unreadable numbers become 0 or a
 * default; nothing here reports an error.
 */
#include "browse/analyysi/flipperaineisto.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "platform/numeric/CheckedConversion.h"

#include <limits>

namespace zelvo {

namespace {

const QLatin1Char Erotin('|');
const QLatin1Char Sarkain('\t');

QString osa(const QString& teksti)
{
    return teksti.trimmed().left(FlipperOsanPituus);
}

// The parts of a text split at "|" (a CR counts as one); a last "|" ends the last part.
QStringList osat(QString teksti)
{
    // A CR LF pair works too, because osa trims the LF left at the start of the next part. "1||3|"
    // gives "1", "" and "3".
    teksti.replace(QLatin1Char('\r'), Erotin);
    QStringList tulos;
    while (!teksti.isEmpty()) {
        const qsizetype kohta = teksti.indexOf(Erotin);
        tulos << osa(kohta < 0 ? teksti : teksti.left(kohta));
        teksti = kohta < 0 ? QString() : teksti.mid(kohta + 1);
    }
    return tulos;
}

QString arvo(const QString& parametrit, const QString& osio, const QString& avain)
{
    QString tulos;
    QString varasto = parametrit;
    ParametriKäsittele(osio, avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

}  // namespace

FlipperAineisto FlipperAineistoLue(const QString& xsarData, const QString& ysarNimet, const QString& ysarData)
{
    FlipperAineisto aineisto;
    // For the text 1|2 TAB 3||5 TAB the count is 3, while two series are read: 1, 2 and 3, 0, 5.
    aineisto.sarakeLkm = clampedTo<int16_t>(double(ysarData.count(Sarkain)) + 1, 1,
                                            std::numeric_limits<int16_t>::max());
    aineisto.pisteet = osat(xsarData);
    // Unlike osat, split keeps the empty part after a last "|", and an empty text still gives one
    // empty name.
    for (const QString& nimi : ysarNimet.split(Erotin))
        aineisto.nimet << osa(nimi);
    QString sarjat = ysarData;
    sarjat.replace(QLatin1Char('\r'), Erotin);
    for (const QString& sarja : sarjat.split(Sarkain)) {
        const QString luettava = sarja.trimmed().left(FlipperOsanPituus);
        if (luettava.isEmpty())
            break;
        std::vector<double> arvot;
        for (const QString& teksti : osat(luettava))
            arvot.push_back(LukuAlusta(teksti));
        aineisto.sarjat.push_back(std::move(arvot));
    }
    return aineisto;
}

int FlipperSarjanTyyppi(const QString& parametrit, int k)
{
    const double tyyppi = LukuAlusta(arvo(parametrit, QStringLiteral("Sarake") + QString::number(k), QStringLiteral("Tyyppi")));
    const int luku = clampedTo<int>(tyyppi, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return luku == 0 ? FlipperPylväs : luku;
}

int FlipperLegendaSarakkeet(const QString& parametrit)
{
    const QString teksti = FlipperOtsikko(parametrit, QStringLiteral("LegendColumns"));
    // Tested before the conversion, since a written 0 must stay distinct from a missing key.
    if (teksti.isEmpty())
        return -1;
    return clampedTo<int>(LukuAlusta(teksti), -1000, 1000);
}

QString FlipperOtsikko(const QString& parametrit, const QString& avain)
{
    return arvo(parametrit, QStringLiteral("Otsikko"), avain);
}

}  // namespace zelvo
