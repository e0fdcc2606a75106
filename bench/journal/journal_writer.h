#pragma once
// Writes a company file's books as a plain-text journal that `ledger` and `hledger` read: the
// accounts' opening balances as one opening transaction, then one transaction per voucher with
// its entries; accounts are the account numbers, amounts euros with two decimals.

#include <QString>

struct sqlite3;

namespace zelvo::bench {

// False when the file cannot be written or the database read.
bool writeJournal(sqlite3* db, const QString& path);

}  // namespace zelvo::bench
