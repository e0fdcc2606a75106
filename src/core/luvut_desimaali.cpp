/*
 * Turns a double into its decimal digits, rounds them as text and gives them back as a whole part
 * and decimals, so that a half is judged on the number as it reads. doublesta makes the number,
 * pyöristetty returns a rounded copy, and kokonaisosa and desimaalit cut the digits at the point
 * place. NumerotPyöristäen runs that path; NumerotKymmenestuhannesosina reaches the same digits
 * with integers, or gives nothing.
 */
#include "core/luvut_desimaali.h"

#include "platform/numeric/CheckedConversion.h"

#include <cmath>
#include <cstdlib>

namespace zelvo {

Desimaaliluku Desimaaliluku::doublesta(double arvo)
{
    Desimaaliluku luku;
    if (arvo == 0 || !std::isfinite(arvo))
        return luku;
    // "d.dddddddddddddde±x": 15 significant digits, correctly rounded.
    const QString teksti = QString::number(std::fabs(arvo), 'e', 14);
    const qsizetype e = teksti.indexOf(u'e');
    luku.numerot_ = teksti.left(1) + teksti.mid(2, e - 2);
    // The exponent counts from behind the first digit, while the value is 0.digits × 10^place,
    // hence the + 1: 1.005 gives the digits 1005 and the place 1.
    luku.pistePaikka_ = teksti.mid(e + 1).toInt() + 1;
    luku.negatiivinen_ = arvo < 0;
    luku.normalisoi();
    // Next to the largest doubles the rounded 15 digits lie beyond the double range (1.79769313486232E+308):
    // the digits just below it are kept instead, so that the value reads back as a double.
    if (std::fabs(arvo) > 1e308 && !std::isfinite(luku.arvo())) {
        // normalisoi has left a last digit of 1 to 9, so taking one off needs no borrow; a 0 that
        // results is trimmed again.
        luku.numerot_.back() = QChar(luku.numerot_.back().unicode() - 1);
        luku.normalisoi();
    }
    return luku;
}

void Desimaaliluku::normalisoi()
{
    while (numerot_.endsWith(u'0'))
        numerot_.chop(1);
    qsizetype alkunollat = 0;
    while (alkunollat < numerot_.size() && numerot_[alkunollat] == u'0')
        ++alkunollat;
    numerot_.remove(0, alkunollat);
    pistePaikka_ -= static_cast<int>(alkunollat);
    if (numerot_.isEmpty()) {
        negatiivinen_ = false;
        pistePaikka_ = 0;
    }
}

Desimaaliluku Desimaaliluku::pyöristetty(int desimaalit, Puolikas puolikas) const
{
    // How many leading digits stay: 1.005 to two decimals keeps 1 + 2 = 3 of its four.
    const qsizetype pidä = qsizetype(pistePaikka_) + desimaalit;
    if (onNolla() || pidä >= numerot_.size())
        return *this;
    Desimaaliluku tulos;
    tulos.negatiivinen_ = negatiivinen_;
    if (pidä < 0)
        return tulos;  // less than half of the last kept place

    const QChar ensimmäinenPois = numerot_[pidä];
    const bool loppuaPois = pidä + 1 < numerot_.size();
    bool ylös;
    // Only a lone 5 is an exact half, as trailing zeros are not stored; -2.5 then becomes -3 away
    // from zero but -2 towards positive infinity.
    if (ensimmäinenPois != u'5' || loppuaPois)
        ylös = ensimmäinenPois >= u'5';
    else
        ylös = puolikas == Puolikas::PoispäinNollasta || !negatiivinen_;

    tulos.numerot_ = numerot_.left(pidä);
    tulos.pistePaikka_ = pistePaikka_;
    if (ylös) {
        qsizetype i = tulos.numerot_.size() - 1;
        for (; i >= 0 && tulos.numerot_[i] == u'9'; --i)
            tulos.numerot_[i] = u'0';
        if (i >= 0) {
            tulos.numerot_[i] = QChar(tulos.numerot_[i].unicode() + 1);
        } else {
            // The kept digits were all 9, or none was kept: 9.995 to two decimals gives 999, then
            // 1000 with the place moved from 1 to 2, which is 10.
            tulos.numerot_.prepend(u'1');
            ++tulos.pistePaikka_;
        }
    }
    tulos.normalisoi();
    return tulos;
}

Desimaaliluku Desimaaliluku::itseisarvo() const
{
    Desimaaliluku tulos = *this;
    tulos.negatiivinen_ = false;
    return tulos;
}

QString Desimaaliluku::kokonaisosa() const
{
    if (pistePaikka_ <= 0)
        return QString();
    return numerot_.left(pistePaikka_).leftJustified(pistePaikka_, u'0');
}

QString Desimaaliluku::desimaalit(int n) const
{
    QString osa;
    if (pistePaikka_ < 0)
        osa = QString(-pistePaikka_, u'0') + numerot_;
    else
        osa = numerot_.mid(pistePaikka_);
    return osa.leftJustified(n, u'0', true);
}

double Desimaaliluku::arvo() const
{
    if (onNolla())
        return 0;
    const QString teksti = QString(negatiivinen_ ? "-0." : "0.") + numerot_ + u'e'
                           + QString::number(pistePaikka_);
    return teksti.toDouble();
}

PyöristetytNumerot NumerotPyöristäen(double arvo, int desimaalit)
{
    const Desimaaliluku luku = Desimaaliluku::doublesta(arvo).pyöristetty(desimaalit, Desimaaliluku::Puolikas::PoispäinNollasta);
    return {luku.negatiivinen(), luku.kokonaisosa(), luku.desimaalit(desimaalit)};
}

std::optional<PyöristetytNumerot> NumerotKymmenestuhannesosina(double arvo, int desimaalit)
{
    constexpr qint64 Osia = 10000;
    if (desimaalit < 0 || desimaalit > 4 || !(std::fabs(arvo) < 1e11))
        return std::nullopt;
    // A value that is the double nearest to n / 10^4 reads, to its 15 significant digits, as
    // exactly n / 10^4: below 10^11 that number has at most 15 digits.
    const std::optional<qint64> osat = roundedTo<qint64>(arvo * Osia);
    if (!osat || double(*osat) / Osia != arvo)
        return std::nullopt;
    qint64 yksikkö = 1;
    for (int i = desimaalit; i < 4; ++i)
        yksikkö *= 10;
    // Half a unit is added before the division cuts: 12.345 to two decimals is 123450 parts with a
    // unit of 100, so (123450 + 50) / 100 = 1235, split below into 12 and 35.
    const qint64 pyöristetty = (std::llabs(*osat) + yksikkö / 2) / yksikkö;
    // A negative that rounds to 0 must lose its sign, which normalisoi does on the other path.
    if (*osat < 0 && pyöristetty == 0)
        return std::nullopt;
    const qint64 kerroin = Osia / yksikkö;
    PyöristetytNumerot numerot;
    numerot.negatiivinen = *osat < 0;
    if (const qint64 kokonaiset = pyöristetty / kerroin; kokonaiset != 0)
        numerot.kokonaisosa = QString::number(kokonaiset);
    if (desimaalit > 0)
        numerot.desimaalit = QString::number(pyöristetty % kerroin).rightJustified(desimaalit, u'0');
    return numerot;
}

}  // namespace zelvo
