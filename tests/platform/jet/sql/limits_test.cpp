// Edge values and sizes of outside input: huge and non-finite numbers, dates beyond Jet's range,
// texts beyond the string limit and deeply nested or very long statements end in Jet's errors.

#include "SqlFixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

struct LimitCase {
    const char* expression;
    const char* value;  // or "error N"
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.expression; }

QString outcome(SqlFixture& db, const QString& jetSql)
{
    const SqlResult r = db.run(jetSql);
    return r.error ? QStringLiteral("error %1").arg(r.error) : r.rows.join(u';');
}

class EdgeValues : public ::testing::TestWithParam<LimitCase> {};

TEST_P(EdgeValues, GiveJetErrorsOrSoundValues)
{
    SqlFixture db;
    EXPECT_EQ(outcome(db, QStringLiteral("select ") + QString::fromUtf8(GetParam().expression)),
              QString::fromUtf8(GetParam().value));
}

// 40575 is 1.2.2011; 2958465 is 31.12.9999, the last date Jet has.
INSTANTIATE_TEST_SUITE_P(
    Engine, EdgeValues,
    ::testing::Values(
        // Numbers that are no dates.
        LimitCase{"Year(1e300)", "error 6"},
        LimitCase{"Month(-1e300), Day('1e20')", "error 6"},
        LimitCase{"Format(1e15, 'yyyy')", "error 6"},
        LimitCase{"Year(2958465), Year(-657434)", "9999|100"},
        // DateAdd: amounts that fit no whole number, and results beyond 9999.
        LimitCase{"DateAdd('d', 1e300, 40575)", "error 6"},
        LimitCase{"DateAdd('h', 3e15, 40575)", "error 5"},
        LimitCase{"DateAdd('q', 4e18, 40575)", "error 5"},
        LimitCase{"DateAdd('yyyy', 1e10, 40575)", "error 5"},
        LimitCase{"DateAdd('yyyy', 7989, 40575)", "error 5"},
        LimitCase{"DateAdd('s', -9223372036854775808, 40575)", "error 5"},
        LimitCase{"DateAdd('yyyy', 7988, 40575), DateAdd('s', -86400, 40575)", "2958132|40574"},
        // DateSerial: arguments beyond a whole number, and carried dates beyond the range.
        LimitCase{"DateSerial(2011, 1, -1e19)", "error 6"},
        LimitCase{"DateSerial(2011, -2147483648, 1)", "error 5"},
        LimitCase{"DateSerial(2147483647, 1, 1)", "error 5"},
        LimitCase{"DateSerial(9999, 13, 1)", "error 5"},
        LimitCase{"DateSerial(9999, 12, 31), DateSerial(2011, -1, 1), DateSerial(2012, 1, -30)", "2958465|40483|40878"},
        // The first day of the week: 0 … 7.
        LimitCase{"Weekday(40575, -2147483648)", "error 5"},
        LimitCase{"Weekday(40575, 100)", "error 5"},
        LimitCase{"DateDiff('ww', 40575, 40603, 8)", "error 5"},
        LimitCase{"Format(40575, 'w', 9)", "error 5"},
        LimitCase{"Weekday(40575, 0), Weekday(40575, 7), Format(40575, 'w', 2)", "3|4|2"},
        // NaN and infinity are no values.
        LimitCase{"CLng('nan')", "error 6"},
        LimitCase{"CDbl('-inf')", "error 6"},
        LimitCase{"Format(9e999, '0.00')", "error 6"},
        LimitCase{"CStr(9e999)", "error 6"},
        LimitCase{"'a' & -9e999", "error 6"},
        LimitCase{"Val('1e999')", "error 6"},
        LimitCase{"1e300 ^ 2", "error 6"},
        LimitCase{"CLng(2147483648)", "error 6"},
        LimitCase{"CLng(-2147483648.4), CInt(-32768), Round(1.25, 2147483647)", "-2147483648|-32768|1.25"},
        LimitCase{"Nz(9223372036854775807) + 1", "9.22337203685478e+18"},
        // Texts beyond the string limit are refused before they are built.
        LimitCase{"Space(2000000000)", "error 14"},
        LimitCase{"Replace(Space(100000), ' ', Space(100000))", "error 14"},
        LimitCase{"Len(Replace(Space(1000), ' ', 'ab')), Len(Space(100000))", "2000|100000"}));

QString repeated(const QString& part, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

struct NestingCase {
    const char* name;
    QString sql;
    const char* value;
};

void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

class Nesting : public ::testing::TestWithParam<NestingCase> {};

TEST_P(Nesting, IsRefusedBeyondTheLimitAndLongChainsRun)
{
    SqlFixture db;
    EXPECT_EQ(outcome(db, GetParam().sql), QString::fromUtf8(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Nesting,
    ::testing::Values(
        NestingCase{"parentheses90", "select " + repeated("(", 90) + "1" + repeated(")", 90), "1"},
        NestingCase{"parentheses2500", "select " + repeated("(", 2500) + "1" + repeated(")", 2500), "error 3075"},
        NestingCase{"subqueries900", repeated("select (", 900) + "select 1" + repeated(")", 900), "error 3075"},
        NestingCase{"not1000", "select " + repeated("not ", 1000) + "1", "error 3075"},
        NestingCase{"minus1000", "select " + repeated("-", 1000) + "1", "error 3075"},
        NestingCase{"plus90", "select 0" + repeated(" + 1", 90), "90"},
        // Sums of report formulas: 800 terms run, exact money too (400 × 1,15 = 460, not a drifted
        // double); a term more is refused before anything is written.
        NestingCase{"plus800", "select 0" + repeated(" + 1", 799), "799"},
        NestingCase{"money800", "select Vienti_euro" + repeated(" + Vienti_euro", 599) + repeated(" - Vienti_euro", 200)
                                    + " from Vienti where Tilinro = '1920'", "460"},
        NestingCase{"timesAndPlus800", "select 6" + repeated(" - 1 * 2", 399) + repeated(" + 2", 400), "8"},
        NestingCase{"plus801", "select 0" + repeated(" + 1", 800), "error 3360"},
        NestingCase{"or10000", "select count(*) from Tilit where Tilinro like '9*'" + repeated(" or Tilinro like '9*'", 10000),
                    "0"},
        NestingCase{"and10000", "select count(*) from Tilit where Tilinro like '1*'" + repeated(" and not Tilinro like '9*'", 10000),
                    "3"}));

// Longer chains than any formula are refused at once: a clear error, not a crash or a long wait.
TEST(LongChains, OfTenThousandTermsAreRefusedAtOnce)
{
    SqlFixture db;
    for (const QString& sql : {"select 0" + repeated(" + 1", 10000), "select 'a'" + repeated(" & 'a'", 10000),
                               "select Vienti_euro" + repeated(" + Vienti_euro", 1500) + " from Vienti"}) {
        QElapsedTimer kello;
        kello.start();
        const SqlResult r = db.run(sql);
        EXPECT_EQ(r.error, 3360);
        EXPECT_EQ(r.errorText, QStringLiteral("Query is too complex."));
        EXPECT_LT(kello.elapsed(), 3000);
    }
}

}  // namespace

}  // namespace zelvo::test
