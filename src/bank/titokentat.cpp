#include "bank/titokentat.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/tunnukset.h"
#include "platform/jet/FieldValue.h"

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

namespace {

// Every number of this many digits fits 64 bits; a 19-character amount field leaves one place for
// its sign.
constexpr int SuurinNumeromäärä = 18;

struct Kenttäluku {
    int64_t arvo = 0;
    bool mahtuu = true;   // false: more digits than SuurinNumeromäärä; arvo is then the end of the range
};

Kenttäluku kenttäluku(QStringView tietue, qsizetype paikka, qsizetype leveys)
{
    const QString kenttä = TitoKenttä(tietue, paikka, qMin(leveys, SuurinKenttä));
    Kenttäluku luku;
    bool negatiivinen = false;
    bool merkkiLuettu = false;
    int numeroita = 0;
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
        if (++numeroita > SuurinNumeromäärä) {
            luku.mahtuu = false;
            luku.arvo = negatiivinen ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
            return luku;
        }
        luku.arvo = luku.arvo * 10 + (c.unicode() - u'0');
    }
    if (negatiivinen)
        luku.arvo = -luku.arvo;
    return luku;
}

}  // namespace

int64_t TitoKokonaisluku(QStringView tietue, qsizetype paikka, qsizetype leveys)
{
    return kenttäluku(tietue, paikka, leveys).arvo;
}

std::optional<Currency> TitoSumma(QStringView tietue, qsizetype paikka, qsizetype leveys)
{
    const Kenttäluku sentit = kenttäluku(tietue, paikka, leveys);
    constexpr int64_t yksikköäSentissä = Currency::Scale / 100;
    constexpr int64_t suurin = std::numeric_limits<int64_t>::max() / yksikköäSentissä;
    if (!sentit.mahtuu || sentit.arvo > suurin || sentit.arvo < -suurin)
        return std::nullopt;
    const Currency summa = Currency::fromUnits(sentit.arvo * yksikköäSentissä);
    if (!jet::currencyStoresExactly(summa))
        return std::nullopt;
    return summa;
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
