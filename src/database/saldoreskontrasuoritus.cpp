#include "database/saldoreskontrasuoritus.h"

#include "platform/numeric/CheckedConversion.h"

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

// units × kerroin / jakaja, rounded to cents with halves toward positive infinity.
Currency SenteiksiYlöspäin(Laaja osoittaja, Laaja nimittäjä)
{
    if (nimittäjä < 0) {
        osoittaja = -osoittaja;
        nimittäjä = -nimittäjä;
    }
    if (nimittäjä == 0)
        return Currency();
    nimittäjä *= Sentti;
    Laaja kaksi = 2 * osoittaja + nimittäjä;
    Laaja jako = 2 * nimittäjä;
    Laaja sentit = kaksi / jako;
    if (kaksi % jako != 0 && kaksi < 0)
        --sentit;  // floor for negative values
    return Currency::fromUnits(int64_t(sentit * Sentti));
}

}  // namespace

Currency MarkatEuroiksi(Currency markat, double kurssi)
{
    return SenteiksiYlöspäin(Laaja(markat.units()) * KurssinTarkkuus, KurssiMurtolukuna(kurssi));
}

Currency EurotMarkoiksi(Currency eurot, double kurssi)
{
    return SenteiksiYlöspäin(Laaja(eurot.units()) * KurssiMurtolukuna(kurssi), KurssinTarkkuus);
}

Currency SuhdeSenteiksi(Currency arvo, int64_t osoittaja, int64_t nimittäjä)
{
    return SenteiksiYlöspäin(Laaja(arvo.units()) * osoittaja, nimittäjä);
}

Saldoreskontrasuoritus SaldoreskontraLoppuunsuoritettu(Currency vientiMk, Currency vientiEuro)
{
    return {-vientiMk, -vientiEuro, SaldoreskontraSuoritettu};
}

Saldoreskontrasuoritus SaldoreskontraSuoritus(Currency vientiMk, Currency vientiEuro, Currency suoritettu, bool euroina,
                                              double kurssi)
{
    const Currency summa = suoritettu + (euroina ? vientiEuro : vientiMk);
    if (SenteiksiYlöspäin(summa.units(), 1) == Currency())
        return SaldoreskontraLoppuunsuoritettu(vientiMk, vientiEuro);
    if (euroina)
        return {EurotMarkoiksi(suoritettu, kurssi), suoritettu, SaldoreskontraAvoin};
    return {suoritettu, MarkatEuroiksi(suoritettu, kurssi), SaldoreskontraAvoin};
}

}  // namespace zelvo
