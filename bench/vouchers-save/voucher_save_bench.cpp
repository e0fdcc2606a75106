// The voucher save on the generated company of a million entries: 1,000 vouchers of four rows
// (bank, expense, and a sale on a net sales account whose VAT row the row check makes) saved
// through the voucher save, each beside plain SQLite making the same writes (the header, four
// entries, four year balances, the counters) in one transaction of its own, on a plain copy of the
// same rows with its own connection and indexes. Prints the median time of a save and the ratio,
// with the commit's disk sync and without it (synchronous=OFF for both); and, without the sync,
// beside a plain copy that keeps the company file's own indexes and autonumber, whose inserts then
// keep up every index the engine's keep: the part of the ratio that is the file's indexes.

#include "bench_sqlite.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "plain_voucher_save.h"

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
Medians measure(bench::PlainVoucherSave& raw, int& number)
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
        raw.save(same.rivit, double(++number));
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
    bench::exec(h, setup.constData());
    int number = 100000;
    std::printf("%d entries, %d saves of 4-row vouchers each way\n", company->entries, Saves);
    {
        const bench::PlainCopy plain(*company);
        if (!plain)
            return 1;
        bench::PlainVoucherSave raw(plain.handle());
        const Medians synced = measure(raw, number);
        report("with the disk sync:   ", synced.engine, synced.raw);
        bench::exec(h, "PRAGMA synchronous=OFF");
        bench::exec(plain.handle(), "PRAGMA synchronous=OFF");
        const Medians unsynced = measure(raw, number);
        report("without the disk sync:", unsynced.engine, unsynced.raw);
    }
    // The same file name: made again once the first copy is closed.
    const bench::PlainCopy fileIndexes(*company, {.indexesLikeTheFile = true});
    if (!fileIndexes)
        return 1;
    bench::PlainVoucherSave raw(fileIndexes.handle());
    bench::exec(fileIndexes.handle(), "PRAGMA synchronous=OFF");
    const Medians same = measure(raw, number);
    report("without the sync, plain keeping the file's indexes:", same.engine, same.raw);
    return 0;
}
