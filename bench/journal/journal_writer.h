#pragma once
// Writes a company file's books as a plain-text journal that `ledger` and `hledger` read: the
// accounts' opening balances as one opening transaction, then one transaction per voucher with
// its entries; accounts are the account numbers, amounts euros with two decimals.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace zelvo::bench {

// False when the file cannot be written or the database read.
bool writeJournal(sqlite3* db, const QString& path);

// The best time in seconds of a command-line ledger's run over such a journal, its output dropped;
// negative when the program is not installed or fails.
double ledgerToolSeconds(const QString& program, const QStringList& arguments);

}  // namespace zelvo::bench
