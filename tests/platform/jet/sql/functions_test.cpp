// The Jet function set on the stored types: dates as day numbers, Finnish texts of numbers.

#include "SqlFixture.h"

#include "platform/jet/sql/JetSql.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// One case is one select. An expression may list several columns, whose values are then joined by
// "|", and a single failing column turns the whole case into an error.
struct FunctionCase {
    const char* expression;
    // Compared as exact text. A number shows a point and a text made from a number shows a comma,
    // so CDbl('1,25') gives 1.25 but CStr(1.5) gives 1,5. An empty text shows as nothing between
    // two bars, while Null shows as NULL.
    const char* value;  // or "error N"
};

// googletest finds this by its name and the parameter's namespace, and shows the expression
// instead of the bytes of the struct.
void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.expression; }

// Several cases fix a rule by an edge. Halves are judged by decimal digits: 2.675 lies just below
// the half in binary, yet Round(2.675, 2) gives 2.68. Round takes a half to the even digit, so
// 1.005 gives 1, while Format takes it up to 1,01. DateDiff counts the borders crossed, so
// 31.12.2011 to 1.1.2012 is one year. DateAdd keeps to the month's end: a month after 31.1.2011 is
// 28.2.2011.
class Functions : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(Functions, GiveJetValues)
{
    // Every case gets a company of its own in memory, so none can depend on what another has done.
    SqlFixture db;
    // The cases hold letters such as ä and €, so they must be read as UTF-8. The select has no
    // table and so gives one row.
    const SqlResult r = db.run(QStringLiteral("select ") + QString::fromUtf8(GetParam().expression));
    // An error of SQLite's own shows here as "error -1" and thus cannot pass for one of the Jet
    // numbers expected.
    const QString got = r.error ? QStringLiteral("error %1").arg(r.error) : r.rows.join(u';');
    // On a mismatch the translation is printed too, which tells a wrong translation from a wrong
    // function.
    EXPECT_EQ(got, QString::fromUtf8(GetParam().value)) << r.errorText.toStdString() << "\n" << r.sqlite.toStdString();
}

// 40575 is 1.2.2011 (a Tuesday), 40544 is 1.1.2011 (a Saturday).
INSTANTIATE_TEST_SUITE_P(
    JetFunctions, Functions,
    ::testing::Values(
        // Format: date masks of the program, Finnish numbers.
        FunctionCase{"format(40575,'dd.mm.yyyy')", "01.02.2011"},
        FunctionCase{"format(40575,'d.m.yy')", "1.2.11"},
        FunctionCase{"format(40575,'yyyymm')", "201102"},
        FunctionCase{"format(40575,'yyyyQ')", "20111"},
        FunctionCase{"format(40575,'mm')", "02"},
        FunctionCase{"format(40575,'ww')", "6"},
        FunctionCase{"format(40544,'ww')", "1"},
        FunctionCase{"format(40575.75,'yyyy/mm/dd hh:nn')", "2011/02/01 18:00"},
        FunctionCase{"format(40575.75,'hh:mm:ss')", "18:00:00"},
        FunctionCase{"format('1.2.2011','yyyy')", "2011"},
        FunctionCase{"format(40575,'Short Date')", "1.2.2011"},
        FunctionCase{"format(1234.5,'########0.00')", "1234,50"},
        FunctionCase{"format(-10,'########0.00')", "-10,00"},
        FunctionCase{"format(1234567.891,'#,##0.00')", "1 234 567,89"},
        FunctionCase{"format(1.005,'0.00')", "1,01"},
        FunctionCase{"format(0.256,'0%')", "26%"},
        FunctionCase{"format(0.5,'#.##')", ",5"},
        FunctionCase{"format(1.5)", "1,5"},
        FunctionCase{"format(null,'yyyy')", "NULL"},
        // Dates.
        FunctionCase{"year(40575), month(40575), day(40575), weekday(40575), weekday(40575, 2)", "2011|2|1|3|2"},
        FunctionCase{"DateValue('1.2.2011'), DateValue('01/02/11'), DateValue('2011-02-01'), DateValue(40575.75)",
                     "40575|40575|40575|40575"},
        FunctionCase{"DateValue('31.2.2011')", "error 13"},
        FunctionCase{"TimeValue('18:00'), TimeValue(40575.25)", "0.75|0.25"},
        FunctionCase{"DateSerial(2011,13,0), DateSerial(11,2,1)", "40908|40575"},
        FunctionCase{"DateAdd('m',1,40574), DateAdd('d',-1,40575), DateAdd('yyyy',1,40575)", "40602|40574|40940"},
        FunctionCase{"DateDiff('d',40575,40603), DateDiff('m',40575,40603), DateDiff('yyyy',40908,40909)", "28|1|1"},
        FunctionCase{"CDate('1.2.2011 12:00')", "40575.5"},
        FunctionCase{"CStr(CDate('1.2.2011'))", "1.2.2011"},
        // Numbers.
        FunctionCase{"Val('12,5'), Val(' 1 2 3abc'), Val('1.5e2'), Val('&H1F'), Val(''), Val('-3.25 kg')", "12|123|150|31|0|-3.25"},
        FunctionCase{"Str(5), Str(-1.5), CStr(1.5), CStr(12)", " 5|-1.5|1,5|12"},
        FunctionCase{"CLng(2.5), CInt(3.5), CLng('1234,6'), CDbl('1,25')", "2|4|1235|1.25"},
        FunctionCase{"CInt(40000)", "error 6"},
        FunctionCase{"CLng(null)", "error 94"},
        FunctionCase{"CDbl('abc')", "error 13"},
        FunctionCase{"Int(-9999.5), Fix(-9999.5), Abs(-2), Sgn(-3), Sgn(0)", "-10000|-9999|2|-1|0"},
        FunctionCase{"Round(2.5), Round(3.5), Round(1.005, 2), Round(2.675, 2), Round(-1.5)", "2|4|1|2.68|-2"},
        FunctionCase{"7/2, 7\\2, 7 mod 3, 2^10, -7 mod 3", "3.5|3|1|1024|-1"},
        FunctionCase{"1/0", "error 11"},
        FunctionCase{"5 mod 0", "error 11"},
        FunctionCase{"null/0", "NULL"},
        // Null handling.
        FunctionCase{"IIf(1>2,'a','b'), Nz(null,5), Nz(null), IsNull(null), IsNull(1)", "b|5||-1|0"},
        FunctionCase{"'a' & null & 1.5, '1' + '2', 1 + null, 'x' + null", "a1,5|12|NULL|NULL"},
        FunctionCase{"True, False, Yes, No", "-1|0|-1|0"},
        FunctionCase{"1<2, 1>2, not 1>2, 'a' like 'A', 2 between 1 and 3, null is null, 1 in (2,3)", "-1|0|-1|-1|-1|-1|0"},
        // Texts.
        FunctionCase{"Left('Pankkitili',3), Right('Pankkitili',4), Mid('Pankkitili',3,2), Mid('abc',5), Mid('abc',2)",
                     "Pan|tili|nk||bc"},
        FunctionCase{"Len('Säästö'), Len(null), Len(12.5)", "6|NULL|4"},
        FunctionCase{"InStr(1,'Pankkitili','TILI'), InStr('abc','c'), InStr(4,'abcabc','a'), InStr('abc','x'), InStr(1,'aA','A',0)",
                     "7|3|4|0|2"},
        FunctionCase{"UCase('äöå'), LCase('ÄÖÅ'), Trim('  a b  '), LTrim('  a'), RTrim('a  ')", "ÄÖÅ|äöå|a b|a|a"},
        FunctionCase{"Space(3) & '|', Replace('a-b-c','-','+'), Replace('aXbxc','x','-'), Replace('a-b-c','-','+',3)",
                     "   ||a+b+c|a-b-c|b+c"},
        FunctionCase{"Chr(65), Chr$(128), Chr(228)", "A|€|ä"},
        FunctionCase{"Left('abc',-1)", "error 5"},
        FunctionCase{"Mid('abc',0)", "error 5"},
        FunctionCase{"Str(0.5), Str(-0.25), null & null, 'a' & null, (1=1) + 0, (1=1) = True", " .5|-.25|NULL|a|-1|-1"},
        // Switch and Choose: Null when nothing is chosen; Choose takes the whole part of its index.
        FunctionCase{"Switch(1>2,'a',2>1,'b'), Switch(1>2,'a'), Choose(2,'a','b','c'), Choose(2.7,'a','b'), Choose(4,'a'), "
                     "Choose(0,'a')", "b|NULL|b|b|NULL|NULL"},
        FunctionCase{"Switch(1>2,'a',2>1)", "error 3075"},
        FunctionCase{"String(3,'ab'), String(2,65), String(0,'x') & '|', String(2,228), String(3,null)", "aaa|AA|||ää|NULL"},
        FunctionCase{"String(-1,'a')", "error 5"},
        FunctionCase{"String(3,'')", "error 5"},
        FunctionCase{"Len(String(2000000000,'ä'))", "error 14"},
        FunctionCase{"StrComp('abc','ABC'), StrComp('abc','ABC',0), StrComp('a','b'), StrComp('ä','z'), StrComp(null,'a'), "
                     "StrComp(12,'12')", "0|1|-1|1|NULL|0"},
        FunctionCase{"Asc('A'), Asc('äx'), Asc('€'), Asc('Ω'), Asc(12)", "65|228|128|63|49"},
        FunctionCase{"Asc('')", "error 5"},
        FunctionCase{"Asc(null)", "error 94"},
        FunctionCase{"CCur(1.00005), CCur('2,5'), CCur(-1.00005), CCur(null)", "1.0001|2.5|-1.0001|NULL"},
        FunctionCase{"CCur('x')", "error 13"},
        FunctionCase{"CCur(1e16)", "error 6"},
        // DatePart and the parts of a time (40575.75 is 1.2.2011 18:00).
        FunctionCase{"DatePart('yyyy',40575.75), DatePart('q',40575), DatePart('m',40575), DatePart('y',40575), "
                     "DatePart('d',40575), DatePart('w',40575), DatePart('ww',40575), DatePart('h',40575.75), "
                     "DatePart('ww',40544,2,2), DatePart('w',40575,2), DatePart('d',null)",
                     "2011|1|2|32|1|3|6|18|52|2|NULL"},
        FunctionCase{"DatePart('x',40575)", "error 5"},
        FunctionCase{"Hour(40575.75), Minute(0.5 + 5/1440), Second(40575 + 30/86400), Hour('12:30'), Hour(null)",
                     "18|5|30|12|NULL"}));

// Fixes the time at noon on 1.2.2011, so Date() is the whole day 40575 and Now() is 40575.5.
// DateValue('1.2') names no year and must take it from the same clock, which makes it 40575 as
// well.
TEST(Clock, NowAndDateReadTheInstalledClock)
{
    // The clock is set through a free function and not on a connection, so it has to be in place
    // before the query runs and outlives the fixture.
    jet::sql::setClock([] { return QDateTime(QDate(2011, 2, 1), QTime(12, 0)); });
    SqlFixture db;
    const SqlResult r = db.run(QStringLiteral("select Date(), Now(), DateValue('1.2')"));
    // Taken away before the first ASSERT: a failed ASSERT leaves the test at once, and the fixed
    // time would stay on for the tests that follow.
    jet::sql::setClock({});
    ASSERT_EQ(r.error, 0) << r.errorText.toStdString();
    EXPECT_EQ(r.rows, QStringList{QStringLiteral("40575|40575.5|40575")});
}

// One text, one pattern and whether they match. "*" stands for any run of characters, even an
// empty one, "?" for exactly one and "#" for one digit. Brackets hold a set or range, "!" turns it
// around, and a wildcard inside them is an ordinary character, so "a[*]b" matches only "a*b".
struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

class Like : public ::testing::TestWithParam<LikeCase> {};

// Calls the matcher directly, without a database or a translation, so a failure here points to the
// matching itself.
TEST_P(Like, MatchesAsJet)
{
    // The pattern must cover the whole text, so "abc" does not match "ab". LikeCase has no printer
    // of its own, so the message names the text and the pattern.
    EXPECT_EQ(jet::sql::likeMatch(QString::fromUtf8(GetParam().text), QString::fromUtf8(GetParam().pattern)), GetParam().matches)
        << GetParam().text << " like " << GetParam().pattern;
}

// In "abcabd" against "*ab?" the first "ab" leads nowhere, because "?" takes the "c" and "abd" is
// left over. The matcher has to go back and let "*" take "abc", after which "ab" and "d" fit. The
// cases with "%" and "_" make sure that SQLite's own wildcards stay plain characters, and those
// with Ä and Ö that case is ignored beyond ASCII, inside brackets too.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Like,
    ::testing::Values(LikeCase{"Pankkitili", "*TILI", true}, LikeCase{"Pankkitili", "*pankki*", true},
                      LikeCase{"abc", "a?c", true}, LikeCase{"ac", "a?c", false}, LikeCase{"a1c", "a#c", true},
                      LikeCase{"abc", "a#c", false}, LikeCase{"b", "[a-c]", true}, LikeCase{"d", "[a-c]", false},
                      LikeCase{"d", "[!a-c]", true}, LikeCase{"a*b", "a[*]b", true}, LikeCase{"axb", "a[*]b", false},
                      LikeCase{"ÄÄNI", "ää*", true}, LikeCase{"Öljy", "[ö]LJY", true}, LikeCase{"100%", "100%", true},
                      LikeCase{"1000", "100%", false}, LikeCase{"a_b", "a_b", true}, LikeCase{"axb", "a_b", false},
                      LikeCase{"", "*", true}, LikeCase{"abc", "ab", false}, LikeCase{"abcabd", "*ab?", true},
                      LikeCase{"1910", "19*", true}, LikeCase{"2190", "19*", false}));

}  // namespace

}  // namespace zelvo::test
