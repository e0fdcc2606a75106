#pragma once
// Deleting the automatic VAT voucher of a VAT run: the vouchers that its entries (VAT codes 80 and
// above with the run's mark) stand in go whole, headers and every entry, the current year's
// account balances lose the entries' amounts, and the remaining entries of the run lose the run's
// mark so that the run can be made again. All in one transaction; no backup, and the voucher counters stay.

#include <cstdint>

namespace zelvo {

// The SQL of the VAT runs: one row per run number, with its entry count and first and last date.
extern const char* const AlvAjotSql;

// Deletes the run's voucher. A missing account is told and its balance left; entries already gone
// are told and only the marks are cleared. False, with nothing changed, when a write failed.
bool AlvAjonTositePoista(int32_t ajo);

}  // namespace zelvo
