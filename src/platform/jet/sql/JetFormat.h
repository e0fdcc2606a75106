#pragma once
// Jet's Format(value, mask) with the program's Finnish output: decimal comma, d.m.yyyy, Finnish
// day and month names. "/" and ":" in a mask come out as themselves.

#include <QString>
#include <optional>

namespace zelvo::jet::sql {

// firstDayOfWeek 1 = Sunday … 7 = Saturday; firstWeekOfYear 1 = the week of 1 January,
// 2 = the first week of four days, 3 = the first full week.
struct WeekRule {
    int firstDayOfWeek = 1;
    int firstWeekOfYear = 1;
};

QString formatNumber(double value, const QString& mask);
QString formatDate(double dayNumber, const QString& mask, const WeekRule& rule = WeekRule());
// True when a mask formats dates (holds d, m, y, q, w, h, n or s outside quotes, and no 0 or #).
bool isDateMask(const QString& mask);

// Week of the year and weekday (1 … 7 from the rule's first day) of a day number.
int weekOfYear(double dayNumber, const WeekRule& rule);
int weekday(double dayNumber, int firstDayOfWeek);

}  // namespace zelvo::jet::sql
