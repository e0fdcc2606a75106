/*
 * Turns account balances and entries read from SQLite into journal text, and separately times an
 * external program. The writer runs two queries one after the other, opening balances and then
 * entries, and sends each row through small helpers that format dates, amounts and text. The
 * grouping into transactions rests on the sort order of the second query. The timing function
 * touches no database and runs whatever arguments the caller gives it.
 */
#include "journal_writer.h"

#include "bench_timing.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <sqlite3.h>

#include <cmath>

namespace zelvo::bench {

namespace {

// Dates are stored as days since 30 December 1899.
QString journalDate(double stored) { return QDate(1899, 12, 30).addDays(qint64(stored)).toString(QStringLiteral("yyyy-MM-dd")); }

// Rounds to whole cents first and then splits them as integers. The sign is written separately
// because the euro part can be 0: -0.05 gives -5 cents, then "-", "0" and "05".
QString euros(double amount)
{
    const qint64 cents = std::llround(amount * 100);
    const qint64 whole = std::llabs(cents) / 100;
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "").arg(whole).arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// Copies the text, since SQLite's pointer lasts only until the next step; a NULL column gives an
// empty string.
QString text(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

}  // namespace

bool writeJournal(sqlite3* db, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);

    sqlite3_stmt* st = nullptr;
    // Parametrit is joined without a condition, so it must hold one row; a second would repeat
    // each balance.
    if (sqlite3_prepare_v2(db,
                           "SELECT t.\"Tilinro\", t.\"Alkusaldo_euro\", p.\"Tilikauden_alkupvm\" FROM \"Tilit\" t, "
                           "\"Parametrit\" p WHERE t.\"Alkusaldo_euro\" <> 0 ORDER BY t.\"Tilinro\"",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    // The opening line waits for the first row, so no empty transaction is written when there are
    // no opening balances.
    bool header = false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (!header)
            out << journalDate(sqlite3_column_double(st, 2)) << " Avaus\n";
        header = true;
        out << "    " << text(st, 0) << "  " << euros(sqlite3_column_double(st, 1)) << '\n';
    }
    sqlite3_finalize(st);

    if (sqlite3_prepare_v2(db,
                           "SELECT \"Tositteen_yksilöinti\", \"Pvm\", \"Tositelaji\", \"Tositenumero\", \"Tilinro\", "
                           "\"Vienti_euro\" FROM \"Vienti\" ORDER BY \"Tositteen_yksilöinti\", rowid",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_int64 voucher = -1;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const sqlite3_int64 id = sqlite3_column_int64(st, 0);
        // Sorting keeps a voucher's entries together, so a changed key starts a new transaction:
        // keys 7, 7, 8 give two. Its date and number come from the voucher's first entry.
        if (id != voucher) {
            out << '\n'
                << journalDate(sqlite3_column_double(st, 1)) << ' ' << text(st, 2) << ' '
                << qint64(sqlite3_column_double(st, 3)) << '\n';
            voucher = id;
        }
        out << "    " << text(st, 4) << "  " << euros(sqlite3_column_double(st, 5)) << '\n';
    }
    sqlite3_finalize(st);
    // The stream buffers its output, so a failed write may show in the status only after the
    // flush.
    out.flush();
    return out.status() == QTextStream::Ok;
}

double ledgerToolSeconds(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return -1;
    bool ok = true;
    const double seconds = bestOf(
        [&] {
            QProcess process;
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(path, arguments);
            // -1 waits without a limit; the default would give up after 30 seconds.
            return process.waitForFinished(-1) && process.exitCode() == 0;
        },
        ok);
    return ok ? seconds : -1;
}

}  // namespace zelvo::bench
