#include "vouchers/tositerahat.h"

#include "platform/jet/Euromuunnos.h"
#include "platform/numeric/CheckedConversion.h"

#include <cstdint>

namespace zelvo {

namespace {

constexpr int64_t KertoimenTarkkuus = 1'000'000'000;
constexpr int64_t ProsentinTarkkuus = 1'000'000;

int64_t Skaalattu(double arvo, int64_t tarkkuus)
{
    return roundedTo<int64_t>(arvo * double(tarkkuus)).value_or(0);
}

}  // namespace

Currency Pyöristä(Currency arvo)
{
    return SuhdeSenteiksi(arvo, 1, 1);
}

Currency KerroinOsuus(Currency arvo, double kerroin)
{
    return SuhdeSenteiksi(arvo, Skaalattu(kerroin, KertoimenTarkkuus), KertoimenTarkkuus);
}

Currency ProsenttiOsuus(Currency arvo, double prosentti)
{
    return SuhdeSenteiksi(arvo, Skaalattu(prosentti, ProsentinTarkkuus), 100 * ProsentinTarkkuus);
}

Currency BruttostaNetto(Currency arvo, double prosentti)
{
    return SuhdeSenteiksi(arvo, 100 * ProsentinTarkkuus, 100 * ProsentinTarkkuus + Skaalattu(prosentti, ProsentinTarkkuus));
}

}  // namespace zelvo
