// The journal pivot (accounts by months, the sum of Vienti_euro) beside the same GROUP BY in raw
// SQLite and beside "hledger balance -M" on the same postings (when hledger is on the PATH); and
// the journal analysis opened with its grand total beside a raw SQLite count and sum, alone and with
// the first screen of rows in the window's order, and what of the window's time its query and its
// totals take. Each is timed
// once on the generated company, and the run prints the ratios to the raw SQLite times.
// Raw SQLite runs on a plain copy of the same rows with its own connection (plain_copy.h).

#include "bench_memory.h"
#include "bench_sqlite.h"
#include "bench_timing.h"
#include "company_generator.h"
#include "plain_copy.h"

#include "browse/analyysi/analyysiselaus.h"
#include "browse/analyysi/pivotlaskenta.h"
#include "database/tietokanta.h"
#include "forms/ruudukot_flex.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

using namespace zelvo;

const QString Journal = QStringLiteral(
    "Select Tositelaji,Tositenumero,Pvm,Tilit.Tilinro,Tilin_nimi,Vienti_euro from Vienti inner join Tilit on "
    "Vienti.Tilinro=Tilit.Tilinro order by Tilit.Tilinro,Tositelaji,Pvm");

// Steps a raw statement to its end; the rows read.
long long rawRows(sqlite3* h, const char* sql, double* firstSum = nullptr)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
        return -1;
    }
    long long rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (rows == 0 && firstSum)
            *firstSum = sqlite3_column_double(st, 1);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

// The raw count and sum of the journal's rows; the sum. Not inlined, so that a profile can single it out.
[[gnu::noinline]] double rawCountAndSum(sqlite3* h)
{
    double sum = 0;
    rawRows(h, "select count(*), sum(v.Vienti_euro) from Vienti v join Tilit t on v.Tilinro = t.Tilinro", &sum);
    return sum;
}

// The journal's rows in the window's order as a plain program asks for them: by the entry's own
// account number, equal to the account's on the join, so that its index on the account serves the
// order.
constexpr const char* PlainJournal =
    "select v.Tositelaji, v.Tositenumero, v.Pvm, v.Tilinro, t.Tilin_nimi, v.Vienti_euro from Vienti v join Tilit t "
    "on v.Tilinro = t.Tilinro order by v.Tilinro, v.Tositelaji, v.Pvm";

// The first screen of the journal's rows in the window's order, every column read by its type: what
// a plain program shows beside its count and sum. The rows read.
[[gnu::noinline]] int rawFirstScreen(sqlite3* h)
{
    constexpr int ScreenRows = 50;
    sqlite3_stmt* st = zelvo::bench::prepare(h, PlainJournal);
    if (!st)
        return -1;
    int rows = 0;
    qsizetype texts = 0;
    double numbers = 0;
    for (; rows < ScreenRows && sqlite3_step(st) == SQLITE_ROW; ++rows)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                texts += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))).size();
            else
                numbers += sqlite3_column_double(st, c);
    sqlite3_finalize(st);
    return texts > 0 || numbers != 0 ? rows : 0;
}

// The postings as an hledger journal: a transaction per voucher, amounts in euros.
bool writeJournal(sqlite3* h, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "select Tositelaji, Tositenumero, date(Pvm + 2415018.5), Tilinro, printf('%.2f', Vienti_euro) "
                       "from Vienti order by Tositelaji, Tositenumero, Yksilöinti",
                       -1, &st, nullptr);
    QString voucher;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + u'/' +
                            QString::number(sqlite3_column_double(st, 1));
        if (key != voucher) {
            out << '\n' << reinterpret_cast<const char*>(sqlite3_column_text(st, 2)) << " tosite " << key << '\n';
            voucher = key;
        }
        out << "    " << reinterpret_cast<const char*>(sqlite3_column_text(st, 3)) << "  "
            << reinterpret_cast<const char*>(sqlite3_column_text(st, 4)) << " EUR\n";
    }
    sqlite3_finalize(st);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FlexMuotoilijaAsenna();
    auto company = bench::generateCompany(bench::benchEntryCount());
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    sqlite3* h = plain.handle();
    if (!h)
        return 1;
    std::printf("entries %d\n", company->entries);

    // The pivot: accounts by months, the sum of Vienti_euro.
    PivotKuutio kuutio;
    kuutio.kentätLisää(QStringLiteral("Tilinro;Tilinro /"), KuutionSuunta::Rivi);
    kuutio.kentätLisää(QStringLiteral("format(Pvm,'mm');Kuukausi /"), KuutionSuunta::Sarake);
    kuutio.kentätLisää(QStringLiteral("Vienti_euro;Vienti euro /"), KuutionSuunta::Summa);
    QElapsedTimer clock;
    double cpu = bench::processCpuSeconds();
    clock.start();
    const std::optional<PivotSolut> cells = PivotLaske(*company->db, Journal, kuutio);
    const double pivot = clock.nsecsElapsed() / 1e9;
    const double pivotCpu = bench::processCpuSeconds() - cpu;
    cpu = bench::processCpuSeconds();
    clock.restart();
    const long long rawGroups = rawRows(h, "select v.Tilinro, strftime('%m', v.Pvm + 2415018.5), sum(v.Vienti_euro) "
                                           "from Vienti v join Tilit t on v.Tilinro = t.Tilinro group by 1, 2");
    const double raw = clock.nsecsElapsed() / 1e9;
    const double rawCpu = bench::processCpuSeconds() - cpu;
    long long pivotGroups = 0;
    if (cells)
        for (const auto& row : cells->arvot)
            for (const auto& cell : row)
                pivotGroups += cell[0] != Currency() ? 1 : 0;
    std::printf("pivot accounts x months: %.3f s wall, %.3f s CPU (%lld rows x %lld columns), raw SQLite GROUP BY "
                "%.3f s wall, %.3f s CPU (%lld groups), ratio %.2f wall, %.2f CPU (target <= 1.3)\n",
                pivot, pivotCpu, cells ? (long long)cells->rivit.size() : -1LL,
                cells ? (long long)cells->sarakkeet.size() : -1LL, raw, rawCpu, rawGroups, raw > 0 ? pivot / raw : 0.0,
                rawCpu > 0 ? pivotCpu / rawCpu : 0.0);

    const QString ledger = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    if (ledger.isEmpty()) {
        std::printf("hledger balance -M: hledger is not on the PATH, not measured\n");
    } else {
        const QString path = company->folder.filePath(QStringLiteral("journal.ledger"));
        writeJournal(h, path);
        QProcess run;
        clock.restart();
        run.start(ledger, {QStringLiteral("-f"), path, QStringLiteral("balance"), QStringLiteral("-M")});
        run.waitForFinished(-1);
        const double hledger = clock.nsecsElapsed() / 1e9;
        std::printf("hledger balance -M: %.3f s (exit %d), ratio of the pivot to it %.2f\n", hledger, run.exitCode(),
                    hledger > 0 ? pivot / hledger : 0.0);
    }

    // The journal analysis opened, its grand total beside a raw count and sum. The memory is the
    // growth of the resident set while the window opens, and the peak beside the peak before.
    Tietokanta = std::move(company->db);
    const double rssBefore = bench::statusMegabytes();
    const double peakBefore = bench::statusMegabytes("VmHWM");
    cpu = bench::processCpuSeconds();
    clock.restart();
    auto& window = ui::forms().create<OmaAnalyysiselausformi>();
    window.Load();
    window.setCaption(QStringLiteral("Päiväkirjan_analyysiselaus"));
    window.Aloitus(Journal, QString());
    const double browse = clock.nsecsElapsed() / 1e9;
    const double browseCpu = bench::processCpuSeconds() - cpu;
    const double rssGrowth = bench::statusMegabytes() - rssBefore;
    const double peakAfter = bench::statusMegabytes("VmHWM");
    const grid::ListGrid& grid = window.taulukko();
    const QString total = grid.TextMatrix(grid.Rows() - 1, 6);
    double rawSum = 0;
    // Each part the least of two runs: its rows are then as warm in the cache as those of the work
    // measured before it.
    const bench::WallAndCpu plainTotals = bench::bestWallAndCpu([&] { rawSum = rawCountAndSum(h); }, 2);
    int screenRows = 0;
    const bench::WallAndCpu plainScreen = bench::bestWallAndCpu([&] { screenRows = rawFirstScreen(h); }, 2);
    const bench::WallAndCpu plainShown{plainTotals.wall + plainScreen.wall, plainTotals.cpu + plainScreen.cpu};
    std::printf("journal analysis opened: %.3f s wall, %.3f s CPU (%d grid rows, grand total %s), raw SQLite count "
                "and sum %.3f s wall, %.3f s CPU (sum %.2f), ratio %.2f wall, %.2f CPU; with its first %d rows in "
                "the window's order %.3f s wall, %.3f s CPU, ratio %.2f wall, %.2f CPU (target <= 2)\n",
                browse, browseCpu, grid.Rows(), qPrintable(total), plainTotals.wall, plainTotals.cpu, rawSum,
                plainTotals.wall > 0 ? browse / plainTotals.wall : 0.0,
                plainTotals.cpu > 0 ? browseCpu / plainTotals.cpu : 0.0, screenRows, plainShown.wall, plainShown.cpu,
                plainShown.wall > 0 ? browse / plainShown.wall : 0.0, plainShown.cpu > 0 ? browseCpu / plainShown.cpu : 0.0);
    // Where the window's time goes: its query opened on its first row (the rows of the first
    // account sorted) and its totals query, each run again as the window ran it; beside them
    // the raw count and sum on the company's own connection, whose join compares account numbers
    // in the Finnish collation through the company file's own index.
    const bench::WallAndCpu opening =
        bench::bestWallAndCpu([] { Tietokanta->openRecordset(Journal, jet::RecordsetType::Dynaset); }, 2);
    jet::Recordset& rows = *window.tietue();
    QList<int> summed;
    for (int i = 0; i < rows.fieldCount(); ++i)
        if (rows.field(i).def.type == jet::DataType::Currency || rows.field(i).def.type == jet::DataType::Double)
            summed << i;
    const bench::WallAndCpu totals = bench::bestWallAndCpu([&] { rows.fieldTotals(summed); }, 2);
    const bench::WallAndCpu collated = bench::bestWallAndCpu([] { rawCountAndSum(Tietokanta->handle()); }, 2);
    auto share = [&plainTotals](double cpu) { return plainTotals.cpu > 0 ? cpu / plainTotals.cpu : 0.0; };
    bench::printPlan(Tietokanta->handle(), Journal.toStdString());
    bench::printPlan(h, PlainJournal, "plain plan");
    std::printf("journal analysis in parts (s CPU, ratio to the raw count and sum): the query opened %.3f (%.2f), "
                "its totals query %.3f (%.2f); beside them the raw count and sum on the company's own connection "
                "%.3f (%.2f)\n",
                opening.cpu, share(opening.cpu), totals.cpu, share(totals.cpu), collated.cpu, share(collated.cpu));
    std::printf("journal analysis memory: resident +%.1f MB while opening, peak %.1f MB (%.1f MB before)\n", rssGrowth,
                peakAfter, peakBefore);
    ui::forms().reset();
    Tietokanta.reset();
    return cells ? 0 : 1;
}
