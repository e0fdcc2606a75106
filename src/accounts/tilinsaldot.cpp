#include "accounts/tilinsaldot.h"

#include "core/luvut.h"
#include "core/raha.h"

namespace zelvo {

void AlkusaldoMuutettu(Tilinsaldot& s, bool markat, double arvo, double kurssi)
{
    if (markat) {
        s.alkuMk = arvo;
        s.vuosiMk = Pyöristä(arvo + s.viennitMk);
        s.alkuEuro = MarkatEuroiksi(arvo, kurssi);
        s.vuosiEuro = Pyöristä(s.alkuEuro + s.viennitEuro);
    } else {
        s.alkuEuro = arvo;
        s.vuosiEuro = Pyöristä(arvo + s.viennitEuro);
        s.alkuMk = EurotMarkoiksi(arvo, kurssi);
        s.vuosiMk = Pyöristä(s.alkuMk + s.viennitMk);
    }
}

void VuosisaldoMuutettu(Tilinsaldot& s, bool markat, double arvo, double kurssi)
{
    if (markat) {
        s.vuosiMk = arvo;
        s.alkuMk = Pyöristä(arvo - s.viennitMk);
        s.vuosiEuro = MarkatEuroiksi(arvo, kurssi);
        s.alkuEuro = Pyöristä(s.vuosiEuro - s.viennitEuro);
    } else {
        s.vuosiEuro = arvo;
        s.alkuEuro = Pyöristä(arvo - s.viennitEuro);
        s.vuosiMk = EurotMarkoiksi(arvo, kurssi);
        s.alkuMk = Pyöristä(s.vuosiMk - s.viennitMk);
    }
}

}  // namespace zelvo
