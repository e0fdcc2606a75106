// Opens the generic browse window on the entries ("Vienti") of the generated company, sorted by an
// indexed field, and times it (wall and CPU) until the first screen is drawn and the row count is
// known; beside it, a plain SQLite program on its own copy of the rows counting them and reading
// the first 50 in the same order, and the same program showing them in a table window of its own.
// The run ends with the window's time as a ratio of the plain ones and the target of twice the
// plain time.

#include "browse/SelausForm2.h"
#include "browse/selausasennus.h"
#include "browse/selausruudukko.h"
#include "bench_memory.h"
#include "bench_timing.h"
#include "bench_sqlite.h"
#include "company_generator.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/selausnappaimet.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "plain_copy.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>

// Under callgrind only the window's opening is counted (--instr-atstart=no).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

constexpr int FirstScreen = 50;
constexpr int PlainRuns = 5;

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Wall and CPU seconds of a piece of work, and the pages it touched first (its page faults).
struct Took {
    double wall = 0;
    double cpu = 0;
    long faults = 0;
};

class Stopwatch {
public:
    Stopwatch() : cpu_(zelvo::bench::processCpuSeconds()), faults_(pageFaults()) { clock_.start(); }
    Took took() const { return {clock_.nsecsElapsed() / 1e9, zelvo::bench::processCpuSeconds() - cpu_, pageFaults() - faults_}; }

private:
    QElapsedTimer clock_;
    double cpu_;
    long faults_;
};

// The plain program's work for the first screen: the rows counted, then the first ones read in
// the window's order, each handed to `row`. Returns the count.
template <typename RowRead>
long long plainRowsRead(sqlite3* h, RowRead row)
{
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(h, "SELECT count(*) FROM Vienti", -1, &count, nullptr);
    sqlite3_step(count);
    const long long rows = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_stmt* first = nullptr;
    sqlite3_prepare_v2(h, "SELECT * FROM Vienti ORDER BY Tositenumero LIMIT 50", -1, &first, nullptr);
    while (sqlite3_step(first) == SQLITE_ROW)
        row(first);
    sqlite3_finalize(first);
    return rows;
}

Took plainFirstScreen(sqlite3* h)
{
    const Stopwatch watch;
    int read = 0;
    const long long rows = plainRowsRead(h, [&](sqlite3_stmt* st) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sqlite3_column_value(st, c);
        ++read;
    });
    const Took took = watch.took();
    if (rows <= 0 || read != FirstScreen)
        std::printf("plain SQLite: %lld rows counted, %d read\n", rows, read);
    return took;
}

// The fastest of a few runs of a piece of the plain program, by wall and by CPU.
template <typename Run>
Took bestOfRuns(Run run)
{
    Took best{1e9, 1e9, 0};
    for (int r = 0; r < PlainRuns; ++r) {
        const Took took = run();
        best = {std::min(best.wall, took.wall), std::min(best.cpu, took.cpu), std::max(best.faults, took.faults)};
    }
    return best;
}

// The plain program's first screen shown as such a program would show it: the count and the first
// rows read into a table of its own, in a window of its own, drawn.
Took plainWindowScreen(sqlite3* h)
{
    const Stopwatch watch;
    QStandardItemModel table;
    const long long rows = plainRowsRead(h, [&](sqlite3_stmt* st) {
        if (table.columnCount() == 0) {
            table.setColumnCount(sqlite3_column_count(st));
            for (int c = 0; c < table.columnCount(); ++c)
                table.setHeaderData(c, Qt::Horizontal, QString::fromUtf8(sqlite3_column_name(st, c)));
        }
        QList<QStandardItem*> cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells.append(new QStandardItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)))));
        table.appendRow(cells);
    });
    QWidget window;
    window.setWindowTitle(QStringLiteral("%1 riviä").arg(rows));
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new QTableView;
    grid->setModel(&table);
    layout->addWidget(grid);
    window.resize(800, 600);
    window.show();
    QApplication::processEvents();
    window.repaint();
    return watch.took();
}

// The program has drawn its main window before a browse window opens: the font database, the
// style and the glyphs of the usual texts are loaded by then, so a window of the same kinds of
// controls is drawn once before the clock starts.
void drawAWindowFirst()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QComboBox;
    list->setEditable(true);
    list->addItem(QStringLiteral("Perusmääritys 0123456789"));
    layout->addWidget(list);
    QStandardItemModel rows(2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            rows.setItem(r, c, new QStandardItem(QStringLiteral("Tositelaji 1.1.2011 -123,45 ÄÖåä")));
    auto* grid = new QTableView;
    grid->setModel(&rows);
    layout->addWidget(grid);
    window.show();
    QApplication::processEvents();
    window.repaint();
}

// Whether a browse grid's rows have been drawn since it was made.
class GridPaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && dynamic_cast<zelvo::SelausRuudukko*>(watched->parent()))
            seen = true;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;

    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openInEngine(*company))
        return 1;
    const bench::PlainCopy plainCopy(*company);
    if (!plainCopy)
        return 1;
    // The window's order is by a field that the company file indexes; a program of its own showing
    // the rows in that order keeps the same index.
    bench::exec(plainCopy.handle(), "CREATE INDEX plain_vienti_tositenumero ON \"Vienti\" (\"Tositenumero\")");
    const Took plain = bestOfRuns([&] { return plainFirstScreen(plainCopy.handle()); });
    std::printf("plain SQLite (own copy, best of %d): count and first %d rows in %.4f s wall, %.4f s CPU, %ld page faults\n",
                PlainRuns, FirstScreen, plain.wall, plain.cpu, plain.faults);
    LomakeKehysAsenna();
    SelausAsenna();
    drawAWindowFirst();

    QString definition;
    for (const auto& [key, value] : {std::pair{"Kentät", "*"}, std::pair{"Taulut", "Vienti"},
                                     std::pair{"Lajittelu", "Tositenumero"}, std::pair{"Yksilöintinimi", "Selaa Vienti"}}) {
        QString v = QString::fromUtf8(value);
        ParametriKäsittele(QStringLiteral("Selruutu"), QString::fromUtf8(key), v, definition, QStringLiteral("{Aseta}"));
    }
    const Took plainWindow = bestOfRuns([&] { return plainWindowScreen(plainCopy.handle()); });
    std::printf("plain SQLite with its own table window (best of %d): %.4f s wall, %.4f s CPU\n", PlainRuns,
                plainWindow.wall, plainWindow.cpu);
    const double residentBefore = bench::statusMegabytes();
    const double ownBefore = bench::statusMegabytes("RssAnon");
    GridPaintSeen paint;
    app.installEventFilter(&paint);
    CALLGRIND_START_INSTRUMENTATION;
    const Stopwatch opening;
    SelausruutuAvaa(definition);
    QApplication::processEvents();
    SelausForm2* window = nullptr;
    for (ui::Form* form : ui::forms().loaded())
        if (form->Tag == u"Selaa Vienti")
            window = dynamic_cast<SelausForm2*>(form);
    const qint64 rows = window && window->tulos() ? window->tulos()->fullRecordCount() : -1;
    // The shown window draws its rows as it is exposed; they are drawn here only when it has not.
    if (window && !paint.seen)
        window->ruudukko()->viewport()->repaint();
    const Took browse = opening.took();
    CALLGRIND_STOP_INSTRUMENTATION;
    app.removeEventFilter(&paint);
    const double residentFirstScreen = bench::statusMegabytes() - residentBefore;
    const double ownFirstScreen = bench::statusMegabytes("RssAnon") - ownBefore;
    const QString firstCell = window ? window->ruudukko()->cellText(0, 0) : QString();

    // The first write while the window is open takes the rows the window has not read yet.
    QElapsedTimer clock;
    clock.start();
    Tietokanta->execute(QStringLiteral("UPDATE Vienti SET Tositenumero = Tositenumero WHERE 1 = 0"));
    const double firstWrite = clock.nsecsElapsed() / 1e9;
    // Then the last row: the rows on the way are read again, the table having been written.
    clock.restart();
    const int lastRow = window ? window->ruudukko()->model()->rowCount() - 1 : 0;
    const QString lastCell = window ? window->ruudukko()->cellText(lastRow, 0) : QString();
    const double toTheEnd = clock.nsecsElapsed() / 1e9;
    const double residentLastRow = bench::statusMegabytes() - residentBefore;
    const double ownLastRow = bench::statusMegabytes("RssAnon") - ownBefore;

    // Where the time goes: the dynaset opened, its full count, then the grid's binding and first screen.
    clock.restart();
    std::unique_ptr<jet::Recordset> entries =
        Tietokanta->openRecordset(QStringLiteral("Select * from Vienti order by Tositenumero"), jet::RecordsetType::Dynaset);
    const double opened = clock.nsecsElapsed() / 1e9;
    clock.restart();
    entries->fullRecordCount();
    const double counting = clock.nsecsElapsed() / 1e9;
    clock.restart();
    SelausRuudukko grid;
    grid.setRowWindow(true);
    grid.bind(entries.get());
    for (int r = 0; r < FirstScreen; ++r)
        grid.cellText(r, 0);
    const double binding = clock.nsecsElapsed() / 1e9;
    grid.bind(nullptr);
    std::printf("of which: dynaset opened %.3f s, counted %.3f s, grid bound with its first screen %.3f s\n", opened,
                counting, binding);

    std::printf("a first write with the window open: %.3f s, then its last row '%s': %.3f s (target 0.5 s: %s)\n",
                firstWrite, qPrintable(lastCell), toTheEnd, toTheEnd < 0.5 ? "met" : "NOT MET");
    // The resident pages of the company file that the engine maps count in the first figures; the
    // window's own memory is the anonymous part.
    std::printf("window's memory: %.0f MB more resident at its first screen (%.0f MB its own), %.0f MB after its last "
                "row (%.0f MB its own); process peak %.0f MB\n", residentFirstScreen, ownFirstScreen, residentLastRow,
                ownLastRow, bench::statusMegabytes("VmHWM"));
    const double target = 2.0 * plain.wall;
    std::printf("browse window: %lld rows, first cell '%s', %.4f s wall, %.4f s CPU, %ld page faults\n", rows,
                qPrintable(firstCell), browse.wall, browse.cpu, browse.faults);
    std::printf("ratio %.1f x plain wall, %.1f x plain CPU; target %.3f s (%s)\n", browse.wall / plain.wall,
                browse.cpu / plain.cpu, target, browse.wall <= target ? "met" : "NOT MET");
    std::printf("beside the plain program's own table window: %.1f x wall, %.1f x CPU\n", browse.wall / plainWindow.wall,
                browse.cpu / plainWindow.cpu);
    ui::forms().reset();
    TaulupaikatTyhjennä();
    Tietokanta.reset();
    return rows == company->entries ? 0 : 1;
}
