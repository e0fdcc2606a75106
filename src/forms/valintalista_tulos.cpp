/*
 * Collects the positions and texts of the marked rows in one pass, then lets the two mode flags
 * decide which bracketed entries are joined; typed entries are tested before multiple choice.
 */
#include "forms/valintalista_tulos.h"

namespace zelvo {

namespace {

QString merkintä(const QString& avain, const QString& arvo)
{
    return u'[' + avain + u'=' + arvo + u']';
}

}  // namespace

QString ValintalistaTulos(const ValintalistaValinnat& v)
{
    QStringList paikat;
    QStringList arvot;
    for (qsizetype i = 0; i < v.rivit.size(); ++i) {
        // A row beyond the end of the flags counts as unmarked.
        if (i < v.merkit.size() && v.merkit[i]) {
            paikat << QString::number(i + 1);
            arvot << v.rivit[i];
        }
    }
    const QString valitutPaikat = merkintä(QStringLiteral("ValitutPaikat"), paikat.join(u'/'));
    const QString valitutArvot = merkintä(QStringLiteral("ValitutArvot"), arvot.join(u'/'));
    if (v.uusiaKysytty)
        return valitutPaikat + valitutArvot + merkintä(QStringLiteral("KaikkiArvot"), v.rivit.join(u'/'));
    if (v.moniValinta)
        return merkintä(QStringLiteral("ValittuLkm"), QString::number(paikat.size())) + valitutPaikat + valitutArvot;
    // The choice counts from 1, so 0 becomes index -1 and value() gives an empty text.
    return merkintä(QStringLiteral("ValitutArvot"), v.rivit.value(v.valinta - 1));
}

}  // namespace zelvo
