// Times the balance-ledger print by period (1.4.–30.9.2011) over the generated company: the
// report's data path, its query with the opening balances, the rows read and their table strings
// built, with the layout on the page skipped; beside raw SQLite running the same union and adding
// up the same sums. Prints the best of a few runs of each and their ratio.

#include "bench_timing.h"
#include "company_generator.h"

#include "reports/raportit.h"

#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

using namespace zelvo;
using bench::bestOf;

// The day number of a date as the company file keeps it.
double päivä(const QDate& pvm) { return double(QDate(1899, 12, 30).daysTo(pvm)); }

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = bench::benchEntryCount();
    std::unique_ptr<bench::GeneratedCompany> company = bench::generateCompany(entries);
    if (!company->db || !company->db->execute(QStringLiteral("UPDATE Parametrit SET Käsittelyvaluutta=1")) ||
        !bench::openAsProgram(*company)) {
        std::fprintf(stderr, "the company does not open\n");
        return 1;
    }
    sqlite3* raw = Tietokanta->handle();

    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("TulKentät"),
                        QStringLiteral("Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.Pvm"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("TulEhto"),
                        QStringLiteral(" where Vienti.Pvm>=DateValue('01/04/2011') and Vienti.Pvm<=DateValue('30/09/2011')"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("TulJärjestys"),
                        QStringLiteral(" order by Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.pvm,"
                                       "Vienti.Saldoreskontratos_yksilöinti"));
    bool ok = true;
    // The layout on the page is not the data path: the print job takes the tables and drops them.
    TulostusOhitetaan = 1;
    const double engine = bestOf(
        [&] {
            QString teksti = pyyntö;
            SaldoreskontraTulosta(teksti);
            return !ViimeisinSqlKysely.isEmpty();
        },
        ok);
    TulostusOhitetaan = 0;

    const QString alku = QString::number(päivä(QDate(2011, 4, 1)));
    const QString loppu = QString::number(päivä(QDate(2011, 9, 30)));
    const QByteArray rawSql =
        QStringLiteral(
            "SELECT Vienti_euro, Tilinro, Saldoreskontra_asnro, Pvm, Tositteen_yksilöinti, Yksilöinti, "
            "Saldoreskontratos_yksilöinti, Saldoreskontratyyppi, Tositelaji, Tositenumero, Vientiselitys, "
            "Vientiselitys_rtf, (SELECT t.Yksilöinti FROM Tosite t WHERE t.Yksilöinti = Vienti.Tositteen_yksilöinti), "
            "(SELECT t.Tositeselitys FROM Tosite t WHERE t.Yksilöinti = Vienti.Tositteen_yksilöinti), "
            "(SELECT t.Tositeselitys_rtf FROM Tosite t WHERE t.Yksilöinti = Vienti.Tositteen_yksilöinti) "
            "FROM Vienti WHERE Pvm >= %1 AND Pvm <= %2 AND Saldoreskontratyyppi IN (1,2,3,4) "
            "UNION SELECT sum(Vienti_euro), Tilinro, Saldoreskontra_asnro, max(Pvm), -1, 0, 0, 0, '', 0, '', '', 0, '', '' "
            "FROM Vienti WHERE Saldoreskontratyyppi IN (1,2,3,4) AND Pvm < %1 GROUP BY Tilinro, Saldoreskontra_asnro "
            "ORDER BY 2, 3, 7, 6")
            .arg(alku, loppu)
            .toUtf8();
    qint64 rivejä = 0;
    const double direct = bestOf(
        [&] {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(raw, rawSql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
                return false;
            }
            // The five sums of the print: openings, new invoices, payments, period and closing.
            std::array<double, 5> summat{};
            rivejä = 0;
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const double summa = sqlite3_column_double(statement, 0);
                const int laji = sqlite3_column_int(statement, 7);
                if (sqlite3_column_int(statement, 4) == -1) {
                    summat[0] += summa;
                } else {
                    summat[laji <= 2 ? 1 : 2] += summa;
                    summat[3] += summa;
                }
                summat[4] += summa;
                ++rivejä;
            }
            sqlite3_finalize(statement);
            return rivejä > 0;
        },
        ok);

    std::printf("entries %d, rows %lld\nbalance-ledger print by period: engine %.3f s, raw SQLite %.3f s, ratio %.2f "
                "(limit 2.00)\n%s\n",
                entries, static_cast<long long>(rivejä), engine, direct, engine / direct,
                ViimeisinSqlKysely.toUtf8().constData());
    Tietokanta.reset();
    return ok ? 0 : 1;
}
