// Opens the generic browse window on the entries ("Vienti") of the generated company, sorted by an
// indexed field, and times it until the first screen is drawn and the row count is known; beside
// it, plain SQLite counting the rows and reading the first 50 of them in the same order. The run
// ends with the window's time as a ratio of the plain one and the target 1.5 x plain + 50 ms.

#include "browse/SelausForm2.h"
#include "browse/selausasennus.h"
#include "browse/selausruudukko.h"
#include "bench_memory.h"
#include "company_generator.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/selausnappaimet.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int FirstScreen = 50;

double plainSeconds(sqlite3* h)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(h, "SELECT count(*) FROM Vienti", -1, &count, nullptr);
    sqlite3_step(count);
    const long long rows = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_stmt* first = nullptr;
    sqlite3_prepare_v2(h, "SELECT * FROM Vienti ORDER BY Tositenumero LIMIT 50", -1, &first, nullptr);
    int read = 0;
    while (sqlite3_step(first) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(first); ++c)
            sqlite3_column_value(first, c);
        ++read;
    }
    sqlite3_finalize(first);
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("plain SQLite: %lld rows counted, %d read, %.3f s\n", rows, read, seconds);
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;

    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(bench::benchEntryCount());
    const double plain = plainSeconds(company->db->handle());

    if (!bench::openInEngine(*company))
        return 1;
    LomakeKehysAsenna();
    SelausAsenna();

    QString definition;
    for (const auto& [key, value] : {std::pair{"Kentät", "*"}, std::pair{"Taulut", "Vienti"},
                                     std::pair{"Lajittelu", "Tositenumero"}, std::pair{"Yksilöintinimi", "Selaa Vienti"}}) {
        QString v = QString::fromUtf8(value);
        ParametriKäsittele(QStringLiteral("Selruutu"), QString::fromUtf8(key), v, definition, QStringLiteral("{Aseta}"));
    }
    const double residentBefore = bench::statusMegabytes();
    QElapsedTimer clock;
    clock.start();
    SelausruutuAvaa(definition);
    QApplication::processEvents();
    SelausForm2* window = nullptr;
    for (ui::Form* form : ui::forms().loaded())
        if (form->Tag == u"Selaa Vienti")
            window = dynamic_cast<SelausForm2*>(form);
    const qint64 rows = window && window->tulos() ? window->tulos()->fullRecordCount() : -1;
    if (window)
        window->ruudukko()->viewport()->repaint();
    const double browse = clock.nsecsElapsed() / 1e9;
    const double residentFirstScreen = bench::statusMegabytes() - residentBefore;
    const QString firstCell = window ? window->ruudukko()->cellText(0, 0) : QString();

    // The first write while the window is open takes the rows the window has not read yet.
    clock.restart();
    Tietokanta->execute(QStringLiteral("UPDATE Vienti SET Tositenumero = Tositenumero WHERE 1 = 0"));
    const double firstWrite = clock.nsecsElapsed() / 1e9;
    // Then the last row: the rows on the way are read again, the table having been written.
    clock.restart();
    const int lastRow = window ? window->ruudukko()->model()->rowCount() - 1 : 0;
    const QString lastCell = window ? window->ruudukko()->cellText(lastRow, 0) : QString();
    const double toTheEnd = clock.nsecsElapsed() / 1e9;
    const double residentLastRow = bench::statusMegabytes() - residentBefore;

    // Where the time goes: the dynaset opened, its full count, then the grid's binding and first screen.
    clock.restart();
    std::unique_ptr<jet::Recordset> entries =
        Tietokanta->openRecordset(QStringLiteral("Select * from Vienti order by Tositenumero"), jet::RecordsetType::Dynaset);
    const double opening = clock.nsecsElapsed() / 1e9;
    clock.restart();
    entries->fullRecordCount();
    const double counting = clock.nsecsElapsed() / 1e9;
    clock.restart();
    SelausRuudukko grid;
    grid.bind(entries.get());
    for (int r = 0; r < FirstScreen; ++r)
        grid.cellText(r, 0);
    const double binding = clock.nsecsElapsed() / 1e9;
    grid.bind(nullptr);
    std::printf("of which: dynaset opened %.3f s, counted %.3f s, grid bound with its first screen %.3f s\n", opening,
                counting, binding);

    std::printf("a first write with the window open: %.3f s, then its last row '%s': %.3f s (target 0.5 s: %s)\n",
                firstWrite, qPrintable(lastCell), toTheEnd, toTheEnd < 0.5 ? "met" : "NOT MET");
    std::printf("window's memory: %.0f MB more resident at its first screen, %.0f MB after its last row; "
                "process peak %.0f MB\n", residentFirstScreen, residentLastRow, bench::statusMegabytes("VmHWM"));
    const double target = 1.5 * plain + 0.050;
    std::printf("browse window: %lld rows, first cell '%s', %.3f s\n", rows, qPrintable(firstCell), browse);
    std::printf("ratio %.1f x plain; target %.3f s (%s)\n", browse / plain, target, browse <= target ? "met" : "NOT MET");
    ui::forms().reset();
    TaulupaikatTyhjennä();
    Tietokanta.reset();
    return rows == company->entries ? 0 : 1;
}
