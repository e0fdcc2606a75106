#pragma once
// The opening balances of the accounts as rows of the whole chart in chart order: the opening
// balance, the year's entries and the year balance in marks and in euros, and the previous year's
// opening and year balances. The year balance is the opening balance plus the entries of the year.

#include "platform/grid/ArrayModel.h"

namespace zelvo {

// The columns of a row, headed by their field names.
enum AlkusaldoSarake : int {
    AsTilinro,
    AsTilinNimi,
    AsAlkusaldoMk,
    AsViennitMk,
    AsVuosisaldoMk,
    AsAlkusaldoEuro,
    AsViennitEuro,
    AsVuosisaldoEuro,
    AsEdAlkusaldoMk,
    AsEdVuosiMk,
    AsEdAlkusaldoEuro,
    AsEdVuosiEuro,
    AsTyyppi,
    AsSarakkeita
};

// The column headings.
const char* AlkusaldoOtsikko(int sarake);
bool AlkusaldoMarkkasarake(int sarake);
bool AlkusaldoEurosarake(int sarake);
// The columns the user types into.
bool AlkusaldoMuokattava(int sarake);
// A posting account's row (the others are headings, captions and totals).
bool AlkusaldoTilirivi(const std::vector<QString>& rivi);

// Every account with its balances; the entries are those of the year (type 0) on vouchers numbered
// above 0. Amounts are money texts.
grid::GridArray AlkusaldotLue();
// After the user changed the column: its amount read as the amount fields read a typed amount
// (SummaSyötteestä) and written back as money, the other currency from it, and for an opening
// balance the year balances in both currencies. An amount that cannot be read changes nothing:
// the reason is returned (empty when the amount was read).
QString AlkusaldoMuutettu(std::vector<QString>& rivi, int sarake);
// The year balances of every posting account recomputed (an empty opening balance counts as 0),
// the open progress window showing the share of rows done.
void VuosisaldotTäsmäytä(grid::GridArray& rivit);
// The row's entry sums read again, as they stand now.
void AlkusaldonViennitPäivitä(std::vector<QString>& rivi);
// Writes the balances of the rows to Tilit in one transaction, one update per row; false (nothing
// kept) when the database refused. The entries are read again as each row is written: a row whose
// opening balance changed (every row, for a recompute) gets the opening balance plus the entries
// as its year balance, any other keeps the year balance stored, so that vouchers saved while the
// rows were shown stay in it. The rows show the year balances written.
bool AlkusaldotTalleta(grid::GridArray& rivit, const std::vector<int>& rivinumerot, bool täsmäytys = false);

}  // namespace zelvo
