// The entry-sum summary by account with the debit, credit and total sums, refreshed in its window,
// beside raw SQLite summing the same in one pass with conditional sums; and the VAT run list read
// through the engine beside a raw group-by of the runs.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"

#include "session/sovellustoiminto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "journal/alvajonpoisto.h"
#include "journal/paivakirjaasennus.h"
#include "journal/vientisummayhteenveto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/tositeasennus.h"

#include <QApplication>

#include <cstdio>

namespace {

using namespace zelvo;

constexpr int VatRuns = 12;

const char* const RawSums =
    "SELECT v.\"Tilinro\", t.\"Tilin_nimi\", sum(CASE WHEN v.\"Vienti_euro\">0 THEN v.\"Vienti_euro\" END),"
    " sum(CASE WHEN v.\"Vienti_euro\"<0 THEN v.\"Vienti_euro\" END), sum(v.\"Vienti_euro\")"
    " FROM \"Vienti\" v JOIN \"Tilit\" t ON t.\"Tilinro\"=v.\"Tilinro\" GROUP BY v.\"Tilinro\", t.\"Tilin_nimi\"";
const char* const RawRuns =
    "SELECT \"Alv_käsitelty\", count(*), min(\"Pvm\"), max(\"Pvm\") FROM \"Vienti\" WHERE \"Alv_käsitelty\">0"
    " GROUP BY \"Alv_käsitelty\"";

void report(const char* what, double seconds, double baseline, int rows)
{
    std::printf("%-40s %9.3f s   raw SQLite %9.3f s   ratio %5.2f   (%d rows)\n", what, seconds, baseline,
                baseline > 0 ? seconds / baseline : 0.0, rows);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    bench::markVatRuns(*company, VatRuns);
    if (!bench::openAsProgram(*company))
        return 1;
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TositteetAsenna();
    PäiväkirjaAsenna();
    sqlite3* h = Tietokanta->handle();
    std::printf("%d entries\n", company->entries);

    // The summary window with the account and all three sums ticked.
    IkkunaAvaa(QStringLiteral("YhteenvetoVientisummista.Aloitus"));
    auto& summary = ui::forms().instance<YhteenvetoVientisummista>();
    summary.c(QStringLiteral("ValintaCheck"), Vientisummavalinta::Debet).Click();
    summary.c(QStringLiteral("ValintaCheck"), Vientisummavalinta::Kredit).Click();
    const double window = bench::bestOf([&] { summary.TiedotTaulukkoon(); });
    int rawRows = 0;
    const double raw = bench::bestOf([&] { rawRows = bench::rowsOf(h, RawSums); });
    report("summary by account, three sums", window, raw, summary.FlexKontrolli().Rows() - 1);
    if (rawRows != summary.FlexKontrolli().Rows() - 1)
        std::fprintf(stderr, "summary rows differ: raw %d\n", rawRows);

    // The VAT run list: the window's query read to its end through the engine.
    int runs = 0;
    const double list = bench::bestOf([&] {
        runs = 0;
        for (auto rows = Tietokanta->openRecordset(QString::fromUtf8(AlvAjotSql)); rows && rows->hasCurrentRecord(); rows->moveNext())
            ++runs;
    });
    int rawRuns = 0;
    const double rawList = bench::bestOf([&] { rawRuns = bench::rowsOf(h, RawRuns); });
    report("VAT run list", list, rawList, runs);
    if (runs != rawRuns)
        std::fprintf(stderr, "run lists differ: raw %d\n", rawRuns);
    return 0;
}
