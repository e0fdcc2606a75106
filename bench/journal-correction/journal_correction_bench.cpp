// A voucher-number change saved from the journal browser's edit panel on the generated company:
// 200 vouchers of ten entries each get a new number through the panel's save (the entry, the
// header, the account's year balances and the nine other entries, in one transaction; the
// re-query of the grid that follows is not measured), each beside raw SQLite making the same
// updates in one transaction on another voucher of the same shape, on the same file and
// connection. Prints the median time of a save and the ratio, with the commit's disk sync and
// without it (synchronous=OFF for both).

#include "bench_ui.h"
#include "company_generator.h"

#include "session/sovellustoiminto.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "journal/PaivakirjanSelaus.h"
#include "journal/paivakirjaasennus.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/tositeasennus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zelvo;

// Both rounds of measure go through the same vouchers, so each voucher is renumbered twice in a
// run.
constexpr int Saves = 200;
// addVoucher alternates plus and minus 10 euros, so this must stay even for a voucher to balance.
constexpr int EntriesPerVoucher = 10;
// The date typed in fillPanel, 010311, has to be the same day, so that a save changes the number
// and not the date.
constexpr double Day = 40603;  // 1.3.2011

void exec(sqlite3* h, const char* sql)
{
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
}

sqlite3_stmt* prepare(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
    return st;
}

// DONE and ROW both count as success. The reset makes the statement ready for new bindings and
// another run.
void step(sqlite3* h, sqlite3_stmt* st)
{
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(h));
    sqlite3_reset(st);
}

struct Voucher {
    qint64 key = 0;
    double number = 0;
    // Row keys in insertion order. The front one is the entry that both ways correct directly; the
    // rest follow it to the new number.
    std::vector<qint64> entries;
};

// Ten balanced entries on ten accounts, written raw.
Voucher addVoucher(sqlite3* h, double number)
{
    sqlite3_stmt* header = prepare(h, "INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\") "
                                      "VALUES ('M',?,?,'Jaksotus')");
    sqlite3_stmt* entry = prepare(h, "INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\","
                                     "\"Vienti_euro\",\"Vientiselitys\",\"Alv_koodi\",\"Alv_prosentti\",\"Tositteen_yksilöinti\","
                                     "\"Saldoreskontratyyppi\",\"Viennin_tyyppi\") VALUES ('M',?,?,?,0,?,'Jakso',0,0,?,0,0)");
    Voucher v;
    v.number = number;
    sqlite3_bind_double(header, 1, number);
    sqlite3_bind_double(header, 2, Day);
    step(h, header);
    // Read before the entries go in, because each of those inserts replaces the connection's last
    // rowid.
    v.key = sqlite3_last_insert_rowid(h);
    for (int i = 0; i < EntriesPerVoucher; ++i) {
        const QByteArray account = bench::accountNumber(200 + i).toUtf8();
        sqlite3_bind_double(entry, 1, number);
        sqlite3_bind_double(entry, 2, Day);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, as account lives for one
        // pass of the loop.
        sqlite3_bind_text(entry, 3, account.constData(), -1, SQLITE_TRANSIENT);
        // Entries 0, 2, 4 and so on get +10 and the others -10, five of each, so the voucher sums
        // to zero. The first entry is therefore +10, the amount both corrections write back.
        sqlite3_bind_double(entry, 4, i % 2 == 0 ? 10.0 : -10.0);
        sqlite3_bind_int64(entry, 5, v.key);
        step(h, entry);
        v.entries.push_back(sqlite3_last_insert_rowid(h));
    }
    sqlite3_finalize(header);
    sqlite3_finalize(entry);
    return v;
}

// The updates of the save, raw: the entry, the header, the account's balances and the other
// entries of the voucher.
class RawCorrection {
public:
    // The statements are prepared once, before the timing starts, so save pays for binding and
    // stepping but not for parsing SQL.
    explicit RawCorrection(sqlite3* h) : h_(h)
    {
        entry_ = prepare(h, "UPDATE \"Vienti\" SET \"Vientiselitys_rtf\"='Jakso',\"Vientiselitys\"='Jakso',\"Tilinro\"=?,"
                            "\"Vienti_mk\"=0,\"Vienti_euro\"=10,\"Alv_koodi\"=0,\"Alv_prosentti\"=0,\"Tositenumero\"=?,"
                            "\"Muutospvm\"=40617.5 WHERE \"Yksilöinti\"=?");
        header_ = prepare(h, "UPDATE \"Tosite\" SET \"Tositenumero\"=?,\"Muutospvm\"=40617.5 WHERE \"Yksilöinti\"=?");
        // The entry keeps its account and amount, so the balance moves by 0. The row is still
        // rounded and written, which keeps the cost of this update in the baseline.
        balance_ = prepare(h, "UPDATE \"Tilit\" SET \"Vuosisaldo_mk\"=round(\"Vuosisaldo_mk\"+0,2),"
                              "\"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+0,2),\"Muutospvm\"=40617.5 WHERE \"Tilinro\"=?");
        // The second parameter leaves out the entry that entry_ has already updated, so nine of
        // the ten keys come back.
        others_ = prepare(h, "SELECT \"Yksilöinti\" FROM \"Vienti\" WHERE \"Tositteen_yksilöinti\"=? AND \"Yksilöinti\"<>?");
        other_ = prepare(h, "UPDATE \"Vienti\" SET \"Tositenumero\"=?,\"Pvm\"=?,\"Muutospvm\"=40617.5 WHERE \"Yksilöinti\"=?");
    }
    // The statements have to be finalized before the connection closes. One that failed to prepare
    // is null, and finalizing null does nothing.
    ~RawCorrection()
    {
        for (sqlite3_stmt* st : {entry_, header_, balance_, others_, other_})
            sqlite3_finalize(st);
    }
    void save(const Voucher& v, double number)
    {
        // addVoucher puts the first entry on account 200, so the entry and the balance update both
        // use that account.
        const QByteArray account = bench::accountNumber(200).toUtf8();
        exec(h_, "BEGIN");
        sqlite3_bind_text(entry_, 1, account.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(entry_, 2, number);
        sqlite3_bind_int64(entry_, 3, v.entries.front());
        step(h_, entry_);
        sqlite3_bind_double(header_, 1, number);
        sqlite3_bind_int64(header_, 2, v.key);
        step(h_, header_);
        sqlite3_bind_text(balance_, 1, account.constData(), -1, SQLITE_TRANSIENT);
        step(h_, balance_);
        sqlite3_bind_int64(others_, 1, v.key);
        sqlite3_bind_int64(others_, 2, v.entries.front());
        // The keys are collected before the updates, so that no cursor is walking Vienti while
        // other_ changes its rows.
        std::vector<qint64> keys;
        while (sqlite3_step(others_) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int64(others_, 0));
        // The loop above steps the query directly and not through step(), so the reset needed
        // before the next save is done here.
        sqlite3_reset(others_);
        for (const qint64 key : keys) {
            sqlite3_bind_double(other_, 1, number);
            sqlite3_bind_double(other_, 2, Day);
            sqlite3_bind_int64(other_, 3, key);
            step(h_, other_);
        }
        // One commit covers twelve updates: the entry, the header, the balance and nine other
        // entries.
        exec(h_, "COMMIT");
    }

private:
    sqlite3* h_;
    sqlite3_stmt* entry_ = nullptr;
    sqlite3_stmt* header_ = nullptr;
    sqlite3_stmt* balance_ = nullptr;
    sqlite3_stmt* others_ = nullptr;
    sqlite3_stmt* other_ = nullptr;
};

// The voucher's first entry in the panel as the browser shows it, with a new voucher number.
void fillPanel(PäiväkirjanSelaus& f, const Voucher& v, double number)
{
    // Both flags stay at -1 while the fields are filled and return to 0 at the end, before the
    // caller starts the save.
    f.RuudunTäyttö = -1;
    f.KenttääKäsitellään = -1;
    f.VienninYksilöinti = v.entries.front();
    f.KohdistettavaVienti = 0;
    // The 'f' format writes all the digits. The default format keeps six significant digits and
    // would turn 1000001 of the second round into 1e+06.
    f.Syöttökenttä(0).setText(QString::number(number, 'f', 0));
    f.Syöttökenttä(1).setText(QStringLiteral("010311"));
    // The account here and the amount 10 below match the stored first entry, the same values
    // RawCorrection writes.
    f.Syöttökenttä(2).setText(bench::accountNumber(200));
    f.Syöttökenttä(3).setText(QStringLiteral("0"));
    f.Syöttökenttä(14).setText(QStringLiteral("10"));
    f.Syöttökenttä(4).setText(QStringLiteral("Jakso"));
    f.Syöttökenttä(6).setText(QStringLiteral("Jaksotus"));
    f.Syöttökenttä(12).setText(QString());
    f.control(QStringLiteral("SaldoreskontratyyppiCombo"))->setListIndex(0);
    f.RuudunTäyttö = 0;
    f.KenttääKäsitellään = 0;
}

// Sorts its own copy. With 200 values it returns index 100, the upper of the two middle ones; the
// list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    services.expectedBoxes << QStringLiteral("Tosite ");
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company))
        return 1;
    sqlite3* h = Tietokanta->handle();
    std::vector<Voucher> engineVouchers;
    std::vector<Voucher> rawVouchers;
    // One transaction for all 400 vouchers, 4400 rows, spares a commit for every insert.
    exec(h, "BEGIN");
    for (int i = 0; i < Saves; ++i) {
        // The engine's vouchers get even numbers and the raw ones odd, from 500000 and 500001 to
        // 500398 and 500399, so none repeats. Adding them in turn spreads both kinds alike over
        // the file.
        engineVouchers.push_back(addVoucher(h, 500000 + 2 * i));
        rawVouchers.push_back(addVoucher(h, 500001 + 2 * i));
    }
    exec(h, "COMMIT");
    // The engine keeps what it read last; an empty write through it tells it the file changed.
    Tietokanta->execute(QStringLiteral("Update Parametrit set ParIndeksi=ParIndeksi where ParIndeksi<0"));

    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TositteetAsenna();
    PäiväkirjaAsenna();
    PäiväkirjanSelaus& f = ui::forms().instance<PäiväkirjanSelaus>();
    f.Load();
    RawCorrection raw(h);
    std::printf("%d entries, %d number changes of %d-entry vouchers each way\n", company->entries, Saves, EntriesPerVoucher);
    // Each round needs number ranges of its own: 700000 gives the engine 700000-700199 and raw
    // SQLite 800000-800199, and 1000000 gives 1000000-1000199 and 1100000-1100199. None of them
    // meets another or the first numbers.
    const auto measure = [&](const char* title, double firstNumber) {
        std::vector<double> engineTimes;
        std::vector<double> rawTimes;
        for (int i = 0; i < Saves; ++i) {
            // Done before the timer starts, so the time covers the save and not the typing.
            fillPanel(f, engineVouchers[size_t(i)], firstNumber + i);
            QElapsedTimer timer;
            timer.start();
            if (!f.KorjausTalleta())
                std::fprintf(stderr, "voucher %d was not saved\n", i);
            engineTimes.push_back(timer.nsecsElapsed() / 1e9);

            timer.restart();
            raw.save(rawVouchers[size_t(i)], firstNumber + 100000 + i);
            rawTimes.push_back(timer.nsecsElapsed() / 1e9);
            // The raw save went past the engine, so the empty write is repeated before the next
            // panel save. Both times are already taken, so it counts in neither.
            Tietokanta->execute(QStringLiteral("Update Parametrit set ParIndeksi=ParIndeksi where ParIndeksi<0"));
        }
        // The times are in seconds and are printed in milliseconds; a ratio above 1 means the
        // panel's save is the slower one.
        const double engine = median(engineTimes);
        const double baseline = median(rawTimes);
        std::printf("%s corrected entry save %.3f ms, raw SQLite %.3f ms, ratio %.2f\n", title, engine * 1e3, baseline * 1e3,
                    engine / baseline);
    };
    measure("with the disk sync:   ", 700000);
    // The setting belongs to the connection, which both ways share, so it holds for both. It is
    // not turned back, so the round with the sync has to run first.
    exec(h, "PRAGMA synchronous=OFF");
    measure("without the disk sync:", 1000000);
    return 0;
}
