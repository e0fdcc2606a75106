#pragma once
// The balance fields of the account window: opening balance, the sum of the entries and the year
// balance in marks and in euros. Editing an opening or a year balance moves the other fields of
// both currencies, to the cent, at the fixed rate.

namespace zelvo {

struct Tilinsaldot {
    double alkuMk = 0;
    double viennitMk = 0;
    double vuosiMk = 0;
    double alkuEuro = 0;
    double viennitEuro = 0;
    double vuosiEuro = 0;
};

// An opening balance of marks (or of euros) was set to `arvo`.
void AlkusaldoMuutettu(Tilinsaldot& s, bool markat, double arvo, double kurssi);
// A year balance of marks (or of euros) was set to `arvo`.
void VuosisaldoMuutettu(Tilinsaldot& s, bool markat, double arvo, double kurssi);

}  // namespace zelvo
