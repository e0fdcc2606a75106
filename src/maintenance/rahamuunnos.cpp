#include "maintenance/rahamuunnos.h"

#include <cmath>

namespace zelvo {

namespace {

// Products of amounts and rates need more than 64 bits.
__extension__ typedef __int128 Laaja;

// The rate as millionths: 5.94573 is exactly 5945730.
constexpr Laaja KurssinTarkkuus = 1000000;
constexpr Laaja SentinYksiköt = Currency::Scale / 100;

Laaja Kurssina(double kurssi)
{
    return Laaja(std::llround(kurssi * double(KurssinTarkkuus)));
}

// floor(osoittaja / nimittäjä) for a positive nimittäjä.
Laaja AlaspäinJaettu(Laaja osoittaja, Laaja nimittäjä)
{
    Laaja osamäärä = osoittaja / nimittäjä;
    if (osoittaja % nimittäjä != 0 && osoittaja < 0)
        --osamäärä;
    return osamäärä;
}

// Cents of osoittaja / nimittäjä units, halves up.
Currency Senteiksi(Laaja osoittaja, Laaja nimittäjä)
{
    const Laaja sentit = AlaspäinJaettu(2 * osoittaja + nimittäjä * SentinYksiköt, 2 * nimittäjä * SentinYksiköt);
    return Currency::fromUnits(int64_t(sentit * SentinYksiköt));
}

}  // namespace

Currency SenteiksiPyöristä(Currency arvo)
{
    return Senteiksi(arvo.units(), 1);
}

Currency KurssillaKerrottu(Currency arvo, double kurssi)
{
    return Senteiksi(Laaja(arvo.units()) * Kurssina(kurssi), KurssinTarkkuus);
}

Currency KurssillaJaettu(Currency arvo, double kurssi)
{
    const Laaja kurssina = Kurssina(kurssi);
    if (kurssina <= 0)
        return Currency();
    return Senteiksi(Laaja(arvo.units()) * KurssinTarkkuus, kurssina);
}

}  // namespace zelvo
