#pragma once
// The input fields of the parameters dialog: caption, tab and what the key filter lets through.

#include <QString>
#include <vector>

namespace zelvo {

enum class Syöttölaji { Teksti, Pvm, Luku, Tili, EiNäppäilyä };

struct Syöttökenttäkuvaus {
    int indeksi;
    int välilehti;
    QString otsikko;
    Syöttölaji laji;
    int pituus = 0;
    bool isotKirjaimet = false;
    bool numerot = false;          // digits only
    bool tiedostonimi = false;     // the characters of file names only
    bool monirivinen = false;
    double minimi = 0;
    double maksimi = 0;
};

// All seventy fields, by index.
const std::vector<Syöttökenttäkuvaus>& Syöttökentät();
const Syöttökenttäkuvaus& KentänKuvaus(int indeksi);

// The account fields, whose name is shown beside them and which the account lookups fill.
bool OnTilikenttä(int indeksi);

}  // namespace zelvo
