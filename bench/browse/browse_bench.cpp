// Opens the generic browse window on the entries ("Vienti") of the generated company, sorted by an
// indexed field, and times it (wall and CPU) until the first screen is drawn and the row count is
// known; beside it, a plain SQLite program on its own copy of the rows counting them and reading
// the first 50 in the same order, and the same program showing them in a table window of its own.
// The window is timed at its first opening and as the best of a few openings (the plain runs are
// the best of as many); the run ends with the ratios to both plain programs and the target of
// twice the plain time. Under callgrind (--instr-atstart=no) the window's first opening is counted;
// ZELVO_BENCH_CALLGRIND=last counts its last opening instead, =plain a run of the plain program's
// table window after its timed ones.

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

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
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
constexpr int RunsTimed = 5;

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

// The first of a few runs of a piece of work, and the fastest of them by wall and by CPU.
struct Runs {
    Took first;
    Took best;
};

template <typename Run>
Runs timedRuns(Run run)
{
    Runs runs{run(), {}};
    runs.best = runs.first;
    for (int r = 1; r < RunsTimed; ++r) {
        const Took took = run();
        runs.best = {std::min(runs.best.wall, took.wall), std::min(runs.best.cpu, took.cpu),
                     std::min(runs.best.faults, took.faults)};
    }
    return runs;
}

void printRuns(const char* what, const Runs& runs)
{
    std::printf("%s: first run %.4f s wall, %.4f s CPU, %ld page faults; best of %d %.4f s wall, %.4f s CPU\n", what,
                runs.first.wall, runs.first.cpu, runs.first.faults, RunsTimed, runs.best.wall, runs.best.cpu);
}

// The plain program's table of the rows it has read: the values as SQLite gives them, shown as the
// browse window shows them (dates as dates, money with two decimals on the right, yes/no as
// True/False, captions with spaces for underscores). A careful program of its own formats a cell
// when it is drawn.
class PlainRows : public QAbstractTableModel {
public:
    enum class Kind { Plain, Date, Money, YesNo, Number };

    void read(sqlite3_stmt* st)
    {
        if (kinds_.empty()) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
                const QByteArray type = QByteArray(sqlite3_column_decltype(st, c)).toUpper();
                captions_.append(QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')));
                Kind kind = Kind::Plain;
                if (type.startsWith("DATE"))
                    kind = Kind::Date;
                else if (type.startsWith("CURRENCY"))
                    kind = Kind::Money;
                else if (type == "BIT")
                    kind = Kind::YesNo;
                else if (type == "DOUBLE" || type == "SINGLE")
                    kind = Kind::Number;
                kinds_.push_back(kind);
                // TEXT(n): a text of at most n characters.
                sizes_.push_back(type.startsWith("TEXT(") ? type.mid(5).chopped(1).toInt() : 0);
            }
        }
        for (int c = 0; c < int(kinds_.size()); ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_NULL: values_.emplace_back(); break;
            case SQLITE_INTEGER: values_.emplace_back(qlonglong(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: values_.emplace_back(sqlite3_column_double(st, c)); break;
            default: values_.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)))); break;
            }
        }
    }
    int textSize(int column) const { return sizes_[column]; }

    int rowCount(const QModelIndex& = {}) const override { return kinds_.empty() ? 0 : int(values_.size() / kinds_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(kinds_.size()); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return captions_.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Kind k = kinds_[index.column()];
        if (role == Qt::TextAlignmentRole && k == Kind::Money)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const QVariant& v = values_[size_t(index.row()) * kinds_.size() + size_t(index.column())];
        if (v.isNull())
            return QString();
        switch (k) {
        case Kind::Date: return QDate(1899, 12, 30).addDays(qint64(v.toDouble())).toString(QStringLiteral("d.M.yyyy"));
        case Kind::Money: return money(v.toDouble());
        case Kind::YesNo: return v.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
        case Kind::Number: return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        case Kind::Plain: break;
        }
        return v.toString();
    }

private:
    // Two decimals after a comma, the thousands apart by spaces.
    static QString money(double value)
    {
        QString text = QString::number(std::abs(value), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        for (qsizetype at = text.size() - 6; at > 0; at -= 3)
            text.insert(at, QLatin1Char(' '));
        return value < 0 ? QLatin1Char('-') + text : text;
    }

    std::vector<Kind> kinds_;
    std::vector<int> sizes_;
    QStringList captions_;
    std::vector<QVariant> values_;
};

// The plain program's first screen shown as such a program would show it: the count and the first
// rows read into a table of its own, in a window of its own of the browse window's size, the table
// where the browse window has its grid, rows as high, long texts as wide, and drawn.
Took plainWindowScreen(sqlite3* h)
{
    const Stopwatch watch;
    PlainRows table;
    const long long rows = plainRowsRead(h, [&](sqlite3_stmt* st) { table.read(st); });
    QWidget window;
    window.setWindowTitle(QStringLiteral("%1 riviä").arg(rows));
    window.resize(640, 480);
    auto* grid = new QTableView(&window);
    grid->setGeometry(7, 70, 620, 300);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setModel(&table);
    // A long text column as wide as about 0.8 of its characters at 130 twips each, at most 25.
    for (int c = 0; c < table.columnCount(); ++c)
        if (const int characters = table.textSize(c); characters > 10)
            grid->setColumnWidth(c, int(std::lround(std::min(130 * characters * 0.8, 130.0 * 25) / 15)));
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

// Opens the browse window of the definition and times it to its first screen drawn with the row
// count known; under callgrind the opening is counted when `counted`.
Took measuredOpening(QApplication& app, const QString& definition, bool counted, zelvo::SelausForm2*& window)
{
    using namespace zelvo;
    GridPaintSeen paint;
    app.installEventFilter(&paint);
    if (counted)
        CALLGRIND_START_INSTRUMENTATION;
    const Stopwatch opening;
    SelausruutuAvaa(definition);
    QApplication::processEvents();
    window = nullptr;
    for (ui::Form* form : ui::forms().loaded())
        if (form->Tag == u"Selaa Vienti")
            window = dynamic_cast<SelausForm2*>(form);
    const qint64 rows = window && window->tulos() ? window->tulos()->fullRecordCount() : -1;
    // The shown window draws its rows as it is exposed; they are drawn here only when it has not.
    if (window && !paint.seen)
        window->ruudukko()->viewport()->repaint();
    const Took took = opening.took();
    if (counted)
        CALLGRIND_STOP_INSTRUMENTATION;
    app.removeEventFilter(&paint);
    if (rows <= 0)
        std::printf("browse window: %lld rows\n", rows);
    return took;
}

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
    const Runs plain = timedRuns([&] { return plainFirstScreen(plainCopy.handle()); });
    printRuns("plain SQLite (own copy), count and first 50 rows", plain);
    LomakeKehysAsenna();
    SelausAsenna();
    drawAWindowFirst();

    QString definition;
    for (const auto& [key, value] : {std::pair{"Kentät", "*"}, std::pair{"Taulut", "Vienti"},
                                     std::pair{"Lajittelu", "Tositenumero"}, std::pair{"Yksilöintinimi", "Selaa Vienti"}}) {
        QString v = QString::fromUtf8(value);
        ParametriKäsittele(QStringLiteral("Selruutu"), QString::fromUtf8(key), v, definition, QStringLiteral("{Aseta}"));
    }
    const Runs plainWindow = timedRuns([&] { return plainWindowScreen(plainCopy.handle()); });
    if (qgetenv("ZELVO_BENCH_CALLGRIND") == "plain") {
        // Its last run, the plain program's pages and glyphs as warm as they get.
        CALLGRIND_START_INSTRUMENTATION;
        plainWindowScreen(plainCopy.handle());
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    printRuns("plain SQLite with its own table window", plainWindow);
    const double residentBefore = bench::statusMegabytes();
    const double ownBefore = bench::statusMegabytes("RssAnon");
    // The first opening makes the window; later ones load the closed window again, as the program
    // does when a browse is opened another time.
    const QByteArray counted = qgetenv("ZELVO_BENCH_CALLGRIND");
    int opening = 0;
    SelausForm2* window = nullptr;
    double residentFirstScreen = 0;
    double ownFirstScreen = 0;
    const Runs browse = timedRuns([&] {
        const bool first = window == nullptr;
        if (window)
            window->Unload();
        ++opening;
        const bool count = counted.isEmpty() ? first : counted == "last" && opening == RunsTimed;
        const Took took = measuredOpening(app, definition, count, window);
        if (first) {
            residentFirstScreen = bench::statusMegabytes() - residentBefore;
            ownFirstScreen = bench::statusMegabytes("RssAnon") - ownBefore;
        }
        return took;
    });
    const qint64 rows = window && window->tulos() ? window->tulos()->fullRecordCount() : -1;
    const QString firstCell = window ? window->ruudukko()->cellText(0, 0) : QString();

    // The first write while the window is open takes the keys of the rows the window has not read yet.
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

    std::printf("a first write with the window open: %.3f s, then its last row '%s': %.3f s; both %.3f s (target 0.5 s: %s)\n",
                firstWrite, qPrintable(lastCell), toTheEnd, firstWrite + toTheEnd, firstWrite + toTheEnd < 0.5 ? "met" : "NOT MET");
    // The resident pages of the company file that the engine maps count in the first figures; the
    // window's own memory is the anonymous part.
    std::printf("window's memory: %.0f MB more resident at its first screen (%.0f MB its own), %.0f MB after its last "
                "row (%.0f MB its own); process peak %.0f MB\n", residentFirstScreen, ownFirstScreen, residentLastRow,
                ownLastRow, bench::statusMegabytes("VmHWM"));
    std::printf("browse window: %lld rows, first cell '%s'\n", rows, qPrintable(firstCell));
    printRuns("browse window", browse);
    const auto ratio = [&](const char* beside, const Runs& peer) {
        std::printf("beside %s: best %.1f x wall, %.1f x CPU, first %.1f x wall, %.1f x CPU; target 2 x (%s)\n", beside,
                    browse.best.wall / peer.best.wall, browse.best.cpu / peer.best.cpu, browse.first.wall / peer.first.wall,
                    browse.first.cpu / peer.first.cpu, browse.best.wall <= 2 * peer.best.wall ? "met" : "NOT MET");
    };
    ratio("the plain program reading the rows", plain);
    ratio("the plain program showing them in its own table window", plainWindow);
    ui::forms().reset();
    TaulupaikatTyhjennä();
    Tietokanta.reset();
    return rows == company->entries ? 0 : 1;
}
