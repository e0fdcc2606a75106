#pragma once
// The boxes of the tax-form parameter window, one table for the layout, the load and the save:
// on which tab and in which part of it each box stands, at which stage the load fills it, its
// control and caption, and the section and key of its value. The form-73 boxes have their own
// table (their key is the box's form code).

#include <cstdint>
#include <span>

namespace zelvo {

enum class Parametrilaji : uint8_t {
    Teksti,          // Syöttökenttä: the stored text as it stands
    Monirivinen,     // Syöttökenttä of several lines
    Valinta,         // ValintaCheck: the stored number 0, 1 or 2 (greyed)
    Tarkastuslista,  // ValintalistaCombo: a file name among the items
    Korotus,         // ValintaCheck 8 or 9: one key for the pair, "2" ticks 8 and "3" ticks 9
};

// Where a box's value lies: the sections without a year, or the section of the window's year.
enum class Parametriosio : uint8_t { Verolomakkeet, Vuosi, Tyvi, Verolomake6B };

enum class Sijoitus : uint8_t {
    Rivi,      // on a row of its own, a text box after its caption
    Vieressä,  // right of the box before it
};

struct Parametrikenttä {
    int8_t välilehti;
    int8_t osa;  // 0 above the tab's grids, 1 below them
    int16_t vaihe;
    Parametrilaji laji;
    int16_t indeksi;
    const char16_t* otsikko;
    Parametriosio osio;
    const char16_t* avain;
    Sijoitus sijoitus = Sijoitus::Rivi;
    // A question on the row before a box (or before a pair that answers it).
    const char16_t* kysymys = nullptr;
};

// The boxes of a year's window in their order on the tabs.
std::span<const Parametrikenttä> Parametrikentät2011();
std::span<const Parametrikenttä> Parametrikentät2010();

// The tabs in their order.
std::span<const char16_t* const> Parametrivälilehdet();

// Form 73: a row of the table, a heading when it has no boxes. A box is a text box, or a check
// box when its index is below 200; index 0 means no box in that column.
struct Lomake73Ruutu {
    int16_t indeksi;
    const char16_t* koodi;
};
struct Lomake73Rivi {
    const char16_t* otsikko;
    Lomake73Ruutu ruudut[5];
};
inline constexpr int Lomake73Välilehti = 5;
std::span<const Lomake73Rivi> Lomake73Rivit2011();
std::span<const Lomake73Rivi> Lomake73Rivit2010();
std::span<const char16_t* const> Lomake73Sarakeotsikot();
// The form-73 boxes in the order the load fills them.
std::span<const int16_t> Lomake73Latausjärjestys2011();
std::span<const int16_t> Lomake73Latausjärjestys2010();

}  // namespace zelvo
