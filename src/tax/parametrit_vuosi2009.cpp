// The 2009 year of the tax-form parameter window: the 2010 window for the year before, without the
// BIC and the attachment boxes 101 to 105, which the 2009 form does not ask for.

#include "tax/parametrit_vuosi.h"

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

constexpr int8_t Sivu4Välilehti = 3;
constexpr int16_t BicKenttä = 10;
constexpr int16_t EnsimmäinenLiite = 18;
constexpr int16_t ViimeinenLiite = 22;
constexpr int16_t VapaamuotoisetLiitteet = 16;

bool Vuodelta2009Puuttuu(const Parametrikenttä& k)
{
    if (k.laji == Parametrilaji::Teksti)
        return k.indeksi == BicKenttä;
    return k.laji == Parametrilaji::Valinta && k.välilehti == Sivu4Välilehti && k.indeksi >= EnsimmäinenLiite
           && k.indeksi <= ViimeinenLiite;
}

std::span<const Parametrikenttä> Parametrikentät2009()
{
    static const std::vector<Parametrikenttä> kentät = [] {
        const std::span<const Parametrikenttä> v2010 = Parametrikentät2010();
        std::vector<Parametrikenttä> k;
        std::copy_if(v2010.begin(), v2010.end(), std::back_inserter(k), [](const Parametrikenttä& p) { return !Vuodelta2009Puuttuu(p); });
        for (Parametrikenttä& p : k) {
            if (p.laji == Parametrilaji::Valinta && p.indeksi == VapaamuotoisetLiitteet)
                p.otsikko = u"Vapaamuotoisia liitteitä";
        }
        return k;
    }();
    return kentät;
}

}  // namespace

// Everything not named here is as in 2010.
const Parametrivuosi& Parametrivuosi2009()
{
    static const Parametrivuosi v = [] {
        Parametrivuosi vuosi = Parametrivuosi2010();
        vuosi.vuosi = 2009;
        vuosi.kentät = Parametrikentät2009();
        // The shareholder list has no 2008 key: a first use starts from 2007's.
        vuosi.osakasluettelonLähtövuosi = 2007;
        vuosi.huoneistoluettelonLähtövuosi = 2008;
        vuosi.siirtoMuuttaa = false;
        return vuosi;
    }();
    return v;
}

}  // namespace zelvo
