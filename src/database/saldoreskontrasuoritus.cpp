#include "database/saldoreskontrasuoritus.h"

#include "platform/jet/Euromuunnos.h"

namespace zelvo {

Saldoreskontrasuoritus SaldoreskontraLoppuunsuoritettu(Currency vientiMk, Currency vientiEuro)
{
    return {-vientiMk, -vientiEuro, SaldoreskontraSuoritettu};
}

Saldoreskontrasuoritus SaldoreskontraSuoritus(Currency vientiMk, Currency vientiEuro, Currency suoritettu, bool euroina,
                                              double kurssi)
{
    const Currency summa = suoritettu + (euroina ? vientiEuro : vientiMk);
    if (SuhdeSenteiksi(summa, 1, 1) == Currency())
        return SaldoreskontraLoppuunsuoritettu(vientiMk, vientiEuro);
    if (euroina)
        return {EurotMarkoiksi(suoritettu, kurssi), suoritettu, SaldoreskontraAvoin};
    return {suoritettu, MarkatEuroiksi(suoritettu, kurssi), SaldoreskontraAvoin};
}

}  // namespace zelvo
