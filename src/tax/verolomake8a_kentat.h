#pragma once
// Where form 8A, the shares and securities, prints in each tax year: its image, the company's
// lines, and the three tables with their rows, sum lines and totals.

#include "tax/verolomake6b_s1_kentat.h"

namespace zelvo::verolomakekentat::lomake8a {

inline constexpr Kenttä Nimi{"020", 22, 34, Teksti};
inline constexpr Kenttä Ytunnus{"010", 145, 33, Teksti};
inline constexpr Kenttä Tilikausi{"054", 138, 45, Teksti};
inline constexpr Kenttä Kiinteät[] = {Nimi, Ytunnus, Tilikausi};

// The cells of a row: name, undepreciated cost, value per share, total comparison value, count.
inline constexpr int Soluja = 5;
inline constexpr Kenttälaji SolunLaji[Soluja] = {Teksti, Summa, Summa, Summa, Luku};
// The filing code of a cell is the table's base plus this.
inline constexpr int SolunKoodi[Soluja] = {40, 49, 50, 51, 48};
inline constexpr double Rivinkorkeus = 8;

struct Taulukko {
    int koodipohja;
    int rivejä;
    double ensimmäinenY;
    double summaY;
    const char* summakoodit[Soluja];  // "" none
};
inline constexpr Taulukko Taulukot[] = {
    {100, 8, 76, 133, {"", "556", "", "562", "600"}},
    {200, 8, 148, 204, {"", "559", "", "565", "601"}},
    {300, 2, 218, 234, {"", "558", "", "564", "602"}},
};

inline constexpr const char* KappalemääräKoodi = "603";

// What differs between the tax years: the image, the columns of the cells and of the totals over
// the tables (cost and comparison value printed, the count only filed), and whether a table
// without rows still files its sum lines (with 0).
struct Asettelu {
    Lomakesivu sivu;
    double soluX[Soluja];
    Kenttä kokonaissummat[2];
    bool tyhjänSummat;
};

inline constexpr Asettelu Vuosi2011{{"Verolomake2011_8A.bmp", "8A Osakkeet ja osuudet", -0.5, 0.1, 21, 29},
                                    {18, 119, 149, 186, 81},
                                    {{"489", 119, 242, Summa}, {"490", 186, 242, Summa}},
                                    false};
inline constexpr Asettelu Vuosi2010{{"Verolomake2010_8A.bmp", "8A Osakkeet ja osuudet 2010", -0.5, 0.1, 21, 29},
                                    {18, 127, 154, 188, 90},
                                    {{"489", 127, 242, Summa}, {"490", 188, 242, Summa}},
                                    true};

inline constexpr const Asettelu& VuodenAsettelu(int vuosi) { return vuosi == 2010 ? Vuosi2010 : Vuosi2011; }

}  // namespace zelvo::verolomakekentat::lomake8a
