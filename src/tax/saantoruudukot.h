#pragma once
// The rule grids of the tax-form parameter window: for form 62 and for the income-tax and wealth
// computations of form 6B, one row per form line with its caption and field code (none on a
// heading row), and the rule stored under that code. Also the three share tables of form 8A,
// five typed cells a row. The tables are the field codes the tax forms read their rules under.

#include "platform/grid/ArrayModel.h"

#include <QString>
#include <functional>
#include <span>

namespace zelvo {

// One line of a rule grid; an empty code marks a heading row.
struct Sääntörivi {
    const char16_t* koodi;
    const char16_t* otsikko;
};

// A rule grid: the grid control, the memo section of its rules, the title of its code column, its
// rows, and how it takes the keyboard.
struct Sääntöruudukko {
    const char16_t* ruudukko;
    QString osio;
    const char16_t* koodisarake;
    std::span<const Sääntörivi> rivit;
    // The longest rule that can be typed into a cell; 0 for no limit, the keys then passing no filter.
    int pituus = 0;
    // The cursor passes over heading rows in the direction it moves.
    bool otsikotOhitetaan = false;
    // Enter moves the cursor to the next row, and a heading row refuses typing with a beep.
    bool enterSeuraavalleRiville = false;

    // A row without a field code: a heading or a blank row.
    bool otsikkorivi(int rivi) const { return rivi >= 0 && rivi < int(rivit.size()) && rivit[size_t(rivi)].koodi[0] == u'\0'; }
};

// The 2011 window's grids.
const Sääntöruudukko& Lomake62Sääntöruudukko();
const Sääntöruudukko& TuloverolaskelmaSääntöruudukko();
const Sääntöruudukko& VarallisuuslaskelmaSääntöruudukko();

// The three rule grids of a tax year's window. The 2010 form-62 grid ends with the increased
// depreciation of 2009 and 2010 (codes 890 to 897); the 2009 wealth grid has no result fields
// 677 to 681 and puts the two liability totals after the equity.
struct Vuodensääntöruudukot {
    const Sääntöruudukko& lomake62;
    const Sääntöruudukko& tuloverolaskelma;
    const Sääntöruudukko& varallisuuslaskelma;
};
// The grids of 2009, 2010 or 2011; any other year gets those of 2011.
const Vuodensääntöruudukot& Sääntöruudukot(int vuosi);
// The year's rule grid of that control name; none for another control.
const Sääntöruudukko* SääntöruudukkoNimellä(const Vuodensääntöruudukot& ruudukot, const QString& nimi);

// Columns of a rule grid's array.
inline constexpr int SääntöOtsikkosarake = 0;
inline constexpr int SääntöKoodisarake = 1;
inline constexpr int SääntöSarake = 2;
inline constexpr int SääntöSarakkeita = 3;

// The width of a grid column unit in twips.
inline constexpr int Sarakeyksikkö = 130;

struct Ruudukkosarake {
    const char16_t* otsikko;
    int yksiköitä;
};
// Column 1 takes its title from the grid's table.
std::span<const Ruudukkosarake> SääntöruudukonSarakkeet();

// Reads a stored value: the section and key in, the value out ("" when missing).
using Parametriarvo = std::function<QString(const QString& osio, const QString& avain)>;

// The grid's array: caption and code of every row, and on a row with a code its stored rule as it
// stands (not trimmed). A heading row's rule cell stays empty.
grid::GridArray SääntöruudukkoTaulukoksi(const Sääntöruudukko& ruudukko, const Parametriarvo& arvo);

// The three tables of form 8A, their keys in the memo section and their rows.
struct Lomake8aTaulu {
    QString avain;
    const char16_t* nimi;
    int rivejä;
};
inline constexpr int Lomake8aSarakkeita = 5;
std::span<const Lomake8aTaulu> Lomake8aTaulut();
std::span<const Ruudukkosarake> Lomake8aSarakkeet();

// A stored 8A table cut into its rows (at CR LF) and cells (at TAB): lines beyond the rows and cells
// beyond the fifth are dropped, missing ones stay empty.
grid::GridArray Lomake8aTaulukoksi(const QString& teksti, int rivejä);

// The rule help shown below the form-62 grid: three lines joined by CR LF.
QString SääntöohjeTeksti();

}  // namespace zelvo
