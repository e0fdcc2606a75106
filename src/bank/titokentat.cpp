#include "bank/titokentat.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/tunnukset.h"

#include <limits>

namespace zelvo {

namespace {

constexpr int TitoVuosisadanRaja = 30;
constexpr qsizetype SuurinKenttä = 19;

}  // namespace

QString TitoKenttä(QStringView tietue, qsizetype paikka, qsizetype leveys)
{
    if (paikka < 1 || paikka > tietue.size() || leveys <= 0)
        return {};
    return tietue.mid(paikka - 1, leveys).toString();
}

int64_t TitoKokonaisluku(QStringView tietue, qsizetype paikka, qsizetype leveys)
{
    const QString kenttä = TitoKenttä(tietue, paikka, qMin(leveys, SuurinKenttä));
    int64_t arvo = 0;
    bool negatiivinen = false;
    bool merkkiLuettu = false;
    for (QChar c : kenttä) {
        if (c == u' ')
            continue;
        if (!merkkiLuettu && (c == u'+' || c == u'-')) {
            negatiivinen = c == u'-';
            merkkiLuettu = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        merkkiLuettu = true;
        arvo = arvo * 10 + (c.unicode() - u'0');
    }
    return negatiivinen ? -arvo : arvo;
}

std::optional<Currency> TitoSumma(QStringView tietue, qsizetype paikka, qsizetype leveys)
{
    const int64_t sentit = TitoKokonaisluku(tietue, paikka, leveys);
    constexpr int64_t yksikköäSentissä = Currency::Scale / 100;
    constexpr int64_t suurin = std::numeric_limits<int64_t>::max() / yksikköäSentissä;
    if (sentit > suurin || sentit < -suurin)
        return std::nullopt;
    return Currency::fromUnits(sentit * yksikköäSentissä);
}

QDate TitoPvm(const QString& kuusinumeroinen)
{
    const QString ddmmyy = TitoPvmTekstiksi(kuusinumeroinen).remove(u'.');
    return PvmKuusinumeroisesta(ddmmyy, TitoVuosisadanRaja);
}

QString TitoPvmTekstiksi(const QString& kuusinumeroinen)
{
    return kuusinumeroinen.mid(4, 2) + u'.' + kuusinumeroinen.mid(2, 2) + u'.' + kuusinumeroinen.left(2);
}

QString TitoLukuVälilyönnillä(int64_t luku)
{
    return luku < 0 ? QString::number(luku) : u' ' + QString::number(luku);
}

QString TitoTilinumero(QStringView tietue, qsizetype paikka)
{
    return TilinumeroLyhyeksi(TitoKenttä(tietue, paikka, 14).trimmed());
}

}  // namespace zelvo
