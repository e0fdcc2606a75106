#include "maintenance/rahamuunnos.h"

#include <cmath>

namespace zelvo {

namespace {

// The rate as millionths: 5.94573 is exactly 5945730.
constexpr __int128 KurssinTarkkuus = 1000000;
constexpr __int128 SentinYksiköt = Currency::Scale / 100;

__int128 Kurssina(double kurssi)
{
    return __int128(std::llround(kurssi * double(KurssinTarkkuus)));
}

// floor(osoittaja / nimittäjä) for a positive nimittäjä.
__int128 AlaspäinJaettu(__int128 osoittaja, __int128 nimittäjä)
{
    __int128 osamäärä = osoittaja / nimittäjä;
    if (osoittaja % nimittäjä != 0 && osoittaja < 0)
        --osamäärä;
    return osamäärä;
}

// Cents of osoittaja / nimittäjä units, halves up.
Currency Senteiksi(__int128 osoittaja, __int128 nimittäjä)
{
    const __int128 sentit = AlaspäinJaettu(2 * osoittaja + nimittäjä * SentinYksiköt, 2 * nimittäjä * SentinYksiköt);
    return Currency::fromUnits(int64_t(sentit * SentinYksiköt));
}

}  // namespace

Currency SenteiksiPyöristä(Currency arvo)
{
    return Senteiksi(arvo.units(), 1);
}

Currency KurssillaKerrottu(Currency arvo, double kurssi)
{
    return Senteiksi(__int128(arvo.units()) * Kurssina(kurssi), KurssinTarkkuus);
}

Currency KurssillaJaettu(Currency arvo, double kurssi)
{
    const __int128 kurssina = Kurssina(kurssi);
    if (kurssina <= 0)
        return Currency();
    return Senteiksi(__int128(arvo.units()) * KurssinTarkkuus, kurssina);
}

}  // namespace zelvo
