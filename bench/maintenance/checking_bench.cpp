// The whole checking run on the generated company of a million entries, each step's repairs in
// one transaction, beside raw SQLite stepping the same queries through to their last row on a
// copy of the file, one transaction a step. Then the year balances that the last step recomputes
// (opening balance plus the year's entries of each posting account), by raw SQLite and by
// `hledger balance` on the same postings written as a journal; the two must agree to the cent.
// Prints the times and their ratios, measured in this run.

#include "bench_sqlite.h"
#include "bench_ui.h"
#include "company_generator.h"
#include "rawcopy.h"
#include "database/tietokanta.h"
#include "maintenance/tarkastusajo.h"
#include "platform/jet/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

namespace {

using zelvo::bench::exec;
using zelvo::bench::prepare;

double seconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e9; }

// The checks' queries in the order of the run, as SQLite text. A row set is read to its end.
constexpr const char* RawChecks[] = {
    "SELECT * FROM \"Tosite\" WHERE \"Yksilöinti\" NOT IN (SELECT \"Tositteen_yksilöinti\" FROM \"Vienti\" WHERE "
    "\"Tosite\".\"Yksilöinti\"=\"Vienti\".\"Tositteen_yksilöinti\" AND \"Vienti\".\"Tositenumero\">0) ORDER BY \"Tositenumero\"",
    "SELECT * FROM \"Parametrit\"",
    "SELECT * FROM \"Tosite\" WHERE \"Pvm\"<10959 ORDER BY \"Tositenumero\"",  // 1.1.1930 as a day number
    "SELECT * FROM \"Vienti\" WHERE \"Pvm\"<10959 ORDER BY \"Tositenumero\"",
    "SELECT * FROM \"Vienti\" WHERE \"ViiteTaulu\"='LaskujenTilierittely' AND \"Vienti_euro\"*100<>floor(\"Vienti_euro\"*100+0.5)",
    "SELECT * FROM \"Vienti\" WHERE \"Vienti_mk\"<>0 AND \"Vienti_euro\"=0 AND abs(\"Vienti_mk\")>0.05",
    "SELECT * FROM \"Vienti\" WHERE \"Tositenumero\"=0",
    "UPDATE \"Tosite\" SET \"Tositenumero\"=99999 WHERE \"Tositenumero\"=0",
    "SELECT DISTINCT \"Tositteen_yksilöinti\" FROM \"Vienti\" WHERE \"Tositenumero\">0 AND \"Tositteen_yksilöinti\" NOT IN "
    "(SELECT \"Yksilöinti\" FROM \"Tosite\" WHERE \"Tosite\".\"Yksilöinti\"=\"Vienti\".\"Tositteen_yksilöinti\")",
    "SELECT \"Tositenumero\",\"Vientiselitys\" FROM \"Vienti\" WHERE instr(\"Vientiselitys\",'|')",
    "SELECT * FROM \"Vienti\" WHERE \"Tositenumero\"<0 AND \"Saldoreskontra_asnro\"<>'' AND \"Saldoreskontratos_yksilöinti\" IS NULL "
    "ORDER BY \"Tositenumero\" DESC",
    "SELECT * FROM \"Vienti\" WHERE (\"Saldoreskontratyyppi\"=1 OR \"Saldoreskontratyyppi\"=2) AND \"Saldoreskontratos_yksilöinti\"=0",
    "SELECT * FROM \"Vienti\" WHERE \"Saldoreskontratila\" IS NULL AND \"Tositenumero\">0",
    "SELECT * FROM \"Vienti\" WHERE (\"Saldoreskontratila\" IS NULL OR \"Saldoreskontratila\"=0) AND \"Tositenumero\"<0",
    "SELECT * FROM \"Vienti\" WHERE \"Tilinro\"='1701' AND \"Saldoreskontratos_yksilöinti\">0 AND \"Saldoreskontratila\"=1 AND "
    "\"Saldoreskontra_suoritettu_euro\"=-\"Vienti_euro\" ORDER BY \"Tositelaji\",\"Tositenumero\",\"Pvm\"",
    "SELECT * FROM \"Vienti\" WHERE \"Saldoreskontratila\"=2 AND sign(\"Saldoreskontra_suoritettu_euro\")<>"
    "sign(\"Saldoreskontra_suoritettu_mk\") ORDER BY \"Tositelaji\",\"Tositenumero\",\"Pvm\"",
    "SELECT * FROM \"Vienti\" WHERE \"Tositenumero\"<0 AND \"Viennin_tyyppi\"=8 AND \"Tositteen_yksilöinti\">0",
    "SELECT * FROM \"Vienti\" WHERE \"Viennin_tyyppi\"=0 AND (\"Alv_koodi\"=2 OR \"Alv_koodi\"=3)",
    "UPDATE \"Tilit\" SET \"Alv_prosentit\"='',\"Alv_autom_vastatilit\"='' WHERE \"Alv_koodi\"=0",
    "SELECT \"Tositelaji\",\"Tositenumero\",sum(\"Vienti_euro\") FROM \"Vienti\" WHERE \"Tositenumero\">0 "
    "GROUP BY \"Tositelaji\",\"Tositenumero\",\"Tositteen_yksilöinti\"",
    "SELECT DISTINCT t.\"Tositelaji\",t.\"Tositenumero\",v.\"Viennin_tyyppi\" FROM \"Tosite\" t,\"Vienti\" v WHERE v.\"Viennin_tyyppi\"=0 "
    "AND t.\"Yksilöinti\"=v.\"Tositteen_yksilöinti\" AND t.\"Tositenumero\" IN (SELECT t.\"Tositenumero\" FROM \"Tosite\" a,"
    "\"Vienti\" av WHERE t.\"Tositenumero\"=a.\"Tositenumero\" AND av.\"Viennin_tyyppi\"=0 AND a.\"Yksilöinti\"=av.\"Tositteen_yksilöinti\" "
    "AND t.\"Tositelaji\"=a.\"Tositelaji\" AND t.\"Yksilöinti\"<>a.\"Yksilöinti\")",
    "SELECT DISTINCT t.\"Tositelaji\",t.\"Tositenumero\",v.\"Viennin_tyyppi\" FROM \"Tosite\" t,\"Vienti\" v WHERE v.\"Viennin_tyyppi\"=1 "
    "AND t.\"Yksilöinti\"=v.\"Tositteen_yksilöinti\" AND t.\"Tositenumero\" IN (SELECT t.\"Tositenumero\" FROM \"Tosite\" a,"
    "\"Vienti\" av WHERE t.\"Tositenumero\"=a.\"Tositenumero\" AND av.\"Viennin_tyyppi\"=1 AND a.\"Yksilöinti\"=av.\"Tositteen_yksilöinti\" "
    "AND t.\"Tositelaji\"=a.\"Tositelaji\" AND t.\"Yksilöinti\"<>a.\"Yksilöinti\")",
    "SELECT * FROM \"Vienti\" WHERE instr(\"Tilinro\",' ')<>0",
    "SELECT * FROM \"Vienti\" WHERE \"Tilinro\"<'0'",
    "SELECT * FROM \"Vienti\" WHERE \"Tilinro\" NOT IN (SELECT \"Tilinro\" FROM \"Tilit\" WHERE \"Vienti\".\"Tilinro\"=\"Tilit\".\"Tilinro\")",
    "SELECT \"Tilinrolajittelu\",\"Tilinro\",\"Tyyppi\" FROM \"Tilit\" WHERE \"Tilinrolajittelu\">10000 OR \"Tilinrolajittelu\"<0 OR "
    "(\"Tilinrolajittelu\"<999 AND substr(\"Tilinro\",4,1)='_') ORDER BY \"Tilinrolajittelu\"",
    "SELECT * FROM \"Tilit\" WHERE \"Tyyppi\"=-1 AND (\"Alkusaldo_mk\" IS NULL OR \"Vuosisaldo_mk\" IS NULL OR \"Alkusaldo_euro\" IS NULL "
    "OR \"Vuosisaldo_euro\" IS NULL)",
    "SELECT * FROM \"Tilit\" WHERE \"Tyyppi\"<>-1 AND (\"Vuosisaldo_mk\"<>0 OR \"Vuosisaldo_euro\"<>0)",
    "SELECT \"Tilinro\",\"Laskennallinen_tili\" FROM \"Tilit\" WHERE \"Laskennallinen_tili\" IS NULL ORDER BY \"Tilinro\"",
};

constexpr const char* LastStep = "UPDATE \"Vienti\" SET \"Laskentakohde\"='' WHERE instr(\"Laskentakohde\",char(0))";

// Steps a query through to its last row; false when it fails.
bool stepAll(sqlite3* h, const char* sql)
{
    sqlite3_stmt* statement = prepare(h, sql);
    if (!statement)
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool inTransaction(sqlite3* h, const char* sql)
{
    exec(h, "BEGIN");
    const bool ok = stepAll(h, sql);
    exec(h, "COMMIT");
    return ok;
}

// The last step's recomputation: the posting accounts, and for each the euro sum of its year's
// entries beside its opening balance. Account number → the recomputed year balance in cents.
QHash<QString, qint64> rawYearBalances(sqlite3* h, bool& ok)
{
    QHash<QString, qint64> balances;
    sqlite3_stmt* accounts = prepare(h, "SELECT \"Tilinro\",\"Alkusaldo_euro\" FROM \"Tilit\" WHERE \"Tyyppi\"=-1");
    sqlite3_stmt* sum = prepare(h, "SELECT sum(\"Vienti_euro\") FROM \"Vienti\" WHERE \"Tilinro\"=?1 AND "
                                   "coalesce(\"Viennin_tyyppi\",0)=0");
    ok = accounts && sum;
    while (ok && sqlite3_step(accounts) == SQLITE_ROW) {
        const auto* number = reinterpret_cast<const char*>(sqlite3_column_text(accounts, 0));
        const double opening = sqlite3_column_double(accounts, 1);
        sqlite3_bind_text(sum, 1, number, -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(sum) == SQLITE_ROW;
        const double entries = ok ? sqlite3_column_double(sum, 0) : 0;
        balances.insert(QString::fromUtf8(number), std::llround((opening + entries) * 100));
        sqlite3_reset(sum);
    }
    sqlite3_finalize(accounts);
    sqlite3_finalize(sum);
    return balances;
}

// The opening balances and the year's entries as an hledger journal: one transaction a voucher,
// each posting unbalanced (in parentheses) so that only the sums per account count.
bool writeJournal(sqlite3* h, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    sqlite3_stmt* openings = prepare(h, "SELECT \"Tilinro\",\"Alkusaldo_euro\" FROM \"Tilit\" WHERE \"Tyyppi\"=-1");
    out << "2011-01-01 alkusaldot\n";
    while (openings && sqlite3_step(openings) == SQLITE_ROW)
        out << "    (t" << reinterpret_cast<const char*>(sqlite3_column_text(openings, 0)) << ")  "
            << QString::number(sqlite3_column_double(openings, 1), 'f', 4) << '\n';
    sqlite3_finalize(openings);
    // Day numbers count from 30.12.1899.
    sqlite3_stmt* entries = prepare(h, "SELECT date(\"Pvm\"+2415018.5),\"Tositteen_yksilöinti\",\"Tilinro\",\"Vienti_euro\" FROM \"Vienti\" "
                                       "WHERE coalesce(\"Viennin_tyyppi\",0)=0 ORDER BY \"Tositteen_yksilöinti\"");
    sqlite3_int64 voucher = -1;
    while (entries && sqlite3_step(entries) == SQLITE_ROW) {
        if (sqlite3_column_int64(entries, 1) != voucher) {
            voucher = sqlite3_column_int64(entries, 1);
            out << '\n' << reinterpret_cast<const char*>(sqlite3_column_text(entries, 0)) << " tosite " << voucher << '\n';
        }
        out << "    (t" << reinterpret_cast<const char*>(sqlite3_column_text(entries, 2)) << ")  "
            << QString::number(sqlite3_column_double(entries, 3), 'f', 4) << '\n';
    }
    sqlite3_finalize(entries);
    return entries != nullptr && out.status() == QTextStream::Ok;
}

// `hledger balance` of the journal, as account number → cents; empty when it failed.
QHash<QString, qint64> hledgerBalances(const QString& hledger, const QString& journal)
{
    QProcess run;
    run.start(hledger, {QStringLiteral("balance"), QStringLiteral("-f"), journal, QStringLiteral("--flat"), QStringLiteral("-N"),
                        QStringLiteral("-O"), QStringLiteral("csv")});
    QHash<QString, qint64> balances;
    if (!run.waitForFinished(-1) || run.exitCode() != 0) {
        std::printf("hledger failed: %s\n", run.readAllStandardError().constData());
        return balances;
    }
    const QList<QByteArray> lines = run.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> cells = line.split(',');
        if (cells.size() != 2)
            continue;
        const QString account = QString::fromUtf8(cells[0]).remove(u'"');
        bool number = false;
        const double euros = QString::fromUtf8(cells[1]).remove(u'"').toDouble(&number);
        if (number && account.startsWith(u't'))
            balances.insert(account.mid(1), std::llround(euros * 100));
    }
    return balances;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;
    bench::Unattended services;
    services.expectedBoxes << QStringLiteral("Tarkastusajo suoritettu");
    ui::setUiServices(&services);

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company)) {
        std::printf("FAILED: the company did not open\n");
        return 1;
    }
    // The generator leaves the kind and the ledger state of an ordinary entry and the calculated
    // flag of an account unset, which the run would repair row by row; the program sets them, so
    // the company is measured as the program keeps it. The raw run works on a copy of the file as
    // the program brought it to this version.
    exec(Tietokanta->handle(), "UPDATE \"Vienti\" SET \"Viennin_tyyppi\"=coalesce(\"Viennin_tyyppi\",0), "
                               "\"Saldoreskontratila\"=coalesce(\"Saldoreskontratila\",0)");
    exec(Tietokanta->handle(), "UPDATE \"Tilit\" SET \"Laskennallinen_tili\"=coalesce(\"Laskennallinen_tili\",0)");
    const QString rawFile = company->folder.filePath(QStringLiteral("raaka.mdb"));
    if (!bench::rawCopy(Tietokanta->handle(), rawFile))
        return 1;
    // Through the engine's connection for its collation, the queries as plain SQLite text.
    auto rawDatabase = jet::Database::open(rawFile);
    if (!rawDatabase) {
        std::printf("FAILED: the copy for the raw run did not open\n");
        return 1;
    }
    sqlite3* raw = rawDatabase->handle();

    bool rawOk = true;
    QElapsedTimer timer;
    timer.start();
    for (const char* check : RawChecks)
        rawOk = inTransaction(raw, check) && rawOk;
    exec(raw, "BEGIN");
    QElapsedTimer lastTimer;
    lastTimer.start();
    const QHash<QString, qint64> rawBalances = rawYearBalances(raw, rawOk);
    const double rawLast = seconds(lastTimer);
    exec(raw, "COMMIT");
    rawOk = inTransaction(raw, LastStep) && rawOk;
    const double rawRun = seconds(timer);

    timer.restart();
    Tarkastusajo();
    const double program = seconds(timer);
    const bool clean = services.boxes == 1;

    std::printf("entries %d, vouchers %d, open invoices %d\n", company->entries, company->vouchers, company->openInvoices);
    std::printf("raw SQLite, the same queries, one transaction a step %.3f s\n", rawRun);
    std::printf("checking run %.3f s = %.2f x raw  [target <= 2]\n", program, program / rawRun);

    const QString hledger = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    if (hledger.isEmpty()) {
        std::printf("hledger is not installed: the comparison of the year balances is skipped\n");
    } else {
        const QString journal = company->folder.filePath(QStringLiteral("viennit.journal"));
        if (!writeJournal(raw, journal)) {
            std::printf("FAILED: the journal for hledger\n");
            return 1;
        }
        timer.restart();
        const QHash<QString, qint64> ledgerBalances = hledgerBalances(hledger, journal);
        const double ledgerTime = seconds(timer);
        int differing = 0;
        for (auto i = rawBalances.cbegin(); i != rawBalances.cend(); ++i)
            differing += i.value() != 0 && ledgerBalances.value(i.key()) != i.value();
        std::printf("year balances of %lld accounts: raw SQLite %.3f s, hledger balance %.3f s = %.2f x raw; %d differ\n",
                    qlonglong(rawBalances.size()), rawLast, ledgerTime, ledgerTime / rawLast, differing);
        rawOk = rawOk && differing == 0 && !ledgerBalances.isEmpty();
    }
    if (!clean || !rawOk)
        std::printf("FAILED: the checking run %s, raw %d\n", clean ? "clean" : "showed other boxes (above)", rawOk);
    return clean && rawOk ? 0 : 1;
}
