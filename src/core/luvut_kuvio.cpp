/*
 * Writes a number by a pattern: the pattern is split at its first point, the value is rounded to
 * as many decimals as there are placeholders behind it, and the two digit strings are fitted into
 * the two halves separately. The sign goes in front of the finished text, so the helpers see
 * digits only. An empty pattern bypasses this and rewrites the plain form with the program's
 * decimal separator.
 */
#include "core/luvut_kuvio.h"

#include "core/lukuasetukset.h"
#include "core/luvut_desimaali.h"
#include "core/luvut_perusmuoto.h"

#include <algorithm>

namespace zelvo {

namespace {

bool onPaikka(QChar c) { return c == u'0' || c == u'#'; }

// The whole part written into the placeholders of the pattern's whole part, right to left. Digits
// beyond the placeholders go in front of the first one; a literal between placeholders is written
// only when a digit stands to its left.
QString kokonaisosaKuvioon(const QString& kuvio, const QString& numerot)
{
    qsizetype paikkoja = 0;
    qsizetype ensimmäinenNolla = -1;
    for (qsizetype i = 0; i < kuvio.size(); ++i) {
        if (onPaikka(kuvio[i])) {
            if (kuvio[i] == u'0' && ensimmäinenNolla < 0)
                ensimmäinenNolla = paikkoja;
            ++paikkoja;
        }
    }
    // Every place from the first 0 rightwards must be filled, also a # behind it: #,##0 has one
    // such place, so the empty digits of 0 become "0", while 0## has three.
    const qsizetype pakollisia = ensimmäinenNolla < 0 ? 0 : paikkoja - ensimmäinenNolla;
    QString kirjoitettavat = numerot;
    if (kirjoitettavat.size() < pakollisia)
        kirjoitettavat = kirjoitettavat.rightJustified(pakollisia, u'0');

    // A comma anywhere in the whole part turns grouping on; its position has no effect.
    if (kuvio.contains(u',')) {
        // Grouped: the digits in groups of three; literals before the first placeholder stay.
        QString ryhmitetty;
        for (qsizetype i = 0; i < kirjoitettavat.size(); ++i) {
            if (i > 0 && (kirjoitettavat.size() - i) % 3 == 0)
                ryhmitetty += KuvionTuhatErotin;
            ryhmitetty += kirjoitettavat[i];
        }
        QString alku;
        for (QChar c : kuvio) {
            if (onPaikka(c) || c == u',')
                break;
            alku += c;
        }
        return alku + ryhmitetty;
    }

    QString tulos;
    qsizetype jäljellä = kirjoitettavat.size();
    qsizetype paikkaNro = paikkoja;
    for (qsizetype i = kuvio.size() - 1; i >= 0; --i) {
        const QChar c = kuvio[i];
        if (onPaikka(c)) {
            --paikkaNro;
            // The leftmost placeholder takes all digits still left: ##-## turns 12345 into 123-45,
            // but 12 stays 12, since no digit is left when the dash is reached.
            if (paikkaNro == 0) {
                tulos.prepend(kirjoitettavat.left(jäljellä));
                jäljellä = 0;
            } else if (jäljellä > 0) {
                tulos.prepend(kirjoitettavat[--jäljellä]);
            }
        } else if (paikkaNro == 0 || jäljellä > 0) {
            tulos.prepend(c);
        }
    }
    // A pattern such as .00 has no place for the whole part, so its digits follow whatever
    // literals there are.
    if (paikkoja == 0)
        tulos += kirjoitettavat;
    return tulos;
}

// The decimals written into the placeholders of the pattern's decimal part: "0" always, "#" only
// up to the last significant digit.
QString desimaalitKuvioon(const QString& kuvio, const QString& numerot)
{
    qsizetype viimeinenMerkitsevä = -1;
    qsizetype viimeinenNolla = -1;
    qsizetype n = 0;
    for (QChar c : kuvio) {
        if (!onPaikka(c))
            continue;
        // numerot must hold a digit for each placeholder; LukuKuviolla asks for exactly that many.
        if (numerot[n] != u'0')
            viimeinenMerkitsevä = n;
        if (c == u'0')
            viimeinenNolla = n;
        ++n;
    }
    // By the places 0## the digits 500 are written as 5 and 000 as 0.
    const qsizetype kirjoitetaan = std::max(viimeinenMerkitsevä, viimeinenNolla) + 1;
    QString tulos;
    n = 0;
    for (QChar c : kuvio) {
        if (!onPaikka(c)) {
            tulos += c;
        } else {
            if (n < kirjoitetaan)
                tulos += numerot[n];
            ++n;
        }
    }
    return tulos;
}

}  // namespace

QString LukuKuviolla(double arvo, const QString& kuvio)
{
    if (kuvio.isEmpty()) {
        QString yleinen = LukuPerusmuoto(arvo).trimmed();
        const qsizetype piste = yleinen.indexOf(u'.');
        if (piste >= 0)
            yleinen.replace(piste, 1, DesimaaliErotin);
        // The plain form has no zero before the point, so .24 gets it back here and -.5 below.
        if (yleinen.startsWith(DesimaaliErotin))
            yleinen.prepend(u'0');
        yleinen.replace(QStringLiteral("-") + DesimaaliErotin, QStringLiteral("-0") + DesimaaliErotin);
        return yleinen;
    }
    const qsizetype piste = kuvio.indexOf(u'.');
    const QString kokonaisKuvio = piste < 0 ? kuvio : kuvio.left(piste);
    const QString desimaaliKuvio = piste < 0 ? QString() : kuvio.mid(piste + 1);
    const int desimaaleja = static_cast<int>(std::count_if(desimaaliKuvio.begin(), desimaaliKuvio.end(), onPaikka));

    const std::optional<PyöristetytNumerot> nopeasti = NumerotKymmenestuhannesosina(arvo, desimaaleja);
    const PyöristetytNumerot luku = nopeasti ? *nopeasti : NumerotPyöristäen(arvo, desimaaleja);
    QString tulos = kokonaisosaKuvioon(kokonaisKuvio, luku.kokonaisosa);
    // The separator is written even when no decimal follows it, as for 3 by 0.##.
    if (piste >= 0)
        tulos += DesimaaliErotin + desimaalitKuvioon(desimaaliKuvio, luku.desimaalit);
    return luku.negatiivinen ? u'-' + tulos : tulos;
}

}  // namespace zelvo
