// The account selection list with every check (entry counts of the current year and of two
// earlier years' tables of 500,000 entries) and the account browse's entries view of an account
// of about 10,000 entries, on the generated company of a million entries, each timed beside the
// same work in plain SQLite on the same connection: a group-by count over the same tables, and
// the same select of the account's entries. Every row is read. Prints the best of three rounds.

#include "company_generator.h"

#include "accounts/TilienValinta.h"
#include "accounts/tiliselailu_kyselyt.h"
#include "database/avaus.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "database/vientitaulut.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 3;

double best(const std::function<qint64()>& work, qint64& rows)
{
    double fastest = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        rows = work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
}

qint64 engineRows(const QString& sql, const QVariantList& parameters)
{
    auto rs = parameters.isEmpty() ? zelvo::Tietokanta->openRecordset(sql) : zelvo::Tietokanta->openRecordset(sql, parameters);
    qint64 rows = 0;
    for (bool on = rs && rs->hasCurrentRecord(); on; on = rs->moveNext() && rs->hasCurrentRecord()) {
        for (int i = 0; i < rs->fieldCount(); ++i)
            rs->value(i);
        ++rows;
    }
    return rows;
}

qint64 plainRows(const char* sql, const QByteArray& parameter = QByteArray())
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(zelvo::Tietokanta->handle(), sql, -1, &st, nullptr);
    if (!parameter.isEmpty())
        sqlite3_bind_text(st, 1, parameter.constData(), int(parameter.size()), SQLITE_TRANSIENT);
    qint64 rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            sqlite3_column_text(st, i);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zelvo;
    auto company = bench::generateCompany(bench::benchEntryCount());
    // One account of about 10,000 entries for the browse: every hundredth entry moves to it.
    const QByteArray move = "UPDATE Vienti SET Tilinro = '" + bench::accountNumber(0).toUtf8() + "' WHERE Yksilöinti % 100 = 0";
    sqlite3_exec(company->db->handle(), move.constData(), nullptr, nullptr, nullptr);
    for (const char* table : {"Vienti_20101231", "Vienti_20091231"})
        company->db->execute(QStringLiteral("Select * into [%1] from Vienti where Yksilöinti <= %2")
                                 .arg(QLatin1String(table)).arg(company->entries / 2));
    if (!bench::openAsProgram(*company))
        return 1;

    qint64 engine = 0;
    qint64 plain = 0;
    const QString listSql = TilienValintaSql({false, true, true}, AikaisemmatVientitaulut());
    const double listTime = best([&] { return engineRows(listSql, {}); }, engine);
    const double countTime = best(
        [&] {
            return plainRows("SELECT Tilinro, count(*) FROM Vienti GROUP BY Tilinro")
                   + plainRows("SELECT Tilinro, count(*) FROM Vienti_20101231 GROUP BY Tilinro")
                   + plainRows("SELECT Tilinro, count(*) FROM Vienti_20091231 GROUP BY Tilinro");
        },
        plain);
    std::printf("entries %d; account list with every check: %.1f ms (%lld accounts); plain group-by counts: %.1f ms; "
                "ratio %.2f\n",
                company->entries, listTime * 1000, engine, countTime * 1000, listTime / countTime);

    // The account whose entry count is nearest 10,000.
    QByteArray account;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(Tietokanta->handle(),
                           "SELECT Tilinro FROM Vienti GROUP BY Tilinro ORDER BY abs(count(*) - 10000) LIMIT 1", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            account = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    const TiliselailuKysely view = TiliselailuNäkymänKysely(NäkymäViennit, QString::fromUtf8(account), false, false);
    const double viewTime = best([&] { return engineRows(view.sql, view.parametrit); }, engine);
    const double rawTime = best(
        [&] {
            return plainRows("SELECT Vienti.Tositenumero, Vienti.Pvm, Vienti.Vienti_euro, Tosite.Tositeselitys, "
                             "Vienti.Vientiselitys, Vienti.Alv_prosentti, Vienti.Alv_koodi, Vienti.Saldoreskontra_asnro, "
                             "Vienti.Saldoreskontratyyppi FROM Vienti INNER JOIN Tosite ON Tosite.Yksilöinti = "
                             "Vienti.Tositteen_yksilöinti WHERE Vienti.Tilinro = ? ORDER BY Vienti.Tositenumero, Vienti.Pvm",
                             account);
        },
        plain);
    std::printf("entries view of account %s: %.1f ms (%lld rows); plain select: %.1f ms (%lld rows); ratio %.2f\n",
                account.constData(), viewTime * 1000, engine, rawTime * 1000, plain, viewTime / rawTime);
    TietokantaObjektiSulje();
    return 0;
}
