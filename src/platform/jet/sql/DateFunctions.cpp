// Jet's date functions over day numbers: Year, Month, Day, Weekday, DateValue, TimeValue, Now,
// Date, DateAdd, DateDiff, DateSerial, CDate, and the date text of CStr and &.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetFormat.h"
#include "platform/numeric/CheckedConversion.h"

#include <cmath>

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

// Runs `body` with the first argument's date, giving Null for a Null argument.
template <typename Body>
void withDate(sqlite3_context* c, sqlite3_value* v, Body body)
{
    if (isNull(v)) {
        sqlite3_result_null(c);
        return;
    }
    // When dayNumberOf gives nothing it has already raised the error, so the body is skipped and
    // that error stays the result.
    if (const std::optional<double> day = dayNumberOf(c, v))
        body(*day);
}

void year(sqlite3_context* c, int, Args a) { withDate(c, a[0], [&](double d) { sqlite3_result_int(c, dateOfDayNumber(d).year()); }); }
void month(sqlite3_context* c, int, Args a) { withDate(c, a[0], [&](double d) { sqlite3_result_int(c, dateOfDayNumber(d).month()); }); }
void day(sqlite3_context* c, int, Args a) { withDate(c, a[0], [&](double d) { sqlite3_result_int(c, dateOfDayNumber(d).day()); }); }

// The first day of the week of Weekday, DateDiff and Format: 1 Sunday … 7 Saturday, 0 the default.
std::optional<int> firstDayOfWeekOf(sqlite3_context* c, int argc, Args a, int index)
{
    const std::optional<int> first = choiceOf(c, argc, a, index, 0, 7, 1);
    // An empty optional does not equal 0, so a choice that choiceOf refused passes through as
    // nullopt with its error already raised.
    if (first == 0)
        return 1;
    return first;
}

void weekdayOf(sqlite3_context* c, int argc, Args a)
{
    if (const std::optional<int> first = firstDayOfWeekOf(c, argc, a, 1))
        withDate(c, a[0], [&](double d) { sqlite3_result_int(c, weekday(d, *first)); });
}

void dateValue(sqlite3_context* c, int, Args a)
{
    // Truncation toward zero drops the time on both sides of day 0: 2.75 gives 2 and -1.25 gives
    // -1.
    withDate(c, a[0], [&](double d) { sqlite3_result_double(c, std::trunc(d)); });
}

void timeValue(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0])) {
        sqlite3_result_null(c);
        return;
    }
    const int type = sqlite3_value_type(a[0]);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        // A text is first tried as a bare time; one that is no time goes on to withDate and is
        // read as a date or a number.
        if (const std::optional<double> time = parseTimeText(textOf(a[0]))) {
            sqlite3_result_double(c, *time);
            return;
        }
    }
    // The sign belongs to the day and the fraction is the time, hence fabs: both 2.25 and -2.25
    // give 0.25, six in the morning.
    withDate(c, a[0], [&](double d) { sqlite3_result_double(c, std::fabs(d - std::trunc(d))); });
}

void now(sqlite3_context* c, int, Args) { sqlite3_result_double(c, toDayNumber(currentDateTime())); }
void today(sqlite3_context* c, int, Args) { sqlite3_result_double(c, toDayNumber(currentDateTime().date())); }

void cdate(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0])) {
        raiseJetError(c, ErrInvalidUseOfNull);
        return;
    }
    withDate(c, a[0], [&](double d) { sqlite3_result_double(c, d); });
}

void dateText(sqlite3_context* c, int, Args a)
{
    // The qualified name reaches the formatter in the enclosing namespace; plain dateText would
    // find this function itself.
    withDate(c, a[0], [&](double d) { resultText(c, sql::dateText(d)); });
}

// Amounts beyond these cannot keep a date inside Jet's range of 9900 years.
constexpr qint64 MaxMonthsAdded = 9900 * 12;
constexpr qint64 MaxSecondsAdded = 9900LL * 366 * 86400;

void dateAdd(sqlite3_context* c, int, Args a)
{
    // A Null amount or date gives Null before the interval is read, so an unknown interval raises
    // its error only when both are present.
    if (isNull(a[1]) || isNull(a[2])) {
        sqlite3_result_null(c);
        return;
    }
    const Interval interval = intervalOf(textOf(a[0]));
    const std::optional<double> amount = numberOf(c, a[1]);
    const std::optional<double> day = amount ? dayNumberOf(c, a[2]) : std::nullopt;
    if (!day)
        return;
    const std::optional<qint64> n = truncatedTo<qint64>(*amount);
    if (!n)
        return raiseJetError(c, ErrOverflow);
    // Each valid interval sets exactly one of the two steps to a nonzero value, and an invalid one
    // returns; the division below relies on this.
    qint64 months = 0, seconds = 0;
    switch (interval) {
    case Interval::Year: months = 12; break;
    case Interval::Quarter: months = 3; break;
    case Interval::Month: months = 1; break;
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: seconds = 86400; break;
    case Interval::Week: seconds = 7 * 86400; break;
    case Interval::Hour: seconds = 3600; break;
    case Interval::Minute: seconds = 60; break;
    case Interval::Second: seconds = 1; break;
    case Interval::Invalid: return raiseJetError(c, ErrInvalidArgument);
    }
    // The amount is bounded before it is multiplied: 118,800 months allow 9,900 for years, and
    // hours allow 86,961,600. This keeps the product inside 64 bits and the month count inside the
    // int that addMonths takes.
    const qint64 largest = months ? MaxMonthsAdded / months : MaxSecondsAdded / seconds;
    if (*n < -largest || *n > largest)
        return raiseJetError(c, ErrInvalidArgument);
    const QDateTime at(dateOfDayNumber(*day), timeOfDayNumber(*day));
    // Months go by the calendar, with the day pulled back to the month's last where needed: 31
    // January plus one month is 28 or 29 February.
    const QDateTime result = months ? at.addMonths(static_cast<int>(*n * months)) : at.addSecs(*n * seconds);
    if (!isJetDate(result.date()))
        return raiseJetError(c, ErrInvalidArgument);
    sqlite3_result_double(c, toDayNumber(result));
}

void dateDiff(sqlite3_context* c, int argc, Args a)
{
    if (isNull(a[1]) || isNull(a[2])) {
        sqlite3_result_null(c);
        return;
    }
    const Interval interval = intervalOf(textOf(a[0]));
    const std::optional<double> from = dayNumberOf(c, a[1]);
    const std::optional<double> to = from ? dayNumberOf(c, a[2]) : std::nullopt;
    if (!to)
        return;
    const std::optional<int> firstDay = firstDayOfWeekOf(c, argc, a, 3);
    if (!firstDay)
        return;
    const QDate d1 = dateOfDayNumber(*from), d2 = dateOfDayNumber(*to);
    const qint64 seconds1 = QDateTime(d1, timeOfDayNumber(*from)).toSecsSinceEpoch();
    const qint64 seconds2 = QDateTime(d2, timeOfDayNumber(*to)).toSecsSinceEpoch();
    // DateDiff counts the interval boundaries crossed.
    qint64 result = 0;
    switch (interval) {
    case Interval::Year: result = d2.year() - d1.year(); break;
    case Interval::Quarter: result = (d2.year() * 4 + (d2.month() - 1) / 3) - (d1.year() * 4 + (d1.month() - 1) / 3); break;
    case Interval::Month: result = (d2.year() * 12 + d2.month()) - (d1.year() * 12 + d1.month()); break;
    case Interval::DayOfYear:
    case Interval::Day: result = d1.daysTo(d2); break;
    // Counts whole spans of seven days, not week starts: 13 days give 1 and -13 give -1.
    case Interval::Weekday: result = d1.daysTo(d2) / 7; break;
    case Interval::Week: {
        // Both dates move back to the start of their week, so the distance is a multiple of 7.
        // With Sunday first, Saturday 1.1.2011 goes to 26.12.2010 and Sunday 2.1.2011 stays,
        // giving 1; with Monday first both go to 27.12.2010, giving 0.
        const QDate start1 = d1.addDays(-(weekday(toDayNumber(d1), *firstDay) - 1));
        const QDate start2 = d2.addDays(-(weekday(toDayNumber(d2), *firstDay) - 1));
        result = start1.daysTo(start2) / 7;
        break;
    }
    case Interval::Hour: result = seconds2 / 3600 - seconds1 / 3600; break;
    case Interval::Minute: result = seconds2 / 60 - seconds1 / 60; break;
    case Interval::Second: result = seconds2 - seconds1; break;
    case Interval::Invalid: raiseJetError(c, ErrInvalidArgument); return;
    }
    sqlite3_result_int64(c, result);
}

void dateSerial(sqlite3_context* c, int, Args a)
{
    if (isNull(a[0]) || isNull(a[1]) || isNull(a[2])) {
        sqlite3_result_null(c);
        return;
    }
    const std::optional<double> y = numberOf(c, a[0]);
    const std::optional<double> m = y ? numberOf(c, a[1]) : std::nullopt;
    const std::optional<double> d = m ? numberOf(c, a[2]) : std::nullopt;
    if (!d)
        return;
    const std::optional<int> yearArg = roundedTo<int>(*y), month = roundedTo<int>(*m), dayOfMonth = roundedTo<int>(*d);
    if (!yearArg || !month || !dayOfMonth)
        return raiseJetError(c, ErrOverflow);
    int year = *yearArg;
    // Years 0 to 29 mean 2000 to 2029 and 30 to 99 mean 1930 to 1999; negative years and those
    // from 100 stay as given.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // Months and days beyond their ranges carry over, as in Jet (month 13 is next January, day 0
    // the last day of the month before); counted in 64 bits, the sums cannot overflow.
    const qint64 monthNumber = static_cast<qint64>(year) * 12 + *month - 1;
    // Division in C++ cuts toward zero, so negative month numbers are shifted by 11 to round down:
    // -1 gives year -1, not 0, and the month left over stays within 0 to 11.
    const qint64 carriedYear = monthNumber >= 0 ? monthNumber / 12 : (monthNumber - 11) / 12;
    // One year of slack on either side lets the day bring the date back into range: year 10000,
    // month 1, day 0 is 31.12.9999. The test of the finished date decides.
    if (carriedYear < 100 - 1 || carriedYear > 9999 + 1)
        return raiseJetError(c, ErrInvalidArgument);
    const QDate first(static_cast<int>(carriedYear), static_cast<int>(monthNumber - carriedYear * 12) + 1, 1);
    const QDate date = first.addDays(static_cast<qint64>(*dayOfMonth) - 1);
    if (!isJetDate(date))
        return raiseJetError(c, ErrInvalidArgument);
    sqlite3_result_double(c, toDayNumber(date));
}

// -1 leaves the argument count open for the optional ones, which choiceOf compares with argc.
// jet_now and jet_date carry false because they read the clock.
const ScalarFunction Functions[] = {
    {"jet_year", 1, year},
    {"jet_month", 1, month},
    {"jet_day", 1, day},
    {"jet_weekday", -1, weekdayOf},
    {"jet_datevalue", 1, dateValue},
    {"jet_timevalue", 1, timeValue},
    {"jet_now", 0, now, false},
    {"jet_date", 0, today, false},
    {"jet_cdate", 1, cdate},
    {"jet_datetext", 1, dateText},
    {"jet_dateadd", 3, dateAdd},
    {"jet_datediff", -1, dateDiff},
    {"jet_dateserial", 3, dateSerial},
};

}  // namespace

int registerDateFunctions(sqlite3* db)
{
    return registerScalars(db, Functions, std::size(Functions));
}

}  // namespace zelvo::jet::sql
