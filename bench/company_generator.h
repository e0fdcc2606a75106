#pragma once
// A generated company of the benchmarks: a company file made by the program's schema routine in
// a temporary folder, fiscal year 2011, a chart of posting accounts with a sales and a purchase
// ledger account, and the given number of entries in balanced vouchers (about 3.1 entries a
// voucher: sales and purchase invoices, their payments, expense vouchers). Every account's year
// balance is its opening balance plus its entries; two sales invoices in three and every second
// purchase invoice stay open, the others are settled by a payment voucher. The rows go in
// through SQLite directly: making them is not what the benchmarks measure.

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zelvo::jet {
class Database;
}

namespace zelvo::bench {

// Posting accounts of the generated chart; accountNumber(i) for i in 0…AccountCount-1.
constexpr int AccountCount = 250;
QString accountNumber(int i);

struct GeneratedCompany {
    QTemporaryDir folder;
    std::unique_ptr<jet::Database> db;
    int entries = 0;   // Vienti rows, rowids 1…entries
    int vouchers = 0;  // Tosite rows, rowids 1…vouchers
    int openInvoices = 0;
};

// A company of exactly `entryCount` entries (at least 2): the last voucher takes what is left.
std::unique_ptr<GeneratedCompany> generateCompany(int entryCount);

// The VAT rates of the VAT entries by their dates and accounts, for the VAT reports: every fourth
// taxable account at 14 %, every seventh of the others at 10 %, the rest at 24 % before 1.9. of the
// fiscal year and 25.5 % from that day on. The taxable accounts list these rates, the sales accounts
// with the VAT debt account as their counter account and the purchase accounts with the VAT
// receivable, and the VAT debt account is named in the VAT settings. On the raw connection, before
// the company is opened.
void setVatRatesByDate(GeneratedCompany& company);

// VAT runs 1…runs over the year: every entry marked (Alv_käsitelty) by the run of its date, the
// runs taking equal spans of the fiscal year. On the raw connection, before the company is opened.
void markVatRuns(GeneratedCompany& company, int runs);
// The accounts and codes that the default tax-form rules name: the thirteen accounts of the
// delivered chart that the rules name by number (fixed assets, earlier profits, reserves) added
// with opening balances, every twentieth expense entry moved onto one of the assets among them
// and every twentieth bank entry of an expense voucher onto one of the others, in turn, the
// generated accounts given the tax-form codes of their kind (sales, purchases, expenses by
// range, receivables, bank, equity, payables), the bank's opening balance raised against the
// equity so that the bank ends the year in funds, and every year balance summed again from the
// opening balance and the entries. On the program's connection, after openAsProgram: the codes'
// field comes with the later structure.
void addTaxFormAccounts();
// A million entries; ZELVO_BENCH_ENTRIES sets fewer, for runs under callgrind.
int benchEntryCount();

// Opens the company as the program does: its raw connection closed, its folder current, the
// database and its tables opened and brought to this version's structure. False when that fails.
bool openAsProgram(GeneratedCompany& company);
// Opens the company as openAsProgram does and closes it again: the file as the program leaves it,
// for the work done on a closed company file (compaction, the copy into an empty database). False,
// after a message, when the opening fails.
bool bringToProgramStructure(GeneratedCompany& company);
// Hands the raw connection to the database layer as the company database and opens the tables on
// it, without the program's opening checks. False when the tables do not open.
bool openInEngine(GeneratedCompany& company);

}  // namespace zelvo::bench
