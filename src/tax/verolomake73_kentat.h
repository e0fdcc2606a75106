#pragma once
// Where form 73, the itemisation of dividend income, prints in each tax year: its image, the
// company's lines, the listing status, the rows of percentage, box and the three amount columns,
// and the totals.

#include "tax/verolomake6b_s1_kentat.h"

#include <span>

namespace zelvo::verolomakekentat::lomake73 {

inline constexpr Kenttä Nimi{"020", 30, 40, Teksti};
inline constexpr Kenttä Ytunnus{"010", 150, 32, Teksti};
inline constexpr Kenttä Tilikausi{"054", 135, 43, Teksti};
inline constexpr Kenttä Listattu{"300", 85, 65, Ruutu};
inline constexpr Kenttä EiListattu{"300", 103, 65, Ruutu};
inline constexpr Kenttä Kiinteät[] = {Nimi, Ytunnus, Tilikausi, Listattu, EiListattu};

// The columns, left to right.
enum Sarake { Prosentti, Valintaruutu, Yhteensä, Verovapaa, Veronalainen, Sarakkeita };
inline constexpr double SarakeX[Sarakkeita] = {76, 89, 124, 156, 188};

// A row: its y and the field code of each column ("" none).
struct Rivi {
    double y;
    const char* koodit[Sarakkeita];
};

// What differs between the tax years: the image, the rows, the column totals, and whether a
// field's caption in the error lines puts its code before or after ":Tyvi-kenttä ".
struct Asettelu {
    Lomakesivu sivu;
    std::span<const Rivi> rivit;
    Kenttä summat[3];
    bool koodiEnsin;
};

inline constexpr Rivi Rivit2011[] = {
    {96, {"", "301", "330", "944", ""}},     {104, {"311", "312", "333", "945", ""}},
    {111, {"946", "947", "948", "949", ""}}, {127, {"303", "304", "331", "305", "306"}},
    {139, {"", "308", "332", "309", "310"}}, {150, {"314", "315", "334", "316", "317"}},
    {161, {"", "319", "335", "320", "321"}}, {175, {"322", "", "336", "323", "324"}},
    {189, {"325", "", "337", "", "326"}},    {197, {"951", "", "952", "", "953"}},
};
inline constexpr Asettelu Vuosi2011{{"Verolomake2011_73.bmp", "73 Erittely osinkotuloista", -0.5, 0.1, 21, 28},
                                    Rivit2011,
                                    {{"338", 124, 204, Summa}, {"329", 156, 212, Summa}, {"327", 188, 219, Summa}},
                                    true};

inline constexpr Rivi Rivit2010[] = {
    {96, {"", "301", "330", "944", ""}},     {104, {"311", "312", "333", "945", ""}},
    {111, {"946", "947", "948", "949", ""}}, {127, {"303", "304", "331", "305", "306"}},
    {139, {"", "308", "332", "309", "310"}}, {150, {"314", "315", "334", "316", "317"}},
    {161, {"", "319", "335", "320", "321"}}, {175, {"322", "", "336", "323", "324"}},
    {191, {"325", "", "337", "", "326"}},
};
inline constexpr Asettelu Vuosi2010{{"Verolomake2010_73.bmp", "73 Erittely osinkotuloista 2010", -0.5, 0.1, 21, 28},
                                    Rivit2010,
                                    {{"338", 124, 199, Summa}, {"329", 156, 207, Summa}, {"327", 188, 214, Summa}},
                                    false};

inline constexpr const Asettelu& VuodenAsettelu(int vuosi) { return vuosi == 2010 ? Vuosi2010 : Vuosi2011; }

}  // namespace zelvo::verolomakekentat::lomake73
