#pragma once
// The shareholder and flat lists of the tax-form parameter window: their columns, and the stored
// list read into rows of cells (rows ended by CR, cells by TAB).

#include "tax/saantoruudukot.h"

#include <span>

namespace zelvo {

struct Luettelosarake {
    const char16_t* otsikko;
    int yksiköitä;
    bool näkyy;
    bool oikealle;
};

// A list grid: its control, its columns, and its key in section "Verolomakkeet" for a year.
struct Luettelo {
    const char16_t* ruudukko;
    QString (*avain)(int vuosi);
    std::span<const Luettelosarake> sarakkeet;
};

const Luettelo& Osakasluettelo();
const Luettelo& Huoneistoluettelo();

// The rows of a stored list as the grid shows them: a row short of cells gets empty ones, cells
// beyond the last column are dropped, and a last row without its CR is kept. Text after a row's
// last TAB is its next cell with loppuSoluksi, else dropped.
grid::GridArray LuetteloTaulukoksi(const QString& arvo, int sarakkeita, bool loppuSoluksi = false);
// The grid's rows to store, every one (a shareholder row that holds only amount rules too): TABs
// and line ends typed or pasted into a cell are removed, so that they cannot break the list apart.
QList<QStringList> LuettelonRivit(const grid::GridArray& taulukko);

}  // namespace zelvo
