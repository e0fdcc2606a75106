#pragma once
// Dates as Jet stores them: day numbers with day 0 = 30.12.1899 and the time as the fraction
// (for days before day 0 the fraction still counts forward from midnight).

#include <QDateTime>
#include <functional>
#include <optional>

namespace zelvo::jet::sql {

// Jet's dates run from 1.1.100 (day -657434) to 31.12.9999 (day 2958465).
inline constexpr double FirstDayNumber = -657434;
inline constexpr double LastDayNumber = 2958465;
// True for a day number of a date in that range, its time included.
bool isDayNumber(double dayNumber);
bool isJetDate(const QDate& date);

double toDayNumber(const QDate& date, const QTime& time = QTime(0, 0));
double toDayNumber(const QDateTime& dateTime);
// The date of a day number; an invalid date outside Jet's range.
QDate dateOfDayNumber(double dayNumber);
QTime timeOfDayNumber(double dayNumber);

// A #…# literal of Jet SQL: month first (m/d/yyyy), or yyyy-mm-dd, with an optional time.
std::optional<double> parseDateLiteral(const QString& text);
// A date text as DateValue/CDate read it: day first (d.m.yyyy, dd/mm/yy, d-m-yyyy), or yyyy-mm-dd,
// with an optional time; two-digit years 00–29 are 2000s.
std::optional<double> parseDateText(const QString& text);
// A time text "h:mm[:ss]" as a fraction of a day.
std::optional<double> parseTimeText(const QString& text);

// A date interval of DateAdd, DateDiff and DatePart: yyyy q m y d w ww h n s ("y" day of the
// year, "w" weekday, "ww" week).
enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second, Invalid };
Interval intervalOf(const QString& text);

// Short date and time as the program shows them: "1.2.2011", "1.2.2011 8:05:00", "8:05:00".
QString dateText(double dayNumber);

// The clock of Now() and Date(): the one installed with setClock(), else the system clock.
QDateTime currentDateTime();

}  // namespace zelvo::jet::sql
