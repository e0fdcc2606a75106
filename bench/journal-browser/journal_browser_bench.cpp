// The journal browser on the generated company: the first, unfiltered query into the grid with its
// totals and the red pass of negative amounts, a selection of one month, and a re-sort by a double
// click on the account column. Each is timed beside plain SQLite stepping, on a plain copy of the
// same rows with its own connection, the statement the browser's query was translated to (with
// the built-in collation) and reading every column of it; the first query also reports how much
// the process grew. The month and the re-sort are the fastest of a few runs on either side, the
// plain side both as copied and with the vouchers' date index and the planner's statistics, which
// the company file has.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "plain_copy.h"

#include "session/sovellustoiminto.h"
#include "database/avaus.h"
#include "database/kaava.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "journal/PaivakirjanSelaus.h"
#include "journal/paivakirjaasennus.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/tositeasennus.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRegularExpression>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <string>

namespace {

using namespace zelvo;

// A size of the process from /proc/self/status in MB: "VmRSS" resident now, "VmHWM" its peak,
// "RssAnon" the resident memory that is no file's (the database file is mapped into memory: its
// pages read count as resident too).
double statusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double residentMegabytes() { return statusMegabytes("VmRSS"); }

// The last statement the browser's query ran that joins the vouchers, entries and accounts, with
// its bound values in place, as SQLite starts it.
std::string lastJournalStatement;

int traced(unsigned, void*, void* statement, void*)
{
    auto* st = static_cast<sqlite3_stmt*>(statement);
    const std::string text = sqlite3_sql(st);
    // Not the totals, which wrap the query in a WITH, nor the edit panel's look-ups, which are not
    // ordered, nor the grid's reading back of the rows it shows, which wraps the query.
    if (text.rfind("SELECT", 0) != 0 || text.find("ORDER BY") == std::string::npos
        || text.find("FROM (SELECT") != std::string::npos || text.find("Tosite") == std::string::npos
        || text.find("Vienti") == std::string::npos || text.find("Tilit") == std::string::npos)
        return 0;
    char* expanded = sqlite3_expanded_sql(st);
    lastJournalStatement = expanded ? expanded : text;
    sqlite3_free(expanded);
    return 0;
}

// The browser's statement as a plain program would run it: text compared by SQLite's built-in
// collation, a typed date as the day number it stands for.
std::string plainStatement(const std::string& sql)
{
    QString plain = QString::fromStdString(sql).remove(QStringLiteral(" COLLATE FI"));
    static const QRegularExpression typedDate(QStringLiteral("jet_datevalue\\('(\\d+)\\.(\\d+)\\.(\\d+)'\\)"));
    for (QRegularExpressionMatch m = typedDate.match(plain); m.hasMatch(); m = typedDate.match(plain)) {
        const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        plain.replace(m.capturedStart(), m.capturedLength(), QString::number(QDate(1899, 12, 30).daysTo(date)));
    }
    return plain.toStdString();
}

// Raw SQLite: the statement stepped to its end, every column of every row read by its type.
double rawSeconds(sqlite3* h, const std::string& sql, long long& rows, double* cpu = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = bench::processCpuSeconds();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(h));
        return 0;
    }
    rows = 0;
    long long touched = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                touched += sqlite3_column_int64(st, c) & 1;
                break;
            case SQLITE_FLOAT:
                touched += sqlite3_column_double(st, c) > 0;
                break;
            case SQLITE_TEXT:
                touched += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) != nullptr);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(st);
    if (touched == 0)
        std::fprintf(stderr, "raw SQLite read nothing\n");
    if (cpu)
        *cpu = bench::processCpuSeconds() - cpuStart;
    return clock.nsecsElapsed() / 1e9;
}

// `bare` is plain SQLite on the copy as it was made; the ratio is taken to `raw`, the copy with the
// vouchers' date index and the planner's statistics, as the company file has them.
void report(const char* what, double browser, double raw, long long rows, double limit, double screenTarget,
            double bare = -1)
{
    const double ratio = raw > 0 ? browser / raw : 0;
    std::printf("%s: browser %.3f s, raw SQLite %.3f s (%lld rows), ratio %.2f x (target <= %.1f x: %s)", what, browser,
                raw, rows, ratio, limit, ratio <= limit ? "met" : "NOT MET");
    if (screenTarget > 0)
        std::printf(", on screen target %.1f s: %s", screenTarget, browser <= screenTarget ? "met" : "NOT MET");
    if (bare >= 0)
        std::printf("; raw SQLite without the date index and statistics %.3f s", bare);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Unattended services;
    ui::setUiServices(&services);
    // The browser opens from the main window, which has shown its texts already: the process has
    // read the system's fonts before the user asks for the journal.
    QFontMetrics(QApplication::font()).height();

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company))
        return 1;
    QString red = QStringLiteral("-1");
    ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"), red);
    // The program's services the browser reaches: the form hooks, option values read as
    // formulas, the request dispatcher.
    LomakeKehysAsenna();
    OptioKaavatKäyttöön();
    SovellusToimintoAsenna();
    TositteetAsenna();
    PäiväkirjaAsenna();
    sqlite3* h = Tietokanta->handle();
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, traced, nullptr);

    // The first query: the window opens on every entry.
    const double before = residentMegabytes();
    const double anonymousBefore = statusMegabytes("RssAnon");
    const double peakBefore = statusMegabytes("VmHWM");
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = bench::processCpuSeconds();
    IkkunaAvaa(QStringLiteral("PäiväkirjanSelaus.Aloitus"));
    PäiväkirjanSelaus& window = ui::forms().instance<PäiväkirjanSelaus>();
    grid::FlexGrid& grid = window.vsFlexGrid1();
    grid.viewport()->repaint();
    const double first = clock.nsecsElapsed() / 1e9;
    const double firstCpu = bench::processCpuSeconds() - cpuStart;
    const double grown = residentMegabytes() - before;
    const double anonymousGrown = statusMegabytes("RssAnon") - anonymousBefore;
    const double peak = statusMegabytes("VmHWM");
    // What stays once the heap hands back the pages freed on the way (the fill's passing rows).
    malloc_trim(0);
    const double held = residentMegabytes() - before;
    const double anonymousHeld = statusMegabytes("RssAnon") - anonymousBefore;
    const std::string all = lastJournalStatement;
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    long long rows = 0;
    // The baseline: the same rows in a plain SQLite file of its own, on its own connection.
    const bench::PlainCopy plain(*company);
    if (!plain)
        return 1;
    double firstRawCpu = 0;
    const double firstRaw = rawSeconds(plain.handle(), plainStatement(all), rows, &firstRawCpu);
    std::printf("entries %d, grid rows %d, boxes %d\nstatement: %.200s\n", company->entries, grid.Rows(), services.boxes,
                all.c_str());
    report("first query", first, firstRaw, rows, 2, 0);
    std::printf("first query CPU: browser %.3f s, raw SQLite %.3f s, ratio %.2f x\n", firstCpu, firstRawCpu,
                firstRawCpu > 0 ? firstCpu / firstRawCpu : 0);
    std::printf("memory: %.0f MB resident growth, %.0f MB once freed pages are returned (target under 400 MB: %s); "
                "peak resident %.0f MB (%.0f MB before the query); of the growth %.0f MB not pages of the mapped file, "
                "%.0f MB once freed pages are returned\n",
                grown, held, grown < 400 ? "met" : held < 400 ? "met once freed pages are returned" : "NOT MET", peak,
                peakBefore, anonymousGrown, anonymousHeld);

    // One month: March's entries.
    window.control(QStringLiteral("TietoKenttä"), 2)->setText(QStringLiteral("1.3.2011..31.3.2011"));
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, traced, nullptr);
    const double month = bench::bestOf([&] {
        window.SuoritaValinta_Click();
        grid.viewport()->repaint();
    });
    const std::string monthSql = lastJournalStatement;
    sqlite3_trace_v2(h, 0, nullptr, nullptr);

    // The same month re-sorted by a double click on the account column. The click moves the
    // account first, so the month's range is typed where the date's field will then stand; a
    // double click on the first column then runs the same query again.
    const int account = [&] {
        for (int s = 0; s < grid.Cols(); ++s)
            if (grid.TextMatrix(0, s) == QStringLiteral("Tilinro"))
                return s;
        return 1;
    }();
    const auto pressOn = [&grid](int col) {
        const QPointF cell = grid.cellRect(1, col).center();
        QMouseEvent press(QEvent::MouseButtonPress, cell, cell, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
    };
    pressOn(account);
    window.control(QStringLiteral("TietoKenttä"), 2)->setText(QString());
    window.control(QStringLiteral("TietoKenttä"), 3)->setText(QStringLiteral("1.3.2011..31.3.2011"));
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, traced, nullptr);
    std::string sortedSql;
    bool sameQuery = true;
    const double sorted = bench::bestOf([&] {
        static_cast<ui::Form&>(window).onDblClick(*ui::Control::of(&grid));
        grid.viewport()->repaint();
        sameQuery = sameQuery && (sortedSql.empty() || sortedSql == lastJournalStatement);
        sortedSql = lastJournalStatement;
        pressOn(0);
    });
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    if (!sameQuery)
        std::fprintf(stderr, "the re-sort ran another query when repeated\n");

    // Plain SQLite on the copy as it was made, then once it has what the program's file has for a
    // month: the vouchers by date, which the browser's range starts from, and the planner's
    // statistics, which the program takes of a large company as it opens it; a careful program
    // would keep both (an index and a full ANALYZE, not timed).
    const auto plainBest = [&](const std::string& sql) {
        return bench::bestOf([&] { rawSeconds(plain.handle(), plainStatement(sql), rows); });
    };
    const double monthBare = plainBest(monthSql);
    const double sortedBare = plainBest(sortedSql);
    if (sqlite3_exec(plain.handle(), "CREATE INDEX plain_tosite_pvm ON Tosite(Pvm); ANALYZE", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        std::fprintf(stderr, "ANALYZE of the plain copy: %s\n", sqlite3_errmsg(plain.handle()));
    const double monthRaw = plainBest(monthSql);
    report("one month", month, monthRaw, rows, 1.5, 0.5, monthBare);
    bench::printPlan(h, monthSql);
    bench::printPlan(plain.handle(), plainStatement(monthSql), "plain plan");
    const double sortedRaw = plainBest(sortedSql);
    report("re-sort", sorted, sortedRaw, rows, 1.5, 0.5, sortedBare);
    std::printf("re-sorted statement: %.300s\n", sortedSql.c_str());
    bench::printPlan(h, sortedSql);
    // The plain copy has the table's own indexes only: where the engine added one for a search,
    // plain SQLite may run another plan.
    bench::printPlan(plain.handle(), plainStatement(sortedSql), "plain plan");

    ui::forms().reset();
    TietokantaObjektiSulje();
    return 0;
}
