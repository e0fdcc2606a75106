#pragma once
// The query planner's statistics of the company file: how many rows the entry and voucher tables
// hold and how many rows a value of each of their indexes picks out. Without them SQLite guesses,
// and on a large company it guesses wrong: a month of the journal was read by walking every entry
// in voucher order rather than the month's vouchers by date.

namespace zelvo {

namespace jet {
class Database;
}

// Rows an entry or voucher table holds before statistics are taken: below it every plan is fast.
inline constexpr long long SuunnittelutilastojenRajaRivit = 10000;

// Takes the statistics (a sampled ANALYZE) when the entry table Vienti or the voucher table Tosite
// holds at least SuunnittelutilastojenRajaRivit rows and the file has none for it, none for one of
// its indexes, or ones taken when it held fewer than half its rows now. Statistics only steer the
// planner: a file that cannot take them (locked, read-only) opens as before and answers the same
// rows, so a refusal is not an error.
void SuunnittelutilastotPäivitä(jet::Database& tietokanta);

}  // namespace zelvo
