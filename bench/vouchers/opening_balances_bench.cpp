// The opening balances window reading its grid (the chart with each account's entry sums) on the
// generated company of a million entries, timed beside plain SQLite computing the same sums in one
// group-by on the same connection. Prints both times and their ratio, each the best of three rounds.

#include "company_generator.h"

#include "database/avaus.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/QtUiServices.h"
#include "vouchers/AlkusaldojenSyotto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Rounds = 3;

// Seconds for the window to read the chart and the entry sums into its grid.
double windowRound(zelvo::AlkusaldojenSyöttö& window)
{
    QElapsedTimer timer;
    timer.start();
    window.SqlKyselyTee();
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for plain SQLite to sum every account's entries of the year in one statement.
double plainRound(sqlite3* h, int& accounts)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT \"Tilinro\", sum(\"Vienti_mk\"), sum(\"Vienti_euro\") FROM \"Vienti\" "
                       "WHERE \"Viennin_tyyppi\" = 0 AND \"Tositenumero\" > 0 GROUP BY \"Tilinro\"",
                       -1, &st, nullptr);
    QElapsedTimer timer;
    timer.start();
    accounts = 0;
    double total = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        total += sqlite3_column_double(st, 2);
        ++accounts;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    sqlite3_finalize(st);
    if (accounts == 0)
        std::fprintf(stderr, "the plain sums found no entries (%f)\n", total);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    ui::QtUiServices services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company))
        return 1;
    // The generated entries leave their type empty: they become the year's own entries.
    sqlite3_exec(Tietokanta->handle(), "UPDATE \"Vienti\" SET \"Viennin_tyyppi\" = 0", nullptr, nullptr, nullptr);
    LomakeKehysAsenna();
    AlkusaldojenSyöttö& window = ui::forms().instance<AlkusaldojenSyöttö>();
    window.Load();

    int accounts = 0;
    double windowBest = 1e9;
    double plainBest = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        windowBest = std::min(windowBest, windowRound(window));
        plainBest = std::min(plainBest, plainRound(Tietokanta->handle(), accounts));
    }
    std::printf("entries %d, rows %d, accounts with entries %d\n", company->entries, int(window.Alkusaldot.size()), accounts);
    std::printf("opening balances grid: %.1f ms; plain SQLite group-by: %.1f ms; ratio %.2f\n", windowBest * 1000,
                plainBest * 1000, windowBest / plainBest);
    window.Unload();
    TietokantaObjektiSulje();
    return 0;
}
