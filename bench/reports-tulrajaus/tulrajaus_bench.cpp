// Times the set-up of the report selection window for the journal over the generated company:
// the definition read, the period kinds collected (the entry count, comparison periods, cost
// centres and objects, the months of the entries) and the saved selections loaded; beside raw
// SQLite running the same queries; and the live count of the entry selection dialog (a date range,
// debit amounts only) beside raw SQLite counting with the same conditions. Prints the best of a
// few runs of each and their ratio.

#include "bench_sqlite.h"
#include "bench_timing.h"
#include "company_generator.h"

#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "reports/kptulrajaustila.h"
#include "reports/rajausvalintatila.h"
#include "platform/jet/Recordset.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

using namespace zelvo;
using bench::bestOf;
using bench::rowsOf;


}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db || !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    sqlite3* raw = Tietokanta->handle();
    // The entries are of the current fiscal year, as the journal's month list asks.
    if (sqlite3_exec(raw, "UPDATE Vienti SET Viennin_tyyppi = 0", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;

    const QString definition = QDir(company->folder.path()).filePath(QStringLiteral("Päiväkirja.Lis"));
    QFile file(definition);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("TULRAJAUSFORMI=\"-1\"\r\nmaxsaldovalintalkm=1\r\nmyösedvuodenvientirajaus=1\r\n"
               "seuraavantilikaudenviennitkysymys=1\r\n");
    file.close();
    QString request;
    ToimintopyyntöAseta(request, QStringLiteral("Tulostus"), QStringLiteral("Määritysfile"), definition);
    ToimintopyyntöAseta(request, QStringLiteral("Toiminto"), QStringLiteral("TulKentät"),
                        QStringLiteral("Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti_euro,Vientiselitys"));

    bool ok = true;
    int months = 0;
    const double engine = bestOf(
        [&] {
            KpTulRajausTila state;
            state.aloita(request, TulRajausYritysLue());
            months = int(state.rivit[0].laji.kohdat.size());
            return months > 0;
        },
        ok);
    const double direct = bestOf(
        [&] {
            const int count = rowsOf(raw, "SELECT count(*) FROM Vienti");
            rowsOf(raw, "SELECT * FROM Vertailukausi ORDER BY Vertailukausi");
            rowsOf(raw, "SELECT DISTINCT v.Kustannuspaikka, k.Kustannuspaikan_nimi FROM Vienti v, Kustannuspaikka k "
                        "WHERE v.Kustannuspaikka = k.Kustannuspaikka");
            rowsOf(raw, "SELECT DISTINCT v.Laskentakohde, l.Laskentakohteen_nimi FROM Vienti v, Laskentakohde l "
                        "WHERE v.Laskentakohde = l.Laskentakohde");
            const int rawMonths = rowsOf(raw, "SELECT DISTINCT strftime('%Y', (Pvm - 25569) * 86400, 'unixepoch'), "
                                              "strftime('%m', (Pvm - 25569) * 86400, 'unixepoch') FROM Vienti "
                                              "WHERE Viennin_tyyppi = 0 ORDER BY 1, 2");
            return count > 0 && rawMonths > 0;
        },
        ok);

    std::printf("entries %d, period kinds %d\nreport selection set-up for the journal: engine %.3f s, raw SQLite %.3f s, "
                "ratio %.2f (limit 1.50, under 1 s)\n",
                entries, months, engine, direct, engine / direct);

    // The entry selection dialog's count: the first half of the year, debits only.
    Rajausvalinta selection;
    selection.laatikot[0] = QStringLiteral("010111");
    selection.laatikot[1] = QStringLiteral("300611");
    selection.kredit = false;
    selection.rakenna();
    qint64 engineCount = -1, rawCount = -2;
    const double dialog = bestOf(
        [&] {
            auto count = Tietokanta->openRecordset(selection.laskentakysely());
            engineCount = count && !count->eof() ? count->value(0).value_or(QVariant()).toLongLong() : -1;
            return engineCount >= 0;
        },
        ok);
    const double rawDialog = bestOf(
        [&] {
            sqlite3_stmt* statement = nullptr;
            // 1.1.2011 and 30.6.2011 as day numbers; the last day counts up to its midnight, as a date bound does.
            if (sqlite3_prepare_v2(raw, "SELECT count(*) FROM Vienti WHERE Pvm >= 40544 AND Pvm <= 40724 AND Vienti_euro > 0", -1,
                                   &statement, nullptr) != SQLITE_OK)
                return false;
            if (sqlite3_step(statement) == SQLITE_ROW)
                rawCount = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
            return rawCount >= 0;
        },
        ok);
    ok = ok && engineCount == rawCount;
    std::printf("entry selection count (%lld entries, raw %lld): engine %.3f s, raw SQLite %.3f s, ratio %.2f (limit 1.50)\n",
                static_cast<long long>(engineCount), static_cast<long long>(rawCount), dialog, rawDialog, dialog / rawDialog);
    Tietokanta.reset();
    return ok ? 0 : 1;
}
