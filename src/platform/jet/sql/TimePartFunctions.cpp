// Jet's functions that take one part of a date: DatePart, Hour, Minute, Second.

#include "platform/jet/sql/FunctionSupport.h"
#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetError.h"
#include "platform/jet/sql/JetFormat.h"

namespace zelvo::jet::sql {

namespace {

using Args = sqlite3_value**;

// The day number of an argument; nullopt with Null given for a Null one (or an error raised).
std::optional<double> dayOrNull(sqlite3_context* c, sqlite3_value* v)
{
    // The Null result is set here, so a caller that gets nullopt must return without setting a
    // result of its own.
    if (isNull(v)) {
        sqlite3_result_null(c);
        return std::nullopt;
    }
    return dayNumberOf(c, v);
}

void hour(sqlite3_context* c, int, Args a)
{
    // An empty optional skips the result call, because the Null or the error is already in the
    // context; minute and second rely on the same rule.
    if (const auto day = dayOrNull(c, a[0]))
        sqlite3_result_int(c, timeOfDayNumber(*day).hour());
}

void minute(sqlite3_context* c, int, Args a)
{
    if (const auto day = dayOrNull(c, a[0]))
        sqlite3_result_int(c, timeOfDayNumber(*day).minute());
}

void second(sqlite3_context* c, int, Args a)
{
    if (const auto day = dayOrNull(c, a[0]))
        sqlite3_result_int(c, timeOfDayNumber(*day).second());
}

// DatePart(interval, date[, first day of week[, first week of year]]).
void datePart(sqlite3_context* c, int argc, Args a)
{
    // The date is read before the other arguments, so a Null date gives Null even with an unknown
    // interval or week arguments out of range.
    const auto day = dayOrNull(c, a[1]);
    if (!day)
        return;
    WeekRule rule;
    // Null, zero, negative numbers and text that does not start with a number (read as 0) all
    // leave the default of WeekRule in place.
    if (argc > 2 && !isNull(a[2]) && sqlite3_value_int(a[2]) > 0)
        rule.firstDayOfWeek = sqlite3_value_int(a[2]);
    if (argc > 3 && !isNull(a[3]) && sqlite3_value_int(a[3]) > 0)
        rule.firstWeekOfYear = sqlite3_value_int(a[3]);
    // The arguments were filtered from below, so only the upper ends are left to check: a first
    // day of 8 or a first week of 4 is an error, even for intervals such as Year that do not use
    // the rule.
    if (rule.firstDayOfWeek > 7 || rule.firstWeekOfYear > 3)
        return raiseJetError(c, ErrInvalidArgument);
    const QDate date = dateOfDayNumber(*day);
    const QTime time = timeOfDayNumber(*day);
    int part = 0;
    switch (intervalOf(textOf(a[0]))) {
    case Interval::Year: part = date.year(); break;
    // Integer division groups the months in threes: March gives 2 / 3 + 1 = 1, November 10 / 3 + 1
    // = 4.
    case Interval::Quarter: part = (date.month() - 1) / 3 + 1; break;
    case Interval::Month: part = date.month(); break;
    case Interval::DayOfYear: part = date.dayOfYear(); break;
    case Interval::Day: part = date.day(); break;
    case Interval::Weekday: part = weekday(*day, rule.firstDayOfWeek); break;
    case Interval::Week: part = weekOfYear(*day, rule); break;
    case Interval::Hour: part = time.hour(); break;
    case Interval::Minute: part = time.minute(); break;
    case Interval::Second: part = time.second(); break;
    // Returns at once, so the error is not followed by the integer result below.
    case Interval::Invalid: return raiseJetError(c, ErrInvalidArgument);
    }
    sqlite3_result_int(c, part);
}

const ScalarFunction Functions[] = {
    {"jet_datepart", -1, datePart},
    {"jet_hour", 1, hour},
    {"jet_minute", 1, minute},
    {"jet_second", 1, second},
};

}  // namespace

int registerTimePartFunctions(sqlite3* db)
{
    return registerScalars(db, Functions, std::size(Functions));
}

}  // namespace zelvo::jet::sql
