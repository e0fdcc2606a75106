/*
 * Finds, counts and tests characters and substrings. The searches work on Qt's 0-based indexes and
 * add one to what they report, so a miss becomes 0 in one function and is given as -1 in another.
 */
#include "core/tekstit_haku.h"

#include "core/tekstit_perus.h"

namespace zelvo {

int MrkJonoLukumäärä(const QString& teksti, const QString& osa)
{
    if (osa.isEmpty())
        return 0;
    int lukumäärä = 0;
    // Moving on by one character, not by the length of the match, is what makes overlapping
    // occurrences count.
    for (qsizetype kohta = teksti.indexOf(osa, 0, Qt::CaseInsensitive); kohta >= 0;
         kohta = teksti.indexOf(osa, kohta + 1, Qt::CaseInsensitive))
        ++lukumäärä;
    return lukumäärä;
}

int16_t MrkAlkaa(const QString& teksti, const QString& alku)
{
    return Totuusarvo(teksti.startsWith(alku, Qt::CaseInsensitive));
}

int MrkViimeinenPaikka(const QString& teksti, const QString& merkki, int& alku)
{
    if (alku == 0)
        alku = static_cast<int>(teksti.size());
    // An index below zero would make lastIndexOf count from the end, so a start before the text is
    // turned away here.
    if (merkki.isEmpty() || alku < 1)
        return 0;
    const qsizetype viimeinen = qMin<qsizetype>(alku, teksti.size()) - 1;
    return static_cast<int>(teksti.lastIndexOf(merkki[0], viimeinen)) + 1;
}

int16_t MrkJokinMerkeistä(const QString& teksti, const QString& merkit, int* paikka, QString* merkki)
{
    // The order of merkit decides, not the order in the text: for "a;b,c" and the set ",;" this
    // reports "," at 4, where MrkEnsimmäinenMerkeistä reports ";" at 2.
    for (QChar ehdokas : merkit) {
        const qsizetype kohta = teksti.indexOf(ehdokas);
        if (kohta >= 0) {
            if (paikka) {
                *paikka = static_cast<int>(kohta) + 1;
                // The character is written only along with a position; without paikka the caller's
                // merkki stays as it was.
                if (merkki)
                    *merkki = ehdokas;
            }
            return Tosi;
        }
    }
    return Epätosi;
}

void MrkEnsimmäinenMerkeistä(const QString& teksti, const QString& merkit, QString& merkki, int& paikka)
{
    qsizetype paras = -1;
    QString parasMerkki;
    for (QChar ehdokas : merkit) {
        const qsizetype kohta = teksti.indexOf(ehdokas);
        if (kohta >= 0 && (paras < 0 || kohta < paras)) {
            paras = kohta;
            parasMerkki = ehdokas;
        }
    }
    merkki = parasMerkki;
    paikka = paras < 0 ? -1 : static_cast<int>(paras) + 1;
}

QString VapaaErotinmerkki(const QString& teksti, const QString& ehdokkaat)
{
    for (QChar ehdokas : ehdokkaat) {
        if (!teksti.contains(ehdokas))
            return ehdokas;
    }
    return QString();
}

}  // namespace zelvo
