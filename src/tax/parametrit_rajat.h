#pragma once
// What may be typed into the boxes and grid columns of the tax-form parameter window: the length,
// the kind (text, number, a date as six digits), the characters allowed and upper case.

#include <QString>
#include <cstdint>

namespace zelvo {

struct Syöttöraja {
    int16_t pituus = 0;         // 0: no limit set
    int16_t tyyppi = 0;         // 0 text, 1 number, 3 a date "ddmmyy"
    QString sallitut;           // empty: no restriction of the kind
    bool isotKirjaimet = false;
};

// The limit of a text box by its index.
Syöttöraja TekstikentänRaja(int indeksi);
// The limit of a list grid's column by the grid's name (the rule grids carry their own).
Syöttöraja RuudukonRaja(const QString& ruudukko, int sarake);

}  // namespace zelvo
