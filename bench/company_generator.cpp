/*
 * Fills a new accounting database with reproducible vouchers by raw SQL and then opens it for the
 * benchmarks in one of several ways. generateCompany draws vouchers kind by kind and hands them to
 * Writer, which inserts the rows and keeps a running balance per account; writeAccounts follows
 * the last voucher, because it turns those balances into the year balances of the chart.
 * setVatRatesByDate and markVatRuns work through company.db, so they must run before openAsProgram
 * or openInEngine, which leave that pointer empty and set up the global Tietokanta instead.
 * addTaxFormAccounts works through that global and must come afterwards.
 */
#include "company_generator.h"

#include "bench_sqlite.h"

#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/rakenne.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QByteArray>
#include <QDir>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace zelvo::bench {

namespace {

// Places in the chart (indexes of accountNumber).
constexpr int SalesLedger = 41;     // 1697
constexpr int VatReceivable = 45;   // 1765
constexpr int Bank = 54;            // 1918
constexpr int Equity = 100;         // 2700
constexpr int PurchaseLedger = 110; // 2870
constexpr int VatPayable = 115;     // 2955
// The ranges are half-open and adjoin: each ends where the next begins, and the expenses run on to
// AccountCount. The tests in vatCode, write and taxFormCode rely on this ascending order.
constexpr int FirstSales = 118;     // 3006…3992: VAT code 20
constexpr int FirstPurchase = 177;  // 4009…4995: VAT code 30
constexpr int FirstExpense = 236;   // 5012…5233
// The digit groups end with the cents, so this is 5,000,000.00 euros.
constexpr qint64 OpeningCents = 5'000'000'00;

constexpr double FirstDay = 40544;  // 1.1.2011
// The last day is FirstDay + 364 = 40908, the same fiscal year end that writeAccounts stores in
// Parametrit.
constexpr double Days = 365;

// Takes a place in the chart, not an account number. The VAT accounts themselves give 0, as do the
// balance-sheet and expense accounts.
int vatCode(int account)
{
    if (account >= FirstSales && account < FirstPurchase)
        return 20;
    if (account >= FirstPurchase && account < FirstExpense)
        return 30;
    return 0;
}

// One entry as the voucher kinds make them.
struct Entry {
    int account;
    // Positive is debit and negative is credit; the entries of one voucher must add up to zero.
    // Whole cents keep the sums exact until they are bound as euros.
    qint64 cents;
    int vat = 0;
    int ledgerState = 0;  // 0 none, 1 open, 2 settled
    int invoice = 0;      // the invoice voucher an entry of the ledger belongs to
};

// Owns two prepared statements that are reused for every row, and counts what it has written. It
// opens no transaction of its own; the caller puts BEGIN and COMMIT around the whole run.
class Writer {
public:
    explicit Writer(sqlite3* h)
        : voucher_(prepare(h, "INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\") "
                              "VALUES ('M',?1,?2,?3)")),
          entry_(prepare(h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\","
                            "\"Vienti_euro\",\"Vientiselitys\",\"Kustannuspaikka\",\"Täsmäytetty\",\"Tarkastettava\","
                            "\"Alv_koodi\",\"Alv_prosentti\",\"Tositteen_yksilöinti\",\"Saldoreskontra_asnro\","
                            "\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Saldoreskontratos_yksilöinti\","
                            "\"Saldoreskontra_suoritettu_euro\") "
                            "VALUES ('M',?1,?2,?3,0,?4,?5,?6,0,0,?7,?8,?9,?10,?11,?12,?13,?14)")),
          balances_(AccountCount, 0)
    {
    }
    ~Writer()
    {
        sqlite3_finalize(voucher_);
        sqlite3_finalize(entry_);
    }

    // Writes one voucher; returns its Yksilöinti.
    int write(double date, const char* text, const std::vector<Entry>& entries)
    {
        // One counter serves as the voucher number, as the Tositteen_yksilöinti of the entries and
        // as the return value. That holds because the table starts empty and the vouchers go in
        // one after another from 1.
        ++vouchers_;
        sqlite3_bind_double(voucher_, 1, vouchers_);
        sqlite3_bind_double(voucher_, 2, date);
        sqlite3_bind_text(voucher_, 3, text, -1, SQLITE_STATIC);
        run(voucher_);
        for (const Entry& e : entries) {
            const QByteArray account = accountNumber(e.account).toUtf8();
            // The entry text is the voucher text plus the number, such as "Kulut 57".
            // addTaxFormAccounts finds the entries of expense vouchers by this "Kulut " prefix, so
            // the two must change together.
            const QByteArray line = QStringLiteral("%1 %2").arg(QString::fromUtf8(text)).arg(vouchers_).toUtf8();
            sqlite3_bind_double(entry_, 1, vouchers_);
            sqlite3_bind_double(entry_, 2, date);
            sqlite3_bind_text(entry_, 3, account.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(entry_, 4, double(e.cents) / 100);
            sqlite3_bind_text(entry_, 5, line.constData(), -1, SQLITE_TRANSIENT);
            // Only sales, purchase and expense accounts get a cost centre; the balance-sheet
            // accounts lie below FirstSales.
            if (e.account >= FirstSales)
                sqlite3_bind_text(entry_, 6, "KP1", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(entry_, 6);
            sqlite3_bind_int(entry_, 7, e.vat);
            sqlite3_bind_double(entry_, 8, e.vat ? 24 : 0);
            sqlite3_bind_int(entry_, 9, vouchers_);
            if (e.ledgerState != 0) {
                const bool sales = e.account == SalesLedger;
                sqlite3_bind_text(entry_, 10, sales ? "A1" : "T1", -1, SQLITE_STATIC);
                // The same type numbers, 2 for sales and 1 for purchases, go into
                // Saldoreskontratili of the ledger accounts in writeAccounts.
                sqlite3_bind_int(entry_, 11, sales ? 2 : 1);
                sqlite3_bind_int(entry_, 12, e.ledgerState);
                // An invoice leaves e.invoice at 0 and so refers to its own voucher; a payment
                // carries the number returned for the invoice. Both rows thus share one value that
                // ties them together.
                sqlite3_bind_int(entry_, 13, e.invoice ? e.invoice : vouchers_);
                // The settled sum is stored without a sign, so the invoice and its payment, which
                // have opposite signs, show the same amount.
                sqlite3_bind_double(entry_, 14, e.ledgerState == 2 ? double(std::llabs(e.cents)) / 100 : 0.0);
                if (e.ledgerState == 1)
                    ++openInvoices_;
            } else {
                // SQLite keeps bindings from one execution to the next, so without these nulls an
                // ordinary entry would inherit the ledger fields of the invoice written before it.
                // The null type is also what addTaxFormAccounts tests to leave ledger entries
                // alone.
                for (int p = 10; p <= 14; ++p)
                    sqlite3_bind_null(entry_, p);
            }
            run(entry_);
            balances_[e.account] += e.cents;
            ++entries_;
        }
        return vouchers_;
    }

    int entries() const { return entries_; }
    int vouchers() const { return vouchers_; }
    int openInvoices() const { return openInvoices_; }
    const std::vector<qint64>& balances() const { return balances_; }

private:
    sqlite3_stmt* voucher_;
    sqlite3_stmt* entry_;
    std::vector<qint64> balances_;
    int entries_ = 0;
    int vouchers_ = 0;
    int openInvoices_ = 0;
};

// Needs the final balances, indexed by place in the chart and in cents. The keys 'M', 'A1' and
// 'T1' inserted here are the ones Writer has already put into its rows.
void writeAccounts(sqlite3* h, const std::vector<qint64>& balances)
{
    exec(h, "INSERT INTO \"Tositelaji\" (\"Tositelaji\",\"Tositelajin_nimi\") VALUES ('M','Muistiotositteet')");
    exec(h, "INSERT INTO \"Saldoreskontra\" (\"Asnro\",\"Yritys\") VALUES ('A1','Asiakas Oy'),('T1','Toimittaja Oy')");
    exec(h, "INSERT INTO \"Parametrit\" (\"ParIndeksi\",\"Yrityksen_nimi\",\"Tilikauden_alkupvm\",\"Tilikauden_loppupvm\","
            "\"Tilinron_pituus\",\"Saldoreskontra_käytössä\",\"Euro_käytössä\",\"Mk_käytössä\",\"Versionro\") "
            "VALUES (1,'Mittayritys Oy',40544,40908,4,-1,-1,0,'1.00')");
    sqlite3_stmt* st = prepare(h, "INSERT INTO \"Tilit\" (\"Tilinro\",\"Tilin_nimi\",\"Tilin_nimi_rtf\",\"Tyyppi\",\"Alv_koodi\","
                                  "\"Alv_prosentit\",\"Saldoreskontratili\",\"Tilinrolajittelu\",\"Alkusaldo_mk\",\"Vuosisaldo_mk\","
                                  "\"Alkusaldo_euro\",\"Vuosisaldo_euro\",\"Edellinen_vuosi_alkusaldo_mk\",\"Edellinen_vuosi_mk\","
                                  "\"Edellinen_vuosi_alkusaldo_euro\",\"Edellinen_vuosi_euro\") "
                                  "VALUES (?1,?2,?2,-1,?3,?4,?5,?6,0,0,?7,?8,0,0,0,0)");
    for (int i = 0; i < AccountCount; ++i) {
        const QString number = accountNumber(i);
        const QByteArray n = number.toUtf8();
        const QByteArray name = QStringLiteral("Tili %1").arg(number).toUtf8();
        // The two openings cancel out, and so do the entries of every voucher; the year balances
        // over the whole chart therefore add up to zero as well.
        const qint64 opening = i == Bank ? OpeningCents : i == Equity ? -OpeningCents : 0;
        sqlite3_bind_text(st, 1, n.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, vatCode(i));
        sqlite3_bind_text(st, 4, vatCode(i) ? "24" : "", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 5, i == SalesLedger ? 2 : i == PurchaseLedger ? 1 : 0);
        sqlite3_bind_double(st, 6, number.toDouble());  // four-digit numbers: the default sort key
        sqlite3_bind_double(st, 7, double(opening) / 100);
        sqlite3_bind_double(st, 8, double(opening + balances[i]) / 100);
        run(st);
    }
    sqlite3_finalize(st);
}

}  // namespace

// Places 0 to 249 give 1000 to 5233. Every number has four digits, so comparing them as text in
// SQL gives the same order as comparing them as numbers.
QString accountNumber(int i) { return QString::number(1000 + i * 17); }

int benchEntryCount()
{
    return qEnvironmentVariableIsSet("ZELVO_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("ZELVO_BENCH_ENTRIES") : 1'000'000;
}

// Never returns a null pointer. When the schema fails, the counts stay 0 and db may be null, so a
// caller has to look at those to notice it.
std::unique_ptr<GeneratedCompany> generateCompany(int entryCount)
{
    auto company = std::make_unique<GeneratedCompany>();
    company->db = jet::Database::create(company->folder.filePath(QStringLiteral("Zelvo.mdb")));
    QString properties;
    if (!company->db || !TietokantarakenneRakenna(*company->db, TietokantarakenneTeksti(), properties)) {
        std::fprintf(stderr, "schema: %s\n", qPrintable(jet::lastError().description));
        return company;
    }
    sqlite3* h = company->db->handle();
    // One transaction holds all the inserts; otherwise SQLite would commit each row on its own,
    // which is far slower.
    exec(h, "BEGIN");
    // The fixed seed, with plain remainders instead of the library's distributions, gives the same
    // rows for the same entryCount on each run.
    std::mt19937 random(42);
    const auto amount = [&] { return qint64(random() % 500000) + 100; };  // 1.00 … 5000.99
    const auto pick = [&](int first, int count) { return first + int(random() % unsigned(count)); };
    // Declared after company, so its statements are finalized while the connection is still there,
    // whichever way the function is left.
    Writer writer(h);
    // A cycle of ten vouchers takes 31 entries: three sales of 3, a payment of 2, two purchases of
    // 3, a payment of 2 and three expense vouchers of 4. A million entries gives 322,581 expected
    // vouchers; with 161,290 written, the day offset 182.49 is cut to 182, which is 2 July.
    const int expectedVouchers = entryCount * 10 / 31 + 1;
    int paidSale = 0;
    int paidPurchase = 0;
    qint64 paidSaleCents = 0;
    qint64 paidPurchaseCents = 0;
    for (int kind = 0; writer.entries() < entryCount; kind = (kind + 1) % 10) {
        // Vouchers spread evenly over the year, dated by whole days as a journal holds them.
        const double date = FirstDay + std::min(Days - 1, std::floor(double(writer.vouchers()) * Days / expectedVouchers));
        // Tested only at the start of a cycle, so a payment is never cut off from its invoice. The
        // limit is 33 because a cycle uses 31 and at least two entries must remain for a balanced
        // voucher. With 100 entries, three cycles leave 7, written here as 4 + 3.
        if (kind == 0 && entryCount - writer.entries() < 33) {
            // Fewer entries left than a cycle of the kinds takes: expense vouchers against the bank
            // of four entries at most, never leaving one entry over.
            for (int left = entryCount - writer.entries(); left > 0; left = entryCount - writer.entries()) {
                // Taking 4 out of 5 would leave a single entry, which cannot balance, so 5 is
                // split into 3 + 2. The other sizes work out by themselves: 9 becomes 4 + 3 + 2.
                const int size = left == 5 ? 3 : std::min(4, left);
                std::vector<Entry> expenses;
                qint64 total = 0;
                for (int e = 0; e < size - 1; ++e) {
                    expenses.push_back({pick(FirstExpense, AccountCount - FirstExpense), amount()});
                    total += expenses.back().cents;
                }
                expenses.push_back({Bank, -total});
                writer.write(date, "Kulut", expenses);
            }
            break;
        }
        switch (kind) {
        case 0: case 1: case 2: {
            // A sale with 24 % VAT; the first of the three is paid by the voucher of kind 3.
            const qint64 net = amount();
            // Adding 50 before the division rounds to the nearest cent: a net of 123.45 gives
            // 29.628, stored as 2963 cents.
            const qint64 vat = (net * 24 + 50) / 100;
            // The invoice to be paid is written as settled at once, since the payment voucher that
            // follows does not go back to update its row.
            const int state = kind == 0 ? 2 : 1;
            const int id = writer.write(date, "Myyntilasku", {{SalesLedger, net + vat, 0, state},
                                                              {pick(FirstSales, FirstPurchase - FirstSales), -net, 20},
                                                              {VatPayable, -vat}});
            if (kind == 0) {
                paidSale = id;
                paidSaleCents = net + vat;
            }
            break;
        }
        case 3:
            // Uses the gross sum and voucher number kept from kind 0 of the same cycle, so the
            // receivable of that invoice comes to exactly zero.
            writer.write(date, "Asiakkaan maksu", {{Bank, paidSaleCents}, {SalesLedger, -paidSaleCents, 0, 2, paidSale}});
            break;
        case 4: case 5: {
            // A purchase with 24 % VAT; the first of the two is paid by the voucher of kind 6.
            const qint64 net = amount();
            const qint64 vat = (net * 24 + 50) / 100;
            const int state = kind == 4 ? 2 : 1;
            // The signs mirror a sale: net and VAT are debited and the supplier is credited with
            // their sum. The VAT entry has no VAT code, which keeps it out of the later rate
            // updates.
            const int id = writer.write(date, "Ostolasku", {{pick(FirstPurchase, FirstExpense - FirstPurchase), net, 30},
                                                            {VatReceivable, vat},
                                                            {PurchaseLedger, -(net + vat), 0, state}});
            if (kind == 4) {
                paidPurchase = id;
                paidPurchaseCents = net + vat;
            }
            break;
        }
        case 6:
            writer.write(date, "Maksu toimittajalle",
                         {{PurchaseLedger, paidPurchaseCents, 0, 2, paidPurchase}, {Bank, -paidPurchaseCents}});
            break;
        default: {
            // The amounts are drawn before the voucher is built, because the bank entry needs
            // their sum.
            const qint64 a = amount();
            const qint64 b = amount();
            const qint64 c = amount();
            writer.write(date, "Kulut", {{pick(FirstExpense, AccountCount - FirstExpense), a},
                                         {pick(FirstExpense, AccountCount - FirstExpense), b},
                                         {pick(FirstExpense, AccountCount - FirstExpense), c},
                                         {Bank, -(a + b + c)}});
        }
        }
    }
    // Within the same transaction, so the entries and the balances made from them are committed
    // together.
    writeAccounts(h, writer.balances());
    exec(h, "COMMIT");
    // No ANALYZE: a user's file carries no planner statistics, and statistics taken before the
    // program adds its own indexes at the first open would steer the planner wrong.
    company->entries = writer.entries();
    company->vouchers = writer.vouchers();
    company->openInvoices = writer.openInvoices();
    return company;
}

// Works on the dates alone, so entries of one voucher fall into the same run. runs must be at
// least 1, since it divides the year.
void markVatRuns(GeneratedCompany& company, int runs)
{
    // With 12 runs the span is 30.416667 days: an entry 100 days into the year gives 3.28, cut to
    // 3, and so belongs to run 4. The min in the statement keeps rounding of the span from
    // producing a run beyond the last.
    const QByteArray span = QByteArray::number(365.0 / runs, 'f', 6);
    exec(company.db->handle(), (QByteArray("UPDATE \"Vienti\" SET \"Alv_käsitelty\"=min(") + QByteArray::number(runs)
                                + ", 1 + CAST((\"Pvm\" - " + QByteArray::number(FirstDay) + ") / " + span + " AS INTEGER))")
                                   .constData());
}

void setVatRatesByDate(GeneratedCompany& company)
{
    sqlite3* h = company.db->handle();
    const QByteArray debt = accountNumber(VatPayable).toUtf8();
    const QByteArray receivable = accountNumber(VatReceivable).toUtf8();
    exec(h, "BEGIN");
    // Holds just the accounts with a fixed rate. An account missing from it makes the subselect
    // null, and coalesce then falls through to the rate by date.
    exec(h, "CREATE TEMP TABLE vat_rate (account TEXT PRIMARY KEY, rate REAL)");
    for (int i = FirstSales; i < FirstExpense; ++i) {
        const QByteArray account = accountNumber(i).toUtf8();
        const QByteArray counter = vatCode(i) == 20 ? debt : receivable;
        // Divisibility by 4 wins where both apply: place 140 (3380) gets 14, place 119 (3023) gets
        // 10, and place 118 (3006) gets no row and follows the date.
        if (i % 4 == 0 || i % 7 == 0)
            exec(h, (QByteArray("INSERT INTO vat_rate VALUES ('") + account + "'," + (i % 4 == 0 ? "14" : "10") + ")").constData());
        // The counter account is repeated four times, once for each rate in the list beside it; a
        // rate added to one list needs an entry in the other.
        exec(h, (QByteArray("UPDATE \"Tilit\" SET \"Alv_prosentit\"='24,25.5,14,10', \"Alv_autom_vastatilit\"='") + counter + ','
                 + counter + ',' + counter + ',' + counter + "' WHERE \"Tilinro\"='" + account + "'")
                    .constData());
    }
    // Day 243 after 1 January is 1 September. Only the rate field changes and the amounts stay as
    // generated, so the vouchers remain balanced.
    exec(h, (QByteArray("UPDATE \"Vienti\" SET \"Alv_prosentti\"=coalesce((SELECT rate FROM vat_rate WHERE "
                        "vat_rate.account=\"Vienti\".\"Tilinro\"), CASE WHEN \"Pvm\">=")
             + QByteArray::number(FirstDay + 243) + " THEN 25.5 ELSE 24 END) WHERE \"Alv_koodi\"<>0")
                .constData());
    // The table would otherwise live as long as the connection, and a second call on it would fail
    // at CREATE.
    exec(h, "DROP TABLE vat_rate");
    QString memo;
    QString account = QString::fromUtf8(debt);
    // Builds the setting in memo, which starts empty; the UPDATE below then replaces the whole
    // ParametriMemo field with it.
    ParametriKäsittele(QStringLiteral("Alv"), QStringLiteral("Alv_Siirtovelkatili"), account, memo, QStringLiteral("{Aseta}"));
    sqlite3_stmt* st = prepare(h, "UPDATE \"Parametrit\" SET \"ParametriMemo\"=?1, \"Kustannuspaikat_käytössä\"=-1, "
                                  "\"Käsittelyvaluutta\"=1");
    const QByteArray text = memo.toUtf8();
    sqlite3_bind_text(st, 1, text.constData(), -1, SQLITE_TRANSIENT);
    run(st);
    sqlite3_finalize(st);
    exec(h, "COMMIT");
}

bool openAsProgram(GeneratedCompany& company)
{
    // The name is read first, because the connection object is gone two lines later and the path
    // is needed to open the file again.
    const QString path = company.db->name();
    company.db->close();
    company.db.reset();
    // Changes the state of the whole process: the current directory and the two globals point into
    // the temporary folder, so the company object must outlive the use of the database.
    QDir::setCurrent(company.folder.path());
    Käynnistyshakemisto = company.folder.path();
    Tietokantatiedosto = path;
    // The structure of the schema text is version 1.00; brought to the newest, the record says so,
    // as the program's own upgrade stamps it, so that a later opening runs no step again.
    if (!TietokantaJaTaulutAvaa() || !UusiRakenneVersioaskelin(QString())
        || !Tietokanta->execute(QStringLiteral("UPDATE Parametrit SET Versionro='") + UusinVersio + u'\''))
        return false;
    // Set only once opening, upgrade and version stamp have all succeeded; the early return leaves
    // the flag as it was.
    TietokantaAuki = -1;
    return true;
}

// Tietokantatiedosto keeps its value after the close, so a caller can still find the file by it,
// as the compaction benchmark does.
bool bringToProgramStructure(GeneratedCompany& company)
{
    if (!openAsProgram(company)) {
        std::printf("FAILED: the company did not open\n");
        return false;
    }
    TietokantaObjektiSulje();
    TietokantaAuki = 0;
    return true;
}

bool openInEngine(GeneratedCompany& company)
{
    // Ownership passes to the global and company.db is empty from here on, even when the tables
    // fail to open. The company must still be kept alive, as its folder holds the file. No upgrade
    // steps run on this path.
    Tietokanta = std::move(company.db);
    TaulurekisteriAseta();
    if (!TaulutAvaa())
        return false;
    TietokantaAuki = -1;
    return true;
}

}  // namespace zelvo::bench

namespace zelvo::bench {

namespace {

// The accounts the default tax-form rules name by number, the six assets first, with their opening
// balances in cents (the fixed assets against the earlier profits and the reserves).
struct NamedAccount {
    const char* number;
    const char* name;
    qint64 openingCents;
};
// The openings of the six assets come to 475,000.00 and those of the other seven to the same sum
// negative, so adding the accounts keeps the chart in balance. The sign of the opening also
// decides the group, and the group sizes 6 and 7 are written into addTaxFormAccounts.
constexpr NamedAccount TaxFormAccounts[] = {
    {"1081", "Atk-ohjelmat ja patentit", 10'000'00},
    {"1089", "Muut pitkävaikutteiset menot", 5'000'00},
    {"1121", "Rakennukset, myymälät ja tehtaat", 200'000'00},
    {"1125", "Rakennukset, toimistot ja asunnot", 150'000'00},
    {"1131", "Rakennelmat, säiliöt", 30'000'00},
    {"1201", "Koneet ja kalusto", 80'000'00},
    {"2251", "Edellisten tilikausien voitto (tappio)", -300'000'00},
    {"2451", "Jälleenhankintavaraus, rakennukset", -50'000'00},
    {"2453", "Jälleenhankintavaraus, muut hyödykkeet", -20'000'00},
    {"2461", "Luottotappiovaraus", -10'000'00},
    {"2471", "Takuuvaraus", -15'000'00},
    {"2481", "Toimintavaraus", -60'000'00},
    {"2493", "Asuintalovaraus", -20'000'00},
};
// The codes of the expense accounts in turn, and of the balance-sheet accounts without a part of
// their own.
constexpr const char* ExpenseCodes[] = {"130", "141", "151", "156", "161", "177", "584",
                                        "581", "178", "273", "300", "302", "383", "114"};
constexpr const char* BalanceCodes[] = {"414", "417", "422", "423", "428", "432", "434", "436", "451", "452", "454",
                                        "456", "457", "482", "483", "484", "495", "555", "711", "712", "715", "720",
                                        "722", "723", "727", "735", "751", "752", "755", "762", "763", "775"};

// The accounts with a part of their own are picked out first; otherwise they would get a code from
// BalanceCodes. After that the thresholds are tested from the highest down, so each test needs
// only a lower bound.
const char* taxFormCode(int account)
{
    switch (account) {
    case SalesLedger: return "481";
    case VatReceivable: return "487";
    case Bank: return "551";
    case Equity: return "603";
    case PurchaseLedger: return "760";
    case VatPayable: return "767";
    default: break;
    }
    // There are fourteen expense accounts and fourteen codes, so each code is used once: place 238
    // takes index 2, "151".
    if (account >= FirstExpense)
        return ExpenseCodes[(account - FirstExpense) % std::size(ExpenseCodes)];
    if (account >= FirstPurchase)
        return "110";
    if (account >= FirstSales)
        return "101";
    return BalanceCodes[account % std::size(BalanceCodes)];
}

}  // namespace

void addTaxFormAccounts()
{
    sqlite3* h = Tietokanta->handle();
    exec(h, "BEGIN");
    sqlite3_stmt* add = prepare(h, "INSERT INTO \"Tilit\" (\"Tilinro\",\"Tilin_nimi\",\"Tilin_nimi_rtf\",\"Tyyppi\",\"Alv_koodi\","
                                   "\"Saldoreskontratili\",\"Tilinrolajittelu\",\"Alkusaldo_mk\",\"Vuosisaldo_mk\",\"Alkusaldo_euro\","
                                   "\"Vuosisaldo_euro\",\"Edellinen_vuosi_alkusaldo_mk\",\"Edellinen_vuosi_mk\","
                                   "\"Edellinen_vuosi_alkusaldo_euro\",\"Edellinen_vuosi_euro\",\"Laskennallinen_tili\") "
                                   "VALUES (?1,?2,?2,-1,0,0,?3,0,0,?4,?4,0,0,0,0,0)");
    // The updated rows have rowids divisible by 20, so rowid / 20 counts them through and the
    // remainder deals them out in turn. Rowid 40 gives 2, the third asset, 1121.
    QByteArray assetsTo = "CASE (rowid / 20) % 6", liabilitiesTo = "CASE (rowid / 20) % 7";
    int n = 0;
    for (const NamedAccount& a : TaxFormAccounts) {
        sqlite3_bind_text(add, 1, a.number, -1, SQLITE_STATIC);
        sqlite3_bind_text(add, 2, a.name, -1, SQLITE_STATIC);
        sqlite3_bind_double(add, 3, QByteArray(a.number).toDouble());
        sqlite3_bind_double(add, 4, double(a.openingCents) / 100);
        run(add);
        QByteArray& to = a.openingCents > 0 ? assetsTo : liabilitiesTo;
        // The seven other accounts stand at n = 6 to 12, hence n - 6 for remainders 0 to 6. Every
        // remainder needs its WHEN, since a CASE without a match gives null as the account number.
        to += " WHEN " + QByteArray::number(a.openingCents > 0 ? n : n - 6) + " THEN '" + a.number + "'";
        ++n;
    }
    sqlite3_finalize(add);
    const QByteArray firstExpense = accountNumber(FirstExpense).toUtf8(), bank = accountNumber(Bank).toUtf8();
    // Only the account changes, not the amount, so the vouchers still balance. The year balances
    // are out of date from here until the last UPDATE.
    exec(h, ("UPDATE \"Vienti\" SET \"Tilinro\"=" + assetsTo + " END WHERE rowid % 20 = 0 AND \"Tilinro\">='" + firstExpense
             + "' AND \"Saldoreskontratyyppi\" IS NULL")
                .constData());
    exec(h, ("UPDATE \"Vienti\" SET \"Tilinro\"=" + liabilitiesTo + " END WHERE rowid % 20 = 0 AND \"Tilinro\"='" + bank
             + "' AND \"Vientiselitys\" LIKE 'Kulut %'")
                .constData());
    // Covers the generated accounts only; the thirteen added above are named by the rules through
    // their numbers.
    sqlite3_stmt* code = prepare(h, "UPDATE \"Tilit\" SET \"Verolomakekoodi\"=?1 WHERE \"Tilinro\"=?2");
    for (int i = 0; i < AccountCount; ++i) {
        const QByteArray number = accountNumber(i).toUtf8();
        sqlite3_bind_text(code, 1, taxFormCode(i), -1, SQLITE_STATIC);
        sqlite3_bind_text(code, 2, number.constData(), -1, SQLITE_TRANSIENT);
        run(code);
    }
    sqlite3_finalize(code);
    // The bank ends the year with money in it: what the year took out above its opening balance
    // comes in twice at the opening, against the equity.
    sqlite3_stmt* lack = prepare(h, "SELECT max(0, -(\"Alkusaldo_euro\"+coalesce((SELECT sum(\"Vienti_euro\") FROM \"Vienti\" "
                                    "WHERE \"Tilinro\"=?1),0))) FROM \"Tilit\" WHERE \"Tilinro\"=?1");
    sqlite3_bind_text(lack, 1, bank.constData(), -1, SQLITE_TRANSIENT);
    // The shortfall is measured after entries have been moved off the bank. With an opening of 5
    // million and entries of -8 million it is 3 million; the raise of 6 million then leaves 3
    // million at the year's end. A bank already in funds gives 0, and the two updates below change
    // nothing.
    const double raise = sqlite3_step(lack) == SQLITE_ROW ? 2 * sqlite3_column_double(lack, 0) : 0;
    sqlite3_finalize(lack);
    // The same two-decimal text is added to the bank and taken from the equity, so both sides move
    // by exactly the same sum.
    const QByteArray cents = QByteArray::number(raise, 'f', 2);
    exec(h, ("UPDATE \"Tilit\" SET \"Alkusaldo_euro\"=round(\"Alkusaldo_euro\"+" + cents + ",2) WHERE \"Tilinro\"='" + bank + "'")
                .constData());
    exec(h, ("UPDATE \"Tilit\" SET \"Alkusaldo_euro\"=round(\"Alkusaldo_euro\"-" + cents + ",2) WHERE \"Tilinro\"='"
             + accountNumber(Equity).toUtf8() + "'")
                .constData());
    // Must come last, as it depends on both the moved entries and the raised openings. An account
    // without entries gets its opening balance, through coalesce.
    exec(h, "UPDATE \"Tilit\" SET \"Vuosisaldo_euro\"=round(\"Alkusaldo_euro\"+coalesce((SELECT sum(\"Vienti_euro\") FROM \"Vienti\" "
            "WHERE \"Vienti\".\"Tilinro\"=\"Tilit\".\"Tilinro\"),0),2)");
    exec(h, "COMMIT");
}

}  // namespace zelvo::bench
