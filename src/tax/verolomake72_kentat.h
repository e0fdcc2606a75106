#pragma once
// Where form 72, the list of shareholders, prints: its image, the company's lines and the rows
// (a row's fields at the same offsets as on page 1 of form 6B).

#include "tax/verolomake6b_s1_kentat.h"

namespace zelvo::verolomakekentat::lomake72 {

inline constexpr Lomakesivu Sivu{"Verolomake2011_72.bmp", "72 Osakkeenomistajat", -0.5, -0.4, 21, 29.6};
inline constexpr Kenttä Nimi{"020", 30, 30, Teksti};
inline constexpr Kenttä Ytunnus{"010", 150, 29, Teksti};
inline constexpr Kenttä Tilikausi{"054", 137, 42, Teksti};
inline constexpr Kenttä Kiinteät[] = {Nimi, Ytunnus, Tilikausi};

inline constexpr int Rivejä = 17;
// Rows are 12 mm apart, with one more millimetre after the 1st, 6th, 11th and 16th row.
inline constexpr double RiviY(int rivi) { return 66 + 12 * rivi + (rivi + 4) / 5; }

}  // namespace zelvo::verolomakekentat::lomake72
