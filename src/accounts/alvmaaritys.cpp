#include "accounts/alvmaaritys.h"

namespace zelvo {

AlvKoodinKentät AlvKoodinKentätKoodille(int koodi)
{
    AlvKoodinKentät k;
    switch (koodi) {
    case 20:
    case 21:
    case 30:
    case 31:
        k.prosentit = k.vastatilit = true;
        break;
    case 50:
    case 60:
        k.prosentit = k.vastatilitTyhjennetään = true;
        break;
    case 32:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-velkatili (alv-koodiksi tulee 43):");
        k.saamistiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-saamistili (alv-koodiksi tulee 44):");
        break;
    case 33:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-velkatili (alv-koodiksi 46):");
        k.saamistiliOtsikko = QStringLiteral("Yhteisöhankintojen alv-saamistili (alv-koodiksi 47):");
        break;
    case 34:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Myyntien alv tilille (alv-koodiksi tulee 50):");
        k.saamistiliOtsikko = QStringLiteral("Ostojen alv tilille (alv-koodiksi tulee 60):");
        break;
    case 72:
        k.prosentit = k.lisätilit = true;
        k.velkatiliOtsikko = QStringLiteral("Käänteisen alv:n velkatili (alv-koodiksi tulee 73):");
        k.saamistiliOtsikko = QStringLiteral("Käänteisen alv:n saamistili (alv-koodiksi tulee 74):");
        break;
    default:
        break;
    }
    return k;
}

bool AlvVastatilitPakolliset(int koodi)
{
    return koodi == 20 || koodi == 21 || koodi == 30 || koodi == 31;
}

Oletusvastatilit AlvOletusvastatilit(const QString& prosentit, const QString& alvMääritykset)
{
    Oletusvastatilit tulos;
    const QString lista = u'\t' + alvMääritykset;
    QStringList tilit;
    for (const QString& osa : prosentit.split(u',')) {
        const QString p = osa.trimmed();
        const qsizetype alku = lista.indexOf(u'\t' + p + u',');
        QString tili;
        if (alku >= 0) {
            const qsizetype tiliAlku = alku + p.size() + 2;
            const qsizetype loppu = lista.indexOf(u'\t', tiliAlku);
            tili = lista.mid(tiliAlku, loppu < 0 ? -1 : loppu - tiliAlku).trimmed();
        }
        if (tili.isEmpty())
            tulos.puuttuvat << p;
        tilit << tili;
    }
    // Nothing found at all leaves the field empty rather than a row of commas.
    if (tulos.puuttuvat.size() < tilit.size())
        tulos.vastatilit = tilit.join(u',');
    return tulos;
}

}  // namespace zelvo
