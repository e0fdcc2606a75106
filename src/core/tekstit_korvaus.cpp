/*
 * Replaces, removes and blanks out parts of a text. Apart from PoistaKaikki, which changes its
 * argument, the functions work on a copy and return it. They differ in whether case matters and in
 * where the search resumes after a change.
 */
#include "core/tekstit_korvaus.h"

namespace zelvo {

QString KorvaaKaikki(const QString& teksti, const QString& haettava, const QString& korvaava)
{
    // An empty search text matches everywhere, so the loop below would never end.
    if (haettava.isEmpty())
        return teksti;
    QString tulos = teksti;
    qsizetype kohta = tulos.indexOf(haettava, 0, Qt::CaseInsensitive);
    while (kohta >= 0) {
        tulos.replace(kohta, haettava.size(), korvaava);
        // Resuming behind the replacement lets "a" become "aa" without the new text being replaced
        // again.
        kohta = tulos.indexOf(haettava, kohta + korvaava.size(), Qt::CaseInsensitive);
    }
    return tulos;
}

void PoistaKaikki(QString& teksti, const QString& haettava)
{
    if (haettava.isEmpty())
        return;
    QString tulos = teksti;
    qsizetype kohta;
    // Starting over also catches matches that a removal brings together: taking "ab" out of "aabb"
    // leaves "ab" and then nothing.
    while ((kohta = tulos.indexOf(haettava, 0, Qt::CaseInsensitive)) >= 0)
        tulos.remove(kohta, haettava.size());
    teksti = tulos;
}

QString MrkPoistaJono(const QString& teksti, const QString& poistettava)
{
    QString tulos = teksti;
    PoistaKaikki(tulos, poistettava);
    return tulos;
}

QString MrkPoistaMerkit(const QString& teksti, const QString& merkit)
{
    QString tulos = teksti;
    for (QChar merkki : merkit)
        tulos.remove(merkki);
    return tulos;
}

QString MrkPoistaAlusta(const QString& teksti, const QString& alku)
{
    // Every text begins with an empty one, so without this the loop would not stop; the same holds
    // for the suffix below.
    if (alku.isEmpty())
        return teksti;
    QString tulos = teksti;
    while (tulos.startsWith(alku, Qt::CaseInsensitive))
        tulos.remove(0, alku.size());
    return tulos;
}

QString MrkPoistaLopusta(const QString& teksti, const QString& loppu)
{
    if (loppu.isEmpty())
        return teksti;
    QString tulos = teksti;
    while (tulos.endsWith(loppu, Qt::CaseSensitive))
        tulos.chop(loppu.size());
    return tulos;
}

QString MrkPoistaViimeinen(const QString& teksti) { return teksti.left(teksti.size() - 1); }

QString MrkVaihdaVälissäOlevat(const QString& teksti, QChar alkumerkki, QChar loppumerkki, QChar täyte)
{
    QString tulos = teksti;
    qsizetype haku = 0;
    while (haku < tulos.size()) {
        const qsizetype alku = tulos.indexOf(alkumerkki, haku);
        if (alku < 0)
            break;
        // Sought from the next character on, so a marker can close itself. A start marker without
        // an end leaves the rest unchanged.
        const qsizetype loppu = tulos.indexOf(loppumerkki, alku + 1);
        if (loppu < 0)
            break;
        for (qsizetype i = alku + 1; i < loppu; ++i)
            tulos[i] = täyte;
        // A start marker directly behind an end marker is passed over: "(a)(b)" filled with "-"
        // becomes "(-)(b)". The length stays the same, which ParitPeitetty relies on.
        haku = loppu + 2;
    }
    return tulos;
}

QString PilkutRivinvaihdoiksi(const QString& teksti)
{
    return KorvaaKaikki(teksti, QStringLiteral(","), QStringLiteral("\r\n"));
}

QString RivinvaihdotPilkuiksi(const QString& teksti)
{
    // Not an exact reverse of PilkutRivinvaihdoiksi: "a,b" comes back as "a, b", and splitting
    // that again leaves a blank before "b".
    return KorvaaKaikki(teksti, QStringLiteral("\r\n"), QStringLiteral(", "));
}

}  // namespace zelvo
