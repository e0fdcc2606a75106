#pragma once
// Clearing the company's bookkeeping: every entry, voucher, group-table row, balance-ledger party
// and time-tracking row goes, the balances become zero, the earlier years' copies are dropped and
// the voucher counters reset; the chart of accounts stays. Asked twice, then the program ends.

namespace zelvo {

// Returns after a refusal or a failure (the data then unchanged); after the clearing the program
// ends.
void KaikkiTiedotTyhjennä();

// The clearing itself, in one transaction: false (nothing changed, the engine's error set) when a
// statement failed.
bool KirjanpitoTyhjennä();

}  // namespace zelvo
