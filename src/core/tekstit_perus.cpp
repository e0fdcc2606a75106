/*
 * Searches, upper-cases and trims texts without changing the caller's copy.
 */
#include "core/tekstit_perus.h"

namespace zelvo {

int MrkEtsi(const QString& teksti, const QString& haettava, int alku, Qt::CaseSensitivity kirjainkoko)
{
    if (teksti.isEmpty() || alku < 1 || alku > teksti.size())
        return 0;
    // indexOf counts from 0 and gives -1 for no match, so adding one turns 4 into 5 and -1 into 0.
    return static_cast<int>(teksti.indexOf(haettava, alku - 1, kirjainkoko)) + 1;
}

QString MrkIsoksi(const QString& teksti)
{
    QString tulos = teksti;
    // Upper-casing the whole string could lengthen it, as ß becomes SS.
    for (QChar& merkki : tulos)
        merkki = merkki.toUpper();
    return tulos;
}

QString MrkVälilyönnitPois(const QString& teksti)
{
    qsizetype alku = 0;
    qsizetype loppu = teksti.size();
    while (alku < loppu && teksti[alku] == u' ')
        ++alku;
    while (loppu > alku && teksti[loppu - 1] == u' ')
        --loppu;
    return teksti.mid(alku, loppu - alku);
}

}  // namespace zelvo
