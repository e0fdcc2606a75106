#include "platform/jet/Euromuunnos.h"

#include "platform/numeric/CheckedConversion.h"

#include <limits>

namespace zelvo {

namespace {

// Products of amounts and the rate need more than 64 bits.
__extension__ using Laaja = __int128;

// The rate as a fraction: marks per euro times this.
constexpr int64_t KurssinTarkkuus = 100000;
// Currency units in a cent.
constexpr int64_t Sentti = Currency::Scale / 100;

int64_t KurssiMurtolukuna(double kurssi)
{
    return roundedTo<int64_t>(kurssi * double(KurssinTarkkuus)).value_or(0);
}

}  // namespace

std::optional<Currency> SuhdeSenteiksiRajoissa(Currency arvo, int64_t osoittaja, int64_t nimittäjä)
{
    Laaja kertoja = osoittaja;
    Laaja jakaja = nimittäjä;
    if (jakaja < 0) {
        kertoja = -kertoja;
        jakaja = -jakaja;
    }
    if (jakaja == 0)
        return Currency();
    jakaja *= Sentti;
    // floor((2x + n) / 2n): the cents with halves towards positive infinity.
    const Laaja kaksi = 2 * Laaja(arvo.units()) * kertoja + jakaja;
    const Laaja jako = 2 * jakaja;
    Laaja sentit = kaksi / jako;
    if (kaksi % jako != 0 && kaksi < 0)
        --sentit;
    const Laaja yksiköt = sentit * Sentti;
    if (yksiköt > std::numeric_limits<int64_t>::max() || yksiköt < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return Currency::fromUnits(int64_t(yksiköt));
}

Currency SuhdeSenteiksi(Currency arvo, int64_t osoittaja, int64_t nimittäjä)
{
    return SuhdeSenteiksiRajoissa(arvo, osoittaja, nimittäjä).value_or(Currency());
}

Currency MarkatEuroiksi(Currency markat, double kurssi)
{
    return SuhdeSenteiksi(markat, KurssinTarkkuus, KurssiMurtolukuna(kurssi));
}

Currency EurotMarkoiksi(Currency eurot, double kurssi)
{
    return SuhdeSenteiksi(eurot, KurssiMurtolukuna(kurssi), KurssinTarkkuus);
}

std::optional<Currency> ToisenValuutanSumma(Currency summa, bool euroina, double kurssi)
{
    return euroina ? SuhdeSenteiksiRajoissa(summa, KurssiMurtolukuna(kurssi), KurssinTarkkuus)
                   : SuhdeSenteiksiRajoissa(summa, KurssinTarkkuus, KurssiMurtolukuna(kurssi));
}

}  // namespace zelvo
