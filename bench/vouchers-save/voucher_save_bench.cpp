// The voucher save on the generated company of a million entries: 1,000 vouchers of four rows
// (bank, expense, and a sale on a net sales account whose VAT row the row check makes) saved
// through the voucher save, each beside plain SQLite making the same writes (the header, four
// entries, four year balances, the counters) in one transaction of its own, on a plain copy of the
// same rows with its own connection and indexes. Prints the median time of a save and the ratio,
// with the commit's disk sync and without it (synchronous=OFF for both).

#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"
#include "vouchers/vientirivitarkastus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zelvo;

constexpr int Saves = 1000;
const QString BankAccount = QStringLiteral("1918");
const QString ExpenseAccount = QStringLiteral("5012");
const QString NetSalesAccount = QStringLiteral("3006");
const QString VatAccount = QStringLiteral("2955");

void exec(sqlite3* h, const char* sql)
{
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
}

// The raw writes of one voucher, with statements prepared once.
class RawSave {
public:
    explicit RawSave(sqlite3* h) : h_(h)
    {
        header_ = prepare("INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\",\"Tositeselitys_rtf\","
                          "\"Tositekuva\",\"Aika_sek\",\"Luontipvm\",\"Yksilöinti\") "
                          "VALUES ('M',?,40617,'','','',1,40617.5,(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Tosite\"))");
        entry_ = prepare("INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\",\"Vienti_euro\","
                         "\"Vientiselitys\",\"Vientiselitys_rtf\",\"Kustannuspaikka\",\"Laskentakohde\",\"Projekti\",\"Työkohde\","
                         "\"Työlaji\",\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Saldoreskontra_asnro\",\"Täsmäytetty\","
                         "\"Tarkastettava\",\"Määrä\",\"Saldoreskontratos_yksilöinti\",\"Alv_prosentti\",\"Alv_koodi\","
                         "\"Tositteen_yksilöinti\",\"Viennin_tyyppi\",\"Luontipvm\",\"Yksilöinti\") "
                         "VALUES ('M',?,40617,?,?,?,'','','','','','','',0,0,'',0,0,0,0,24,?,?,0,40617.5,"
                         "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Vienti\"))");
        balance_ = prepare("UPDATE \"Tilit\" SET \"Vuosisaldo_mk\"=round(\"Vuosisaldo_mk\"+?,2),"
                           "\"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+?,2),\"Muutospvm\"=40617.5 WHERE \"Tilinro\"=?");
        counters_ = prepare("UPDATE \"Parametrit\" SET \"Viimeinen_tositenro\"=?,\"Viimeinen_kirjauspvm\"=40617,"
                            "\"Muutospvm\"=40617.5");
    }
    ~RawSave()
    {
        for (sqlite3_stmt* st : {header_, entry_, balance_, counters_})
            sqlite3_finalize(st);
    }
    void save(const Tositetila& voucher, double number)
    {
        exec(h_, "BEGIN");
        sqlite3_bind_double(header_, 1, number);
        step(header_);
        const sqlite3_int64 key = sqlite3_last_insert_rowid(h_);
        for (const Vientirivi& row : voucher.rivit) {
            const QByteArray account = row.tilinro.toUtf8();
            sqlite3_bind_double(entry_, 1, number);
            sqlite3_bind_text(entry_, 2, account.constData(), int(account.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(entry_, 3, row.mk.toDouble());
            sqlite3_bind_double(entry_, 4, row.euro.toDouble());
            sqlite3_bind_int(entry_, 5, row.alvKoodi);
            sqlite3_bind_int64(entry_, 6, key);
            step(entry_);
            sqlite3_bind_double(balance_, 1, row.mk.toDouble());
            sqlite3_bind_double(balance_, 2, row.euro.toDouble());
            sqlite3_bind_text(balance_, 3, account.constData(), int(account.size()), SQLITE_TRANSIENT);
            step(balance_);
        }
        sqlite3_bind_double(counters_, 1, number);
        step(counters_);
        exec(h_, "COMMIT");
    }

private:
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h_));
        return st;
    }
    void step(sqlite3_stmt* st)
    {
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(h_));
        sqlite3_reset(st);
    }
    sqlite3* h_;
    sqlite3_stmt* header_ = nullptr;
    sqlite3_stmt* entry_ = nullptr;
    sqlite3_stmt* balance_ = nullptr;
    sqlite3_stmt* counters_ = nullptr;
};

// The voucher's rows through the row check, left in the state unsaved.
void enterVoucher(Tositetila& voucher, int i)
{
    Vientiyhteys noSave;
    const Currency bank = Currency::fromInteger(100 + i % 50);
    const Currency expense = Currency::fromInteger(24 + i % 7);
    const auto enter = [&](const QString& account, Currency euro) {
        Vientisyöttö row;
        row.tilinro = account;
        row.euro = euro.toText();
        row.mk = EurotMarkoiksi(euro, 5.94573).toText();
        row.alvProsentti = QStringLiteral("24");
        row.alvValinta = 0;
        VientiriviTalleta(voucher, row, Vientitoiminta::Pohjarivi, noSave);
    };
    enter(BankAccount, bank);
    enter(ExpenseAccount, expense);
    enter(NetSalesAccount, -(bank + expense));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A voucher of the date, its rows entered and not saved.
Tositetila newVoucher(int i)
{
    Tositetila voucher;
    UusiTositeTila(voucher, false);
    voucher.tositelaji = QStringLiteral("M");
    voucher.pvm = QStringLiteral("150311");
    enterVoucher(voucher, i);
    if (voucher.rivit.size() != 4)
        std::fprintf(stderr, "voucher %d has %d rows\n", i, int(voucher.rivit.size()));
    return voucher;
}

struct Medians {
    double engine = 0;
    double raw = 0;
};

// Saves `Saves` vouchers each way, in turn, and gives the median seconds of a save.
Medians measure(RawSave& raw, int& number)
{
    std::vector<double> engineTimes;
    std::vector<double> rawTimes;
    Tallennusyhteys noWindow;
    noWindow.uusiTosite = [](Tositetila&) {};
    for (int i = 0; i < Saves; ++i) {
        Tositetila voucher = newVoucher(i);
        QElapsedTimer timer;
        timer.start();
        if (!TallennaTosite(voucher, noWindow))
            std::fprintf(stderr, "voucher %d was not saved\n", i);
        engineTimes.push_back(timer.nsecsElapsed() / 1e9);

        const Tositetila same = newVoucher(i);
        timer.restart();
        raw.save(same, double(++number));
        rawTimes.push_back(timer.nsecsElapsed() / 1e9);
    }
    return {median(engineTimes), median(rawTimes)};
}

void report(const char* title, double engine, double raw)
{
    std::printf("%s voucher save %.3f ms, plain SQLite %.3f ms, ratio %.2f\n", title, engine * 1e3, raw * 1e3, engine / raw);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company))
        return 1;
    sqlite3* h = Tietokanta->handle();
    const QByteArray setup = QStringLiteral("UPDATE \"Tilit\" SET \"Alv_koodi\"=21,\"Alv_prosentit\"='24',\"Alv_autom_vastatilit\"='%1' "
                                            "WHERE \"Tilinro\"='%2'").arg(VatAccount, NetSalesAccount).toUtf8();
    exec(h, setup.constData());
    const bench::PlainCopy plain(*company);
    if (!plain)
        return 1;
    RawSave raw(plain.handle());
    int number = 100000;
    std::printf("%d entries, %d saves of 4-row vouchers each way\n", company->entries, Saves);
    const Medians synced = measure(raw, number);
    report("with the disk sync:   ", synced.engine, synced.raw);
    exec(h, "PRAGMA synchronous=OFF");
    exec(plain.handle(), "PRAGMA synchronous=OFF");
    const Medians unsynced = measure(raw, number);
    report("without the disk sync:", unsynced.engine, unsynced.raw);
    return 0;
}
