// The company file read by the plain sqlite3 shell, which knows nothing of the program's own
// collation and functions: a backup check or a user counts and sums the entries of a company
// that the program has opened and written; with the collation extension delivered beside the
// program loaded, the shell also compares, sorts and checks the text columns as the program does.

#include "Yritysaineisto.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yritysaineisto;

// What the shell prints for the statements on the company file, and what it wrote as errors.
struct ShellRun {
    QString output;
    QString errors;
    int exitCode = -1;
};

// Runs the plain sqlite3 shell, when there is one, on a company file the program has written.
class TavallinenSqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell_ = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (shell_.isEmpty())
            GTEST_SKIP() << "the sqlite3 shell is not installed";
        yritys.ohjelmalleAvaa();
    }

    ShellRun run(QStringList arguments)
    {
        yritys.ohjelmaltaSulje();
        arguments.prepend(QStringLiteral("-bail"));
        QProcess sqlite;
        sqlite.start(shell_, arguments);
        EXPECT_TRUE(sqlite.waitForFinished(30000));
        return {QString::fromUtf8(sqlite.readAllStandardOutput()), QString::fromUtf8(sqlite.readAllStandardError()),
                sqlite.exitCode()};
    }

    Yritysaineisto yritys;

private:
    QString shell_;
};

TEST_F(TavallinenSqlite, ShellCountsAndSumsTheEntriesOfACompanyFile)
{
    // A sale of 1000.00 + 24 % VAT to the bank, and office costs of 50.25 paid from it.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 1240.00}, {QStringLiteral("3000"), -1000.00}, {QStringLiteral("2939"), -240.00}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 2), QStringLiteral("Kulut"),
                       {{QStringLiteral("6800"), 50.25}, {QStringLiteral("1910"), -50.25}});
    const ShellRun shell = run({yritys.polku(), QStringLiteral("select count(*), sum(Vienti_euro) from Vienti;"
                                                               "select sum(Vienti_euro) from Vienti where Vienti_euro > 0;")});
    EXPECT_EQ(shell.errors, QString());
    EXPECT_EQ(shell.exitCode, 0);
    EXPECT_EQ(shell.output, QStringLiteral("5|0.0\n1290.25\n"));
}

TEST_F(TavallinenSqlite, ShellWithTheCollationExtensionQueriesSortsAndChecksTexts)
{
    // Three vouchers whose texts sort apart in Finnish order (Z before Å, Ä, Ö) and in byte order.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Öljy"),
                       {{QStringLiteral("6800"), 20.00}, {QStringLiteral("1910"), -20.00}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 2), QStringLiteral("Ämpäri"),
                       {{QStringLiteral("6800"), 10.50}, {QStringLiteral("1910"), -10.50}});
    yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2011, 3, 3), QStringLiteral("zeniitti"),
                       {{QStringLiteral("1910"), 100.00}, {QStringLiteral("3000"), -100.00}});
    const ShellRun shell =
        run({QStringLiteral("-cmd"), QStringLiteral(".load ") + QStringLiteral(ZELVO_FI_EXTENSION), yritys.polku(),
             QStringLiteral("select count(*), sum(Vienti_euro) from Vienti where Tilinro = '1910';"
                            "select group_concat(Tositeselitys, ',') from (select Tositeselitys from Tosite"
                            " where Tositeselitys in ('Öljy', 'Ämpäri', 'ZENIITTI') order by Tositeselitys);"
                            "pragma integrity_check;")});
    EXPECT_EQ(shell.errors, QString());
    EXPECT_EQ(shell.exitCode, 0);
    // The bank's three entries: -20.00 - 10.50 + 100.00 = 69.50.
    EXPECT_EQ(shell.output, QStringLiteral("3|69.5\nzeniitti,Ämpäri,Öljy\nok\n"));
}

}  // namespace
}  // namespace zelvo
