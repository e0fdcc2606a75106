// A flat part of a formula (no groups left) from left to right, with no operator precedence. A
// quote mark or "&" anywhere makes the part, and the rest of the evaluation, join texts instead.

#include "core/luvut.h"
#include "database/kaava_laskenta.h"

namespace zelvo::kaava {

namespace {

const QString Operaattorit = QStringLiteral("+-*/=<>!&");

double yhdistetty(QChar operaattori, double arvo, double luku)
{
    switch (operaattori.unicode()) {
    case u'+': return arvo + luku;
    case u'-': return arvo - luku;
    case u'*': return arvo * luku;
    case u'/': return luku == 0 ? 0 : arvo / luku;
    case u'<': return arvo < luku ? -1 : 0;
    case u'>': return arvo > luku ? -1 : 0;
    case u'!': return arvo != luku ? -1 : 0;
    default: return arvo;
    }
}

// The next operator outside quoted texts: a quoted text runs to the next occurrence of its own
// mark, so "a/b" or "Valmis!" joined with "&" keeps its characters.
qsizetype seuraavaOperaattori(const QString& teksti)
{
    QChar lainaus;
    for (qsizetype i = teksti.startsWith(u'-') ? 1 : 0; i < teksti.size(); ++i) {
        const QChar c = teksti[i];
        if (!lainaus.isNull()) {
            if (c == lainaus)
                lainaus = QChar();
        } else if (OnLainausmerkki(c)) {
            lainaus = c;
        } else if (Operaattorit.contains(c)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

bool SisältääLainausmerkin(const QString& teksti)
{
    for (QChar c : teksti) {
        if (OnLainausmerkki(c))
            return true;
    }
    return false;
}

TasainenArvo TasainenLaske(Laskenta& laskenta, QString teksti)
{
    if (SisältääLainausmerkin(teksti) || teksti.contains(u'&'))
        laskenta.tekstitila = true;
    TasainenArvo tulos;
    tulos.tekstina = laskenta.tekstitila;

    QChar odottava = u'+';
    if (teksti.startsWith(u'-')) {
        odottava = u'-';
        teksti.remove(0, 1);
    }
    while (!teksti.isEmpty()) {
        const qsizetype paikka = seuraavaOperaattori(teksti);
        const QString operandi = paikka < 0 ? teksti : teksti.left(paikka);
        const QChar löydetty = paikka < 0 ? QChar() : teksti[paikka];
        teksti = paikka < 0 ? QString() : teksti.mid(paikka + 1);

        const QString arvo = OperandinArvo(laskenta, operandi);
        if (tulos.tekstina)
            tulos.teksti += arvo;
        else
            tulos.luku = yhdistetty(odottava, tulos.luku, LukuTyypille(arvo, 0));

        odottava = löydetty;
        if (löydetty == u'=') {
            if (!tulos.tekstina)
                tulos.luku = LukuAlusta(teksti) == tulos.luku ? -1 : 0;
            break;
        }
    }
    return tulos;
}

}  // namespace zelvo::kaava
