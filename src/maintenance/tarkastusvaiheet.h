#pragma once
// The steps of the checking run, in four groups in the order of the run. Each group runs its steps
// one after another and returns false as soon as one of them stops the run: with an error (kept
// in the run) or, for the search of entries without a voucher, with the run's stop flag set.

namespace zelvo {

class Tarkastuskierros;

// Vouchers without entries, earlier years' entries without account or date, dates before 1930,
// part-cent euros, zero euro amounts, voucher number 0, entries without a voucher.
bool TositetarkistuksetAja(Tarkastuskierros& kierros);
// Vertical bars in descriptions and the balance-ledger data of carried-over and invoice entries.
bool ReskontrakorjauksetAja(Tarkastuskierros& kierros);
// Paid-sum signs, voucher links of carried-over items, old VAT codes, unbalanced vouchers,
// duplicate voucher numbers and the account numbers of entries.
bool VientitarkistuksetAja(Tarkastuskierros& kierros);
// Sort keys, empty balance fields, headings with balances, calculated-account flags and year
// balances of the accounts.
bool TilitarkistuksetAja(Tarkastuskierros& kierros);

}  // namespace zelvo
