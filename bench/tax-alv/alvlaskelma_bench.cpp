// Times the VAT calculation over the generated company, its entries at the VAT rates of their
// dates: the data path of a month (by a date range, and by the formatted date as the periodic tax
// return picks it) and of the whole year (the entries read and grouped, every section computed
// with its account checks and settlement rows; the print suppressed), beside raw SQLite grouping
// the same entries by code, account, rate and cost centre. Prints the best of a few runs of each
// and their ratio.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"

#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"
#include "tax/verot.h"

#include <QApplication>

#include <sqlite3.h>

#include <cstdio>

namespace {

using namespace zelvo;
using bench::bestOf;
using bench::rowsOf;

struct Period {
    const char* name;
    QString condition;  // as the report selection writes it
    QByteArray rawCondition;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended ui;
    // The posting offered after each run is declined.
    ui.expectedBoxes << QStringLiteral("Tehdäänkö alv-automaattikirjaus?");
    ui::setUiServices(&ui);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db)
        return 1;
    bench::setVatRatesByDate(*company);
    if (!bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    sqlite3* raw = Tietokanta->handle();
    if (sqlite3_exec(raw, "UPDATE Vienti SET Viennin_tyyppi = 0", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    TulostusOhitetaan = -1;

    const Period periods[] = {
        {"month", QStringLiteral(" and (Vienti.pvm>=#3/1/2011# and Vienti.pvm<=#3/31/2011#)"),
         "AND Pvm >= 40603 AND Pvm <= 40633"},
        // The periodic tax return's dialog picks its month by the formatted date.
        {"month as the tax return picks it", QStringLiteral(" and (Format(VIENTI.pvm,'yyyymm')='201103')"),
         "AND Pvm >= 40603 AND Pvm <= 40633"},
        {"year", QString(), ""},
    };
    std::printf("entries: %d\n", company->entries);
    bool ok = true;
    for (const Period& period : periods) {
        QString request;
        ToimintopyyntöAseta(request, QStringLiteral("Toiminto"), QStringLiteral("TulEhto0"), period.condition);
        ToimintopyyntöAseta(request, QStringLiteral("Tulostus"), QStringLiteral("MitkäViennit"), QStringLiteral("1"));
        ToimintopyyntöAseta(request, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Yksikuukausi0"), QStringLiteral("201103"));
        size_t rows = 0;
        const double ours = bestOf(
            [&] {
                const Alvlaskelma result = ArvonlisäverolaskelmaLaske(request);
                rows = result.kertymät.tilitys.rivit().size();
                return result.valmis;
            },
            ok);
        int groups = 0;
        const QByteArray sql = "SELECT Alv_koodi, Tilinro, Alv_prosentti, Kustannuspaikka, sum(Vienti_euro), max(Alv_käsitelty) "
                               "FROM Vienti WHERE Viennin_tyyppi = 0 AND Alv_koodi IN (10,11,20,21,30,31,32,43,44,50,60) "
                               + period.rawCondition + " GROUP BY Alv_koodi, Tilinro, Alv_prosentti, Kustannuspaikka";
        const double baseline = bestOf([&] { groups = rowsOf(raw, sql.constData()); });
        std::printf("VAT calculation of the %s: %.4f s (%zu settlement rows), raw SQLite grouping: %.4f s (%d groups), ratio %.2f\n",
                    period.name, ours, rows, baseline, groups, ours / baseline);
    }
    if (ui.boxes != 0)
        std::printf("boxes shown: %d\n", ui.boxes);
    return ok ? 0 : 1;
}
