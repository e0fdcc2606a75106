// Times the posting of VAT settlements of 10,000 rows in all over the generated company (ten
// vouchers of the 1,000 rows a settlement holds): each voucher, its entries, the accounts' year
// balances, the voucher counter and the stamping of the month's entries in one transaction, beside
// raw SQLite making the same writes in one transaction each with its statements prepared, on the
// same file and connection. Prints the best of a few runs of each and their ratio.

#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "tax/alvlaskenta.h"
#include "tax/alvtosite.h"

#include <QApplication>

#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

using namespace zelvo;
using bench::bestOf;

constexpr int Rows = 10'000;
// Whole-number division: at 1,000 rows a settlement this gives 10, and a limit that does not
// divide 10,000 would leave fewer rows posted than Rows says.
constexpr int Vouchers = Rows / int(AlvTilitysrivit::RivejäEnintään);

// A failing statement is printed with SQLite's message and the run goes on; the caller gets no
// result back.
void exec(sqlite3* h, const char* sql)
{
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
}

// The caller owns the statement and must finalize it. When the SQL does not compile the pointer
// stays null, which sqlite3_finalize accepts.
sqlite3_stmt* prepare(sqlite3* h, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &statement, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
    return statement;
}

// Meant for statements that return no rows: a result row would be reported like an error. The
// reset readies the statement for its next row but keeps the old bindings, so callers bind each
// parameter again.
void step(sqlite3* h, sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(h));
    sqlite3_reset(statement);
}

// Pairs of rows over the chart's accounts, each pair balancing, as the sections make them.
AlvTilitysrivit settlementRows()
{
    AlvTilitysrivit rows;
    // Each pass adds two rows, so half the limit fills the settlement exactly.
    for (int i = 0; i < int(AlvTilitysrivit::RivejäEnintään) / 2; ++i) {
        // Amounts spread over 1 to 100,000, times 100 units, and are never zero: i = 0 gives 100
        // units, i = 1 gives 792,000, and i = 13 wraps (102,947 becomes 2,947) to 294,800.
        const Currency amount = Currency::fromUnits(int64_t(1 + (i * 7919) % 100'000) * 100);
        const QString account = bench::accountNumber(i % bench::AccountCount);
        rows.lisää({account, QString(), amount, QStringLiteral("Alv bruttomyynneistä"), 83, 24});
        // The counter row goes to the next account of the chart, the last one wrapping to the
        // first, so a pair nets to zero while touching two accounts.
        rows.lisää({bench::accountNumber((i + 1) % bench::AccountCount), QString(), -amount, QStringLiteral("Alv bruttomyynnistä"), 82, 24});
    }
    return rows;
}

// The same writes as the posting, raw.
void rawPosting(sqlite3* h, const AlvTilitysrivit& rows, int run)
{
    // One transaction a voucher, as this function is called once for each; without it every insert
    // below would commit on its own.
    exec(h, "BEGIN");
    sqlite3_stmt* header = prepare(h, "INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\",\"Tositeselitys_rtf\","
                                      "\"Luontipvm\",\"Yksilöinti\") VALUES ('',1,40633,'Alv-automaattikirjaus','Alv-automaattikirjaus',"
                                      "40633.5,(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Tosite\"))");
    step(h, header);
    // Taken before the entries go in, as each of those inserts replaces the connection's last
    // rowid.
    const sqlite3_int64 voucher = sqlite3_last_insert_rowid(h);
    // The new entries carry the run number in Alv_käsitelty from the start: their codes 82 and 83
    // are not in the list the stamping below looks for.
    sqlite3_stmt* entry = prepare(
        h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Viennin_tyyppi\",\"Pvm\",\"Tilinro\",\"Vienti_mk\",\"Vienti_euro\","
           "\"Vientiselitys\",\"Vientiselitys_rtf\",\"Kustannuspaikka\",\"Laskentakohde\",\"Määrä\",\"Saldoreskontra_asnro\","
           "\"Saldoreskontratila\",\"Täsmäytetty\",\"Tarkastettava\",\"Kirjausvaluutta\",\"Alv_koodi\",\"Alv_prosentti\",\"Alv_käsitelty\","
           "\"Tositteen_yksilöinti\",\"Luontipvm\",\"Yksilöinti\") VALUES ('',1,0,40633,?,?,?,?,?,'','',0,'0',0,0,0,0,?,24,?,?,40633.5,"
           "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Vienti\"))");
    // An account comes up as the second row of one pair and the first of the next, so the sums are
    // gathered here and its balance is updated once a voucher.
    std::map<QString, std::pair<double, double>> balances;
    for (const AlvTilitysrivi& row : rows.rivit()) {
        const QByteArray account = row.tilinro.toUtf8(), text = row.teksti.toUtf8();
        // Markkas at the fixed rate of 5.94573 to the euro: 100 euros are 594.573. The entry keeps
        // the unrounded product; rounding to two decimals happens in the balance update.
        const double euro = row.summa.toDouble(), mk = euro * 5.94573;
        // The byte arrays last only for this pass of the loop, so SQLITE_TRANSIENT has SQLite take
        // its own copy.
        sqlite3_bind_text(entry, 1, account.constData(), int(account.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(entry, 2, mk);
        sqlite3_bind_double(entry, 3, euro);
        sqlite3_bind_text(entry, 4, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(entry, 5, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(entry, 6, row.alvKoodi);
        sqlite3_bind_int(entry, 7, run);
        sqlite3_bind_int64(entry, 8, voucher);
        step(h, entry);
        balances[row.tilinro].first += mk;
        balances[row.tilinro].second += euro;
    }
    sqlite3_stmt* balance = prepare(h, "UPDATE \"Tilit\" SET \"Vuosisaldo_mk\"=round(\"Vuosisaldo_mk\"+?,2),"
                                       "\"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+?,2),\"Muutospvm\"=40633.5 WHERE \"Tilinro\"=?");
    // An account number not found in Tilit updates nothing and still steps to SQLITE_DONE, so it
    // would pass without a message.
    for (const auto& [account, sums] : balances) {
        const QByteArray number = account.toUtf8();
        sqlite3_bind_double(balance, 1, sums.first);
        sqlite3_bind_double(balance, 2, sums.second);
        sqlite3_bind_text(balance, 3, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        step(h, balance);
    }
    exec(h, "UPDATE \"Parametrit\" SET \"Viimeinen_tositenro\"=1,\"Muutospvm\"=40633.5");
    // Day 40603 is 1 March 2011 and 40634 is 1 April. The open upper end also takes in dates with
    // a time of day on 31 March, such as 40633.5.
    sqlite3_stmt* stamp = prepare(h, "UPDATE \"Vienti\" SET \"Alv_käsitelty\"=? WHERE \"Viennin_tyyppi\"=0 AND \"Alv_koodi\" IN "
                                     "(10,11,20,21,30,31,32,43,44,50,60) AND \"Pvm\">=40603 AND \"Pvm\"<40634");
    sqlite3_bind_int(stamp, 1, run);
    step(h, stamp);
    for (sqlite3_stmt* statement : {header, entry, balance, stamp})
        sqlite3_finalize(statement);
    exec(h, "COMMIT");
}

// Answers Yes to the posting's question.
class Posting : public bench::Unattended {
public:
    ui::MessageResult showMessage(const ui::MessageRequest& request) override
    {
        // Only Yes/No questions are agreed to; other boxes are left to the unattended handling of
        // the base class.
        return request.buttons == ui::MessageButtons::YesNo ? ui::MessageResult::Yes : Unattended::showMessage(request);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the company, so it is destroyed after it and the registered pointer stays
    // valid while the company closes.
    Posting ui;
    ui::setUiServices(&ui);
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    if (!company->db)
        return 1;
    bench::setVatRatesByDate(*company);
    if (!bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    sqlite3* raw = Tietokanta->handle();
    // With all entries of type 0, the stamping's type condition excludes none of them, and the
    // code and date alone decide which are stamped.
    exec(raw, "UPDATE Vienti SET Viennin_tyyppi = 0");

    const AlvTilitysrivit rows = settlementRows();
    // Holds a pointer to rows, which must outlive it. The period is the same March 2011 that the
    // raw side has written into its SQL as day numbers.
    Alvkirjaus posting{&rows, false, false, alv::kausi(QStringLiteral("201103")), QStringLiteral("Maaliskuu 2011"), AlvLaskenta::Koodilista};
    bool ok = true;
    const double ours = bestOf(
        [&] {
            bool posted = true;
            // The call stands before the && so that a failed voucher does not stop the later ones,
            // while the failure is still remembered.
            for (int i = 0; i < Vouchers; ++i)
                posted = AlvAutomaattikirjausTee(posting) && posted;
            return posted;
        },
        ok);
    // Raised before each raw voucher, so the stamps are 10,001, 10,002 and so on, and no two raw
    // vouchers write the same one.
    int run = 10'000;
    const double baseline = bestOf([&] {
        for (int i = 0; i < Vouchers; ++i)
            rawPosting(raw, rows, ++run);
    });
    std::printf("entries: %d\n", company->entries);
    std::printf("VAT settlements of %d rows (%d vouchers): %.4f s, raw SQLite making the same writes: %.4f s, ratio %.2f\n", Rows,
                Vouchers, ours, baseline, ours / baseline);
    return ok ? 0 : 1;
}
