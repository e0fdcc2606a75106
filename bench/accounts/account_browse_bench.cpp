// The account window stepping with F4 through 200 accounts of the generated company of a million
// entries, with the balance fields shown (each step sums the account's entries), timed beside
// plain SQLite summing the same accounts' entries on the same connection. Prints the time per
// account and the ratio of the window to the plain sums, each the best of three rounds.

#include "bench_ui.h"
#include "company_generator.h"

#include "accounts/TiliForm.h"
#include "accounts/tiliasennus.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Steps = 200;
constexpr int Rounds = 3;

// Seconds for the window to step from the first account through `Steps` accounts; the numbers
// shown go into `accounts`.
double windowRound(zelvo::TiliForm& window, QStringList& accounts)
{
    window.TietoKenttä(0).setText(zelvo::bench::accountNumber(0));
    window.TiliRuutuTilinhaku();
    accounts.clear();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Steps; ++i) {
        int16_t key = 115;  // F4
        int16_t shift = 0;
        static_cast<zelvo::ui::Form&>(window).onKeyDown(window.TietoKenttä(0), key, shift);
        accounts << window.TietoKenttä(0).Text();
    }
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for plain SQLite to sum the entries of the accounts, one statement per account.
double plainRound(sqlite3* h, const QStringList& accounts)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT sum(\"Vienti_mk\"), sum(\"Vienti_euro\"), count(*) FROM \"Vienti\" WHERE \"Tilinro\" = ?", -1,
                       &st, nullptr);
    QElapsedTimer timer;
    timer.start();
    double total = 0;
    for (const QString& account : accounts) {
        const QByteArray key = account.toUtf8();
        sqlite3_bind_text(st, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            total += sqlite3_column_double(st, 1) + double(sqlite3_column_int64(st, 2));
        sqlite3_reset(st);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    sqlite3_finalize(st);
    if (total == 0)
        std::fprintf(stderr, "the plain sums found no entries\n");
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    bench::Unattended services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company))
        return 1;
    Tietokanta->execute(QStringLiteral("Update Parametrit set Parametrimemo="
                                       "'{Tilien_ylläpito=[Näytä_tilin_saldo=\"-1\"][Tilin_saldo_voidaan_muuttaa=\"-1\"]}'"));
    TaulupaikanTietue(ParametritNro)->moveFirst();
    EuroKäytössä = -1;
    LomakeKehysAsenna();
    TilitAsenna();
    TiliForm& window = TiliIkkuna();
    window.FormAloitus();

    QStringList accounts;
    double windowBest = 1e9;
    double plainBest = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        windowBest = std::min(windowBest, windowRound(window, accounts));
        plainBest = std::min(plainBest, plainRound(Tietokanta->handle(), accounts));
    }
    const int reached = int(accounts.size());
    std::printf("entries %d, accounts stepped %d (last %s), boxes %d\n", company->entries, reached,
                qPrintable(accounts.value(reached - 1)), services.boxes);
    std::printf("window F4: %.3f ms an account; plain SQLite sums: %.3f ms an account; ratio %.2f\n",
                windowBest * 1000 / Steps, plainBest * 1000 / Steps, windowBest / plainBest);
    TietokantaObjektiSulje();
    return 0;
}
