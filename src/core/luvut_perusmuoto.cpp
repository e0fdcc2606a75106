/*
 * Converts numbers to the plain text form and back, independent of the program's separators.
 * Writing takes the decimal digits of the double and places the point, or an exponent when the
 * point would lie too far off; an amount's own text only loses the zero before its point and gains
 * the blank. Reading copies the characters that fit into a clean text and converts that once, so
 * whatever follows the number does no harm.
 */
#include "core/luvut_perusmuoto.h"

#include "core/luvut_desimaali.h"

#include <cmath>

namespace zelvo {

namespace {

// Exponent form below 10^-4 and from 10^15 on.
constexpr int PieninTavallinenPistePaikka = -3;
// Counted in point places: 0.0001 has place -3 and is written .0001, while 0.00001 has -4 and
// becomes 1E-05.
constexpr int SuurinTavallinenPistePaikka = 15;

QString etumerkkiEteen(bool negatiivinen, const QString& luku)
{
    return (negatiivinen ? QStringLiteral("-") : QStringLiteral(" ")) + luku;
}

// "0.24" -> ".24", "-0.5" -> "-.5", the blank added in front of a non-negative value.
QString ilmanEtunollaa(const QString& teksti)
{
    QString tulos = teksti;
    if (tulos.startsWith(QStringLiteral("0.")))
        tulos.remove(0, 1);
    else if (tulos.startsWith(QStringLiteral("-0.")))
        tulos.remove(1, 1);
    return tulos.startsWith(u'-') ? tulos : u' ' + tulos;
}

}  // namespace

QString LukuPerusmuoto(double arvo)
{
    if (std::isnan(arvo))
        return QStringLiteral(" NaN");
    if (std::isinf(arvo))
        return etumerkkiEteen(arvo < 0, QStringLiteral("INF"));
    // A whole number below 10^15 is its own digits: the common case of ids, counts and cents.
    if (std::fabs(arvo) < 1e15 && arvo == std::trunc(arvo))
        return etumerkkiEteen(arvo < 0, QString::number(qint64(std::fabs(arvo))));
    const Desimaaliluku luku = Desimaaliluku::doublesta(arvo);
    if (luku.onNolla())
        return QStringLiteral(" 0");
    const QString& numerot = luku.numerot();
    const int paikka = luku.pistePaikka();
    if (paikka < PieninTavallinenPistePaikka || paikka > SuurinTavallinenPistePaikka) {
        QString mantissa = numerot.left(1);
        if (numerot.size() > 1)
            mantissa += u'.' + numerot.mid(1);
        // The stored digits stand behind "0.", but the mantissa has one digit before its point,
        // hence one less: 0.000015 has place -4 and is written 1.5E-05.
        const int eksponentti = paikka - 1;
        const QString e = QString::number(std::abs(eksponentti)).rightJustified(2, u'0');
        return etumerkkiEteen(luku.negatiivinen(),
                              mantissa + (eksponentti < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + e);
    }
    QString teksti = luku.kokonaisosa();
    // Digits needed behind the point: 12.5 has three digits and place 2, so one; 0.0024 has two
    // digits and place -2, so four, its leading zeros included.
    const int desimaaleja = static_cast<int>(numerot.size()) - paikka;
    if (desimaaleja > 0)
        teksti += u'.' + luku.desimaalit(desimaaleja);
    return etumerkkiEteen(luku.negatiivinen(), teksti);
}

QString LukuPerusmuoto(Currency arvo)
{
    return ilmanEtunollaa(arvo.toText());
}

bool VainNumeroita(const QString& teksti)
{
    if (teksti.isEmpty())
        return false;
    for (QChar c : teksti) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

double LukuAlusta(const QString& teksti, bool* liianSuuri)
{
    if (liianSuuri)
        *liianSuuri = false;
    QString luku;
    luku.reserve(teksti.size());
    qsizetype i = 0;
    // Skips blanks at every step, so "1 234" reads as 1234; at the end of the text it gives the
    // null character, which fits nothing below and so ends the reading.
    const auto seuraava = [&]() -> QChar {
        while (i < teksti.size() && (teksti[i] == u' ' || teksti[i] == u'\t'))
            ++i;
        return i < teksti.size() ? teksti[i] : QChar();
    };
    const auto onNumero = [](QChar c) { return c >= u'0' && c <= u'9'; };

    QChar c = seuraava();
    if (c == u'+' || c == u'-') {
        luku += c;
        ++i;
        c = seuraava();
    }
    bool numeroita = false;
    while (onNumero(c)) {
        luku += c;
        numeroita = true;
        ++i;
        c = seuraava();
    }
    if (c == u'.') {
        luku += c;
        ++i;
        c = seuraava();
        while (onNumero(c)) {
            luku += c;
            numeroita = true;
            ++i;
            c = seuraava();
        }
    }
    // A sign or a point alone is not a number.
    if (!numeroita)
        return 0;
    if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        QString eksponentti = QStringLiteral("e");
        ++i;
        c = seuraava();
        if (c == u'+' || c == u'-') {
            eksponentti += c;
            ++i;
            c = seuraava();
        }
        bool eNumeroita = false;
        while (onNumero(c)) {
            eksponentti += c;
            eNumeroita = true;
            ++i;
            c = seuraava();
        }
        // An exponent letter without digits is left out, so "12 eur" reads as 12; kept, it would
        // make the conversion of the whole text fail.
        if (eNumeroita)
            luku += eksponentti;
    }
    const double arvo = luku.toDouble();
    if (!std::isfinite(arvo)) {
        if (liianSuuri)
            *liianSuuri = true;
        return 0;
    }
    return arvo;
}

}  // namespace zelvo
