// The voucher entry window on generated companies of 10,000 and 1,000,000 entries: the time of
// Ok on a voucher's balancing row until the window stands on the next empty voucher (the row
// check, the save, the journal list refreshed and placed on the saved voucher), as the median of
// 30 vouchers; and the journal list's first screen beside raw SQLite stepping the same join to 40
// rows. Prints both sizes and the ratios.

#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"

#include "session/sovellustoiminto.h"
#include "database/avaus.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/paivakirjalista.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace zelvo;
using bench::bestOf;

constexpr int Vouchers = 30;
constexpr int Warmup = 3;

struct Measured {
    bool ok = false;
    double okMedianMs = 0;
    double listSeconds = 0;
    double rawListSeconds = 0;
};

// A row of whole euros, typed with its marks as the user types both.
void typeRow(KirjausForm& window, const QString& account, int euros)
{
    const auto text = [](double amount) { return QString::number(amount, 'f', 2).replace(u'.', u','); };
    window.TietoKenttä(2).setText(account);
    window.TietoKenttä(3).setText(text(std::round(euros * 594.573) / 100));
    window.TietoKenttä(14).setText(text(euros));
    static_cast<QAbstractButton*>(window.control(QStringLiteral("Ok"))->widget())->click();
}

// The first 40 rows of the list's join, stepped in raw SQLite.
bool rawFirstScreen(sqlite3* h)
{
    static const char* sql =
        "SELECT \"Tositenumero\",\"Pvm\",\"Vienti\".\"Tilinro\",\"Tilin_nimi\",\"Vienti_euro\",\"Vientiselitys\","
        "\"Saldoreskontra_asnro\",\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Alv_prosentti\","
        "\"Vienti\".\"Alv_koodi\",\"Tositteen_yksilöinti\",\"Vienti\".\"Yksilöinti\" FROM \"Vienti\" LEFT JOIN \"Tilit\" "
        "ON \"Vienti\".\"Tilinro\"=\"Tilit\".\"Tilinro\" WHERE \"Tositenumero\">0 "
        "ORDER BY \"Tositenumero\",\"Vienti\".\"Yksilöinti\"";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int rows = 0;
    while (rows < 40 && sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            sqlite3_column_value(statement, c);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows == 40;
}

Measured measure(int entries)
{
    Measured m;
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db || !bench::openAsProgram(*company))
        return m;
    Tietokanta->execute(QStringLiteral("Update Parametrit set Viimeinen_kirjauspvm=#3/31/2011#"));
    if (!IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")))
        return m;
    KirjausForm& window = ui::forms().instance<KirjausForm>();
    const QString bank = bench::accountNumber(54);
    const QString equity = bench::accountNumber(100);
    std::vector<double> times;
    for (int v = 0; v < Warmup + Vouchers; ++v) {
        const QString number = window.TietoKenttä(0).Text();
        typeRow(window, bank, 10 + v);
        QElapsedTimer timer;
        timer.start();
        typeRow(window, equity, -(10 + v));
        const double ms = timer.nsecsElapsed() / 1e6;
        if (window.TietoKenttä(0).Text() == number || !window.Tila.rivit.isEmpty()) {
            std::fprintf(stderr, "voucher %s was not saved\n", qPrintable(number));
            return m;
        }
        if (v >= Warmup)
            times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    m.okMedianMs = times[times.size() / 2];

    const Kirjauskytkimet switches = Kirjauskytkimet::Lue();
    Päiväkirjalista list;
    bool listOk = true;
    m.listSeconds = bestOf([&] { return list.haeAlusta(switches); }, listOk, 5);
    m.rawListSeconds = bestOf([&] { return rawFirstScreen(Tietokanta->handle()); }, listOk, 5);
    m.ok = listOk;
    ui::forms().reset();
    TietokantaObjektiSulje();
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TositteetAsenna();

    const Measured small = measure(10000);
    const int entries = bench::benchEntryCount();
    const Measured large = measure(entries);
    if (!small.ok || !large.ok) {
        std::fprintf(stderr, "a measurement failed\n");
        return 1;
    }
    std::printf("Ok on the balancing row: %.2f ms at 10,000 entries, %.2f ms at %d entries (limit 100 ms), "
                "ratio %.2f (target 2.00)\n",
                small.okMedianMs, large.okMedianMs, entries, large.okMedianMs / small.okMedianMs);
    std::printf("journal list first screen at %d entries: %.3f ms, raw SQLite 40 rows %.3f ms, ratio %.2f "
                "(target 1.50)\n",
                entries, large.listSeconds * 1e3, large.rawListSeconds * 1e3, large.listSeconds / large.rawListSeconds);
    return 0;
}
