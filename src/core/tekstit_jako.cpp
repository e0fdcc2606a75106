/*
 * Splits texts at separators, markers and words. The functions that consume their source find a
 * 0-based position and leave the cut to Leikkaa, which returns the head and shortens the source,
 * so repeated calls walk through a list. The others return a part and leave the text alone.
 * Positions from MrkEtsi and the search routines are 1-based with 0 or -1 for a miss, hence the
 * corrections by one before a cut.
 */
#include "core/tekstit_jako.h"

#include "core/tekstit_haku.h"
#include "core/tekstit_korvaus.h"
#include "core/tekstit_perus.h"

#include <vector>

namespace zelvo {

namespace {

// Cuts the source at a 0-based position of a separator of the given length, or takes it whole
// when the position is negative.
QString Leikkaa(QString& lähde, qsizetype kohta, qsizetype erottimenPituus)
{
    QString alkuosa;
    if (kohta < 0) {
        alkuosa = lähde;
        lähde.clear();
    } else {
        alkuosa = lähde.left(kohta);
        lähde = lähde.mid(kohta + erottimenPituus);
    }
    return alkuosa;
}

// The text in which everything between the markers of each pair is blanked out. The fill is a
// character that is not part of the separator, so that a blanked part never looks like one.
QString ParitPeitetty(const QString& teksti, const QString& parit, const QString& erotin)
{
    const QString täyte = VapaaErotinmerkki(erotin, QStringLiteral(" \x01\x02"));
    QString peitetty = teksti;
    // The pairs are applied in turn to the already blanked text, so a marker inside an earlier
    // pair's span no longer opens anything.
    for (qsizetype i = 0; i < parit.size(); i += 2) {
        const QChar avaava = parit[i];
        const QChar sulkeva = i + 1 < parit.size() ? parit[i + 1] : avaava;
        peitetty = MrkVaihdaVälissäOlevat(peitetty, avaava, sulkeva, täyte[0]);
    }
    return peitetty;
}

std::vector<QString> SanatListasta(const QString& sanat)
{
    std::vector<QString> tulos;
    QString loput = sanat;
    while (!loput.isEmpty()) {
        QString erotin;
        // The separator itself is not used, but it must be passed: without it the source is not
        // cut and the loop would not end. "a|b|" gives two words, since nothing is left after the
        // last "|".
        tulos.push_back(PalautaAlkuosaMerkeillä(loput, QStringLiteral("|\r"), &erotin));
    }
    return tulos;
}

bool OnLainausmerkki(QChar merkki) { return merkki == u'"' || merkki == u'\''; }

}  // namespace

void PalautaAlkuosa(QString& alkuosa, QString& lähde, const QString& erotin, const QString& parit)
{
    QString loput = lähde;
    // Blanking keeps the length, so a position in the blanked text fits the original. For
    // "a(b,c),d" with "," and the pair "()" the search sees "a(   ),d", finds 6 and cuts off
    // "a(b,c)".
    const QString haettava = parit.isEmpty() ? loput : ParitPeitetty(loput, parit, erotin);
    const qsizetype kohta = erotin.isEmpty() ? -1 : haettava.indexOf(erotin, 0, Qt::CaseSensitive);
    alkuosa = Leikkaa(loput, kohta, erotin.size());
    lähde = loput;
}

QString PalautaAlkuosaPalautus(QString& lähde, const QString& erotin, QString* löytyi)
{
    const qsizetype kohta = erotin.isEmpty() ? -1 : lähde.indexOf(erotin, 0, Qt::CaseInsensitive);
    // This is the separator as the caller wrote it, which may differ in case from the one in the
    // source.
    if (löytyi)
        *löytyi = kohta < 0 ? QString() : erotin;
    return Leikkaa(lähde, kohta, erotin.size());
}

void SeuraavaRivi(QString& rivi, QString& lähde) { PalautaAlkuosa(rivi, lähde, QStringLiteral("\r\n")); }

QString PalautaAlkuosaMerkeillä(QString& lähde, const QString& merkit, QString* löytyi)
{
    QString merkki;
    int paikka = -1;
    MrkEnsimmäinenMerkeistä(lähde, merkit, merkki, paikka);
    if (!löytyi)
        return paikka < 0 ? lähde : lähde.left(paikka - 1);
    *löytyi = merkki;
    return Leikkaa(lähde, paikka < 0 ? -1 : paikka - 1, 1);
}

// For "a ja b tai c" and the words "TAI|JA" the earliest hit is JA at 3: the head is "a " and the
// remainder " b tai c". When two words start at the same position, the one listed first wins.
QString PalautaAlkuosaSanoilla(const QString& teksti, const QString& sanat, QString& sana, QString& loput,
                               int& paikka)
{
    constexpr int Raja = 9999;  // only positions below this count
    int paras = Raja;
    QString parasSana;
    for (const QString& ehdokas : SanatListasta(sanat)) {
        const int kohta = MrkEtsi(teksti, ehdokas);
        if (kohta > 0 && kohta < paras) {
            paras = kohta;
            parasSana = ehdokas;
        }
    }
    if (paras == Raja) {
        paikka = -1;
        return QString();
    }
    sana = parasSana;
    loput = teksti.mid(paras - 1 + parasSana.size());
    paikka = paras;
    return teksti.left(paras - 1);
}

// Keeps a stack of the closing characters still awaited and cuts only while it is empty. An opener
// that is never closed therefore hides all later separators, and the whole source is returned.
QString PalautaAlkuosaSulkeidenUlkopuolelta(QString& lähde, const QString& erotinmerkit, const QString& erotinsana)
{
    QString odotetutSulkijat;  // innermost last
    for (qsizetype i = 0; i < lähde.size(); ++i) {
        const QChar merkki = lähde[i];
        if (!odotetutSulkijat.isEmpty()) {
            // Must come before the test for an opening quote, since a closing quote looks the same
            // and would be stacked again.
            if (merkki == odotetutSulkijat.back()) {
                odotetutSulkijat.chop(1);
                continue;
            }
            if (OnLainausmerkki(odotetutSulkijat.back()))
                continue;  // inside quotes only the closing quote counts
        }
        if (OnLainausmerkki(merkki)) {
            odotetutSulkijat += merkki;
            continue;
        }
        // Quotes and opening brackets never get as far as the separator test, so they cannot serve
        // as separators.
        if (merkki == u'(' || merkki == u'[') {
            odotetutSulkijat += merkki == u'(' ? u')' : u']';
            continue;
        }
        if (!odotetutSulkijat.isEmpty())
            continue;
        if (!erotinmerkit.isEmpty()) {
            if (erotinmerkit.contains(merkki))
                return Leikkaa(lähde, i, 1);
        } else if (!erotinsana.isEmpty()
                   && QStringView(lähde).mid(i).startsWith(erotinsana, Qt::CaseInsensitive)) {
            return Leikkaa(lähde, i, erotinsana.size());
        }
    }
    return Leikkaa(lähde, -1, 0);
}

QString MrkJonoLoppuosa(const QString& teksti, const QString& erotin)
{
    const int kohta = MrkEtsi(teksti, erotin);
    return kohta == 0 ? teksti : teksti.mid(kohta - 1 + erotin.size());
}

QString MrkJonoMerkinJälkeen(const QString& teksti, const QString& merkki)
{
    const int kohta = merkki.isEmpty() ? 0 : MrkEtsi(teksti, merkki.left(1), 1, Qt::CaseSensitive);
    // The 1-based position of a single character equals the 0-based index of the one behind it.
    return kohta == 0 ? teksti : teksti.mid(kohta);
}

QString MrkJonoLoppuosaLopusta(int& n, const QString& teksti, const QString& erotin)
{
    if (!erotin.isEmpty()) {
        int osumat = 0;
        // Steps back one character at a time and counts the hits: "a.b.c" with n = 2 hits at index
        // 3, then at 1, and returns "b.c". An n below 1 is never reached and ends as not found.
        for (qsizetype kohta = teksti.size() - erotin.size(); kohta >= 0; --kohta) {
            if (QStringView(teksti).mid(kohta, erotin.size()).compare(erotin, Qt::CaseInsensitive) == 0
                && ++osumat == n) {
                n = 1;
                return teksti.mid(kohta + erotin.size());
            }
        }
    }
    n = 2;
    return teksti;
}

QString MrkJonoVälissä(const QString& teksti, const QString& alkumerkki, const QString& loppumerkki)
{
    const int alku = MrkEtsi(teksti, alkumerkki);
    if (alku == 0)
        return QString();
    const int sisältö = alku + static_cast<int>(alkumerkki.size());
    // The search starts behind the start marker, so the same text can serve as both markers. In
    // "a[b]c" the content starts at 3 and the end marker stands at 4, which leaves "b".
    const int loppu = loppumerkki.isEmpty() ? 0 : MrkEtsi(teksti, loppumerkki, sisältö);
    return loppu == 0 ? teksti.mid(sisältö - 1) : teksti.mid(sisältö - 1, loppu - sisältö);
}

QString MrkEdellinenErotin(const QString& teksti, int paikka, const QString& erotinmerkit)
{
    const int loppu = qMin(paikka, static_cast<int>(teksti.size()));
    // The character at the position itself counts: for "ab,cd" position 5 gives "cd", but position
    // 3 gives an empty text.
    for (int i = loppu; i >= 1; --i) {
        if (erotinmerkit.contains(teksti[i - 1]))
            return teksti.mid(i, loppu - i);
    }
    // left() with a negative length would return the whole text, hence the lower bound of 0.
    return teksti.left(qMax(loppu, 0));
}

int16_t TauluKenttäErota(const QString& nimi, QString& taulu, QString& kenttä)
{
    const qsizetype piste = nimi.indexOf(u'.');
    if (piste < 0)
        return Epätosi;
    // Both outputs are written even when one part is empty and the result is Epätosi. "a.b.c"
    // splits into "a" and "b.c".
    taulu = nimi.left(piste);
    kenttä = nimi.mid(piste + 1);
    return Totuusarvo(!taulu.isEmpty() && !kenttä.isEmpty());
}

QString KenttänimiSelväkieliseksi(const QString& kenttänimi)
{
    QString teksti = kenttänimi;
    teksti.replace(u'_', u' ');
    const qsizetype piste = teksti.indexOf(u'.');
    return piste < 0 ? teksti : teksti.mid(piste + 1);
}

}  // namespace zelvo
