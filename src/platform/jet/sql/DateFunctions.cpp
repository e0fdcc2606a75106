// Jet's date functions over day numbers: Year, Month, Day, Weekday, DateValue, TimeValue, Now,
// Date, DateAdd, DateDiff, DateSerial, CDate, and the date text of CStr and &.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetFormat.h"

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
    if (const std::optional<double> day = dayNumberOf(c, v))
        body(*day);
}

void year(sqlite3_context* c, int, Args a) { withDate(c, a[0], [&](double d) { sqlite3_result_int(c, dateOfDayNumber(d).year()); }); }
void month(sqlite3_context* c, int, Args a) { withDate(c, a[0], [&](double d) { sqlite3_result_int(c, dateOfDayNumber(d).month()); }); }
void day(sqlite3_context* c, int, Args a) { withDate(c, a[0], [&](double d) { sqlite3_result_int(c, dateOfDayNumber(d).day()); }); }

void weekdayOf(sqlite3_context* c, int argc, Args a)
{
    const int first = argc > 1 && !isNull(a[1]) ? sqlite3_value_int(a[1]) : 1;
    withDate(c, a[0], [&](double d) { sqlite3_result_int(c, weekday(d, first == 0 ? 1 : first)); });
}

void dateValue(sqlite3_context* c, int, Args a)
{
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
        if (const std::optional<double> time = parseTimeText(textOf(a[0]))) {
            sqlite3_result_double(c, *time);
            return;
        }
    }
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
    withDate(c, a[0], [&](double d) { resultText(c, sql::dateText(d)); });
}

void dateAdd(sqlite3_context* c, int, Args a)
{
    if (isNull(a[1]) || isNull(a[2])) {
        sqlite3_result_null(c);
        return;
    }
    const Interval interval = intervalOf(textOf(a[0]));
    const std::optional<double> amount = numberOf(c, a[1]);
    const std::optional<double> day = amount ? dayNumberOf(c, a[2]) : std::nullopt;
    if (!day)
        return;
    const qint64 n = static_cast<qint64>(std::trunc(*amount));
    const QDateTime at(dateOfDayNumber(*day), timeOfDayNumber(*day));
    QDateTime result;
    switch (interval) {
    case Interval::Year: result = at.addYears(static_cast<int>(n)); break;
    case Interval::Quarter: result = at.addMonths(static_cast<int>(3 * n)); break;
    case Interval::Month: result = at.addMonths(static_cast<int>(n)); break;
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: result = at.addDays(n); break;
    case Interval::Week: result = at.addDays(7 * n); break;
    case Interval::Hour: result = at.addSecs(3600 * n); break;
    case Interval::Minute: result = at.addSecs(60 * n); break;
    case Interval::Second: result = at.addSecs(n); break;
    case Interval::Invalid: raiseJetError(c, ErrInvalidArgument); return;
    }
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
    const int firstDay = argc > 3 && !isNull(a[3]) && sqlite3_value_int(a[3]) > 0 ? sqlite3_value_int(a[3]) : 1;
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
    case Interval::Weekday: result = d1.daysTo(d2) / 7; break;
    case Interval::Week: {
        const QDate start1 = d1.addDays(-(weekday(toDayNumber(d1), firstDay) - 1));
        const QDate start2 = d2.addDays(-(weekday(toDayNumber(d2), firstDay) - 1));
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
    int year = static_cast<int>(std::lround(*y));
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // Months and days beyond their ranges carry over, as in Jet (month 13 is next January, day 0
    // the last day of the month before).
    const QDate date = QDate(year, 1, 1).addMonths(static_cast<int>(std::lround(*m)) - 1).addDays(std::llround(*d) - 1);
    sqlite3_result_double(c, toDayNumber(date));
}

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
