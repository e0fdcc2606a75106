// The company file read by the plain sqlite3 shell, which knows nothing of the program's own
// collation and functions: a backup check or a user counts and sums the entries of a company
// that the program has opened and written.

#include "Yritysaineisto.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yritysaineisto;

TEST(TavallinenSqlite, ShellCountsAndSumsTheEntriesOfACompanyFile)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        GTEST_SKIP() << "the sqlite3 shell is not installed";
    Yritysaineisto yritys;
    yritys.ohjelmalleAvaa();
    // A sale of 1000.00 + 24 % VAT to the bank, and office costs of 50.25 paid from it.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 1240.00}, {QStringLiteral("3000"), -1000.00}, {QStringLiteral("2939"), -240.00}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 2), QStringLiteral("Kulut"),
                       {{QStringLiteral("6800"), 50.25}, {QStringLiteral("1910"), -50.25}});
    yritys.ohjelmaltaSulje();

    QProcess sqlite;
    sqlite.start(shell, {QStringLiteral("-bail"), yritys.polku(),
                         QStringLiteral("select count(*), sum(Vienti_euro) from Vienti;"
                                        "select sum(Vienti_euro) from Vienti where Vienti_euro > 0;")});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardError()), QString());
    EXPECT_EQ(sqlite.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()), QStringLiteral("5|0.0\n1290.25\n"));
}

}  // namespace
}  // namespace zelvo
