// The year-end changes on the generated company of a million entries (the copies of the closing
// year with their indexes, the balances carried over, the result booked, the new period, the
// closed year's entries and vouchers removed with the open items kept), in one transaction,
// beside the same statements run by plain SQLite in one transaction on a plain copy of the same
// rows with its own connection. The plain file keeps the indexes of the company file, its copies
// get the same indexes as the program's copies, and it removes the entries and vouchers the way
// the program does, so that both sides do the same work with as many indexes to keep up. Prints
// both times and their ratio, measured in this run.

#include "session/tilihaut.h"
#include "bench_sqlite.h"
#include "company_generator.h"
#include "plain_copy.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "maintenance/vuodenvaihde_muutokset.h"
#include "platform/jet/Database.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstdio>

namespace {

double seconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e9; }

constexpr const char* RawStatements[] = {
    "BEGIN",
    "CREATE TABLE \"Tilit_20111231\" AS SELECT * FROM \"Tilit\"",
    "CREATE INDEX \"r_tilit\" ON \"Tilit_20111231\" (\"Tilinro\")",
    "CREATE INDEX \"r_tilit2\" ON \"Tilit_20111231\" (\"Tilinrolajittelu\", \"Tilinro\")",
    "CREATE INDEX \"r_tilit3\" ON \"Tilit_20111231\" (\"Yksilöinti\")",
    "CREATE TABLE \"Tosite_20111231\" AS SELECT * FROM \"Tosite\"",
    "CREATE INDEX \"r_tosite\" ON \"Tosite_20111231\" (\"Tositelaji\")",
    "CREATE INDEX \"r_tosite2\" ON \"Tosite_20111231\" (\"Tositenumero\")",
    "CREATE UNIQUE INDEX \"r_tosite3\" ON \"Tosite_20111231\" (\"Yksilöinti\")",
    "CREATE TABLE \"Vienti_20111231\" AS SELECT * FROM \"Vienti\" WHERE coalesce(\"Viennin_tyyppi\",0)<>1",
    "CREATE INDEX \"r_vienti\" ON \"Vienti_20111231\" (\"Tositelaji\")",
    "CREATE INDEX \"r_vienti2\" ON \"Vienti_20111231\" (\"Tositenumero\")",
    "CREATE INDEX \"r_vienti3\" ON \"Vienti_20111231\" (\"Yksilöinti\")",
    "CREATE INDEX \"r_vienti4\" ON \"Vienti_20111231\" (\"Tilinro\")",
    "CREATE INDEX \"r_vienti5\" ON \"Vienti_20111231\" (\"Pvm\")",
    "CREATE INDEX \"r_vienti6\" ON \"Vienti_20111231\" (\"Kustannuspaikka\")",
    "CREATE INDEX \"r_vienti7\" ON \"Vienti_20111231\" (\"Laskentakohde\")",
    "CREATE INDEX \"r_vienti8\" ON \"Vienti_20111231\" (\"Projekti\")",
    "CREATE INDEX \"r_vienti9\" ON \"Vienti_20111231\" (\"Tositteen_yksilöinti\")",
    "UPDATE \"Tilit\" SET \"Edellinen_vuosi_alkusaldo_mk\"=\"Alkusaldo_mk\", \"Edellinen_vuosi_mk\"=\"Vuosisaldo_mk\", "
    "\"Edellinen_vuosi_alkusaldo_euro\"=\"Alkusaldo_euro\", \"Edellinen_vuosi_euro\"=\"Vuosisaldo_euro\", "
    "\"Alkusaldo_mk\"=CASE WHEN \"Tilinrolajittelu\"<=2999 THEN \"Vuosisaldo_mk\" ELSE 0 END, "
    "\"Alkusaldo_euro\"=CASE WHEN \"Tilinrolajittelu\"<=2999 THEN \"Vuosisaldo_euro\" ELSE 0 END, "
    "\"Vuosisaldo_mk\"=CASE WHEN \"Tilinrolajittelu\"<=2999 THEN \"Vuosisaldo_mk\" ELSE 0 END, "
    "\"Vuosisaldo_euro\"=CASE WHEN \"Tilinrolajittelu\"<=2999 THEN \"Vuosisaldo_euro\" ELSE 0 END WHERE \"Tyyppi\"=-1",
    "UPDATE \"Tilit\" SET \"Vuosisaldo_euro\"=\"Vuosisaldo_euro\"+1, \"Alkusaldo_euro\"=\"Alkusaldo_euro\"+1 "
    "WHERE \"Tilinro\"='2700'",
    "UPDATE \"Parametrit\" SET \"Ed_Vuoden_Tietojen_taulu\"='20111231', \"Viimeinen_tositenro\"=0, \"Suurin_tositenro\"=0",
    // The entries that stay set aside, the table emptied at once and the kept ones put back; so
    // too the vouchers below.
    "CREATE TABLE \"Säilytettävät\" AS SELECT * FROM \"Vienti\" WHERE coalesce(\"Saldoreskontratila\",0)=1 OR "
    "coalesce(\"Viennin_tyyppi\",0)=1",
    "DELETE FROM \"Vienti\"",
    "INSERT INTO \"Vienti\" SELECT * FROM \"Säilytettävät\"",
    "DROP TABLE \"Säilytettävät\"",
    "UPDATE \"Vienti\" SET \"Vientiselitys\"=substr(\"Vientiselitys\"||', '||(SELECT \"Tositeselitys\" FROM \"Tosite\" "
    "WHERE \"Yksilöinti\"=\"Vienti\".\"Tositteen_yksilöinti\"),1,65), \"Vientiselitys_rtf\"=\"Vientiselitys\"||', '||"
    "(SELECT \"Tositeselitys\" FROM \"Tosite\" WHERE \"Yksilöinti\"=\"Vienti\".\"Tositteen_yksilöinti\") "
    "WHERE \"Tositenumero\">0 AND \"Saldoreskontratila\"=1 AND coalesce(\"Viennin_tyyppi\",0)<>1",
    "UPDATE \"Vienti\" SET \"Viennin_tyyppi\"=8 WHERE \"Saldoreskontratila\"=1 AND coalesce(\"Viennin_tyyppi\",0)<>1",
    "UPDATE \"Vienti\" SET \"Tositenumero\"=-\"Tositenumero\", \"Tositteen_yksilöinti\"=0 WHERE \"Tositenumero\">0 AND "
    "\"Saldoreskontratila\"=1 AND coalesce(\"Viennin_tyyppi\",0)<>1",
    "CREATE TABLE \"Säilytettävät\" AS SELECT * FROM \"Tosite\" WHERE \"Yksilöinti\" IN (SELECT \"Tositteen_yksilöinti\" "
    "FROM \"Vienti\" WHERE \"Viennin_tyyppi\"=1)",
    "DELETE FROM \"Tosite\"",
    "INSERT INTO \"Tosite\" SELECT * FROM \"Säilytettävät\"",
    "DROP TABLE \"Säilytettävät\"",
    "UPDATE \"Vienti\" SET \"Viennin_tyyppi\"=0 WHERE \"Viennin_tyyppi\"=1",
    "COMMIT",
};

// The rows that the year-end leaves, to see that both runs did the same work.
QString rowCounts(sqlite3* h)
{
    QString counts;
    for (const char* table : {"Tilit", "Tosite", "Vienti", "Tosite_20111231", "Vienti_20111231"}) {
        const QByteArray sql = QByteArray("SELECT count(*) FROM \"") + table + "\"";
        const qint64 rows = qint64(zelvo::bench::valueOf(h, sql.constData(), -1));
        counts += QStringLiteral("%1 %2, ").arg(QLatin1String(table)).arg(rows);
    }
    return counts;
}

// The same statements on the plain copy; `counts` gets the rows left.
double rawRun(const zelvo::bench::PlainCopy& plain, bool& ok, QString& counts)
{
    ok = bool(plain);
    QElapsedTimer timer;
    timer.start();
    for (const char* statement : RawStatements) {
        char* error = nullptr;
        if (ok && sqlite3_exec(plain.handle(), statement, nullptr, nullptr, &error) != SQLITE_OK) {
            std::printf("raw SQLite failed: %s\n%s\n", error ? error : "", statement);
            ok = false;
        }
        sqlite3_free(error);
    }
    const double time = seconds(timer);
    if (ok)
        counts = rowCounts(plain.handle());
    return time;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace zelvo;

    auto company = bench::generateCompany(bench::benchEntryCount());
    if (!bench::openAsProgram(*company)) {
        std::printf("FAILED: the company did not open\n");
        return 1;
    }
    // The plain run works on a copy of the rows as the program brought the file to this version.
    const bench::PlainCopy plain(*company, {.indexesLikeTheFile = true});
    bool rawOk = false;
    QString rawCounts;
    const double raw = rawRun(plain, rawOk, rawCounts);

    VoitonPaikat = {};
    VoitonPaikat[1] = 1999;
    VoitonPaikat[2] = 2999;
    VoitonPaikat[3] = 3999;
    VuodenvaihteenTiedot tiedot;
    tiedot.alkupvm = QDate(2011, 1, 1);
    tiedot.loppupvm = QDate(2011, 12, 31);
    tiedot.pääte = QStringLiteral("20111231");
    tiedot.voittovaratTili = QStringLiteral("2700");
    tiedot.tulos = Currency::fromInteger(1);
    tiedot.euroina = true;
    TauluEnsimmäinen(ParametritNro);
    tiedot.muistio = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();

    VuodenvaihteenTulos tulos;
    jet::ErrorRecord virhe;
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    {
        Kirjaustapahtuma tapahtuma;
        ok = tapahtuma.tarkista(VuodenvaihdeMuutokset(tiedot, tulos, virhe)) && tapahtuma.vahvista();
    }
    const double program = seconds(timer);

    std::printf("entries %d, vouchers %d, open invoices %d\n", company->entries, company->vouchers, company->openInvoices);
    std::printf("plain SQLite, same statements in one transaction %.3f s\n", raw);
    std::printf("year-end changes in one transaction %.3f s = %.2f x raw  [target <= 1.3]\n", program, program / raw);
    const QString counts = rowCounts(Tietokanta->handle());
    std::printf("rows left: %s\n", qPrintable(counts));
    if (counts != rawCounts)
        std::printf("FAILED: the plain run left %s\n", qPrintable(rawCounts));
    if (!ok || !rawOk)
        std::printf("FAILED: year-end %d (%s), raw %d\n", ok, qPrintable(virhe.description), rawOk);
    return ok && rawOk && counts == rawCounts ? 0 : 1;
}
