#include "platform/jet/sql/JetDates.h"

#include "platform/jet/sql/JetSql.h"
#include "platform/numeric/CheckedConversion.h"

#include <QRegularExpression>
#include <cmath>
#include <mutex>

namespace zelvo::jet::sql {

namespace {

const QDate DayZero(1899, 12, 30);
constexpr double SecondsPerDay = 86400.0;

std::mutex clockMutex;
std::function<QDateTime()> installedClock;

int fullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// "h:mm[:ss]" at the end of a date text, or the whole text.
const QRegularExpression& timePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?$"));
    return pattern;
}

// Splits "date time" at the first blank.
std::pair<QString, QString> splitDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank < 0)
        return {trimmed, QString()};
    return {trimmed.left(blank), trimmed.mid(blank + 1).trimmed()};
}

std::optional<double> withTime(const QDate& date, const QString& timeText)
{
    if (!date.isValid())
        return std::nullopt;
    double day = toDayNumber(date);
    if (timeText.isEmpty())
        return day;
    const std::optional<double> time = parseTimeText(timeText);
    if (!time)
        return std::nullopt;
    return day < 0 ? day - *time : day + *time;
}

// Three date parts in the given order ("dmy" or "mdy"), or year first when the first has 4 digits.
std::optional<double> parseParts(const QString& text, bool monthFirst)
{
    static const QRegularExpression datePattern(QStringLiteral("^(\\d{1,4})[./-](\\d{1,2})(?:[./-](\\d{1,4}))?\\.?$"));
    const auto [datePart, timePart] = splitDateTime(text);
    const QRegularExpressionMatch m = datePattern.match(datePart);
    if (!m.hasMatch()) {
        if (timePart.isEmpty() && timePattern().match(datePart).hasMatch())
            return parseTimeText(datePart);
        return std::nullopt;
    }
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
    QDate date;
    if (a.size() > 2) {
        if (c.isEmpty())
            return std::nullopt;
        date = QDate(a.toInt(), b.toInt(), c.toInt());
    } else {
        int day = a.toInt(), month = b.toInt();
        if (monthFirst)
            std::swap(day, month);
        if (month > 12 && day <= 12)  // Jet reads an impossible month as the day
            std::swap(day, month);
        const int year = c.isEmpty() ? currentDateTime().date().year() : fullYear(c.toInt(), static_cast<int>(c.size()));
        date = QDate(year, month, day);
    }
    return withTime(date, timePart);
}

}  // namespace

bool isDayNumber(double dayNumber)
{
    return dayNumber > FirstDayNumber - 1 && dayNumber < LastDayNumber + 1;
}

bool isJetDate(const QDate& date)
{
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

double toDayNumber(const QDate& date, const QTime& time)
{
    const double days = static_cast<double>(DayZero.daysTo(date));
    const double fraction = time.msecsSinceStartOfDay() / 1000.0 / SecondsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

double toDayNumber(const QDateTime& dateTime)
{
    return toDayNumber(dateTime.date(), dateTime.time());
}

QDate dateOfDayNumber(double dayNumber)
{
    if (!isDayNumber(dayNumber))
        return QDate();
    return DayZero.addDays(*truncatedTo<qint64>(dayNumber));
}

QTime timeOfDayNumber(double dayNumber)
{
    const double fraction = std::fabs(dayNumber - std::trunc(dayNumber));
    const int seconds = static_cast<int>(std::llround(fraction * SecondsPerDay));
    return QTime(0, 0).addSecs(std::min(seconds, 86399));
}

std::optional<double> parseDateLiteral(const QString& text)
{
    return parseParts(text, true);
}

std::optional<double> parseDateText(const QString& text)
{
    return parseParts(text, false);
}

std::optional<double> parseTimeText(const QString& text)
{
    const QRegularExpressionMatch m = timePattern().match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time.msecsSinceStartOfDay() / 1000.0 / SecondsPerDay;
}

QString dateText(double dayNumber)
{
    const QDate date = dateOfDayNumber(dayNumber);
    const QTime time = timeOfDayNumber(dayNumber);
    const QString dateString = QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
    const QString timeString = time.toString(QStringLiteral("H:mm:ss"));
    if (time == QTime(0, 0))
        return dateString;
    if (std::trunc(dayNumber) == 0)
        return timeString;
    return dateString + u' ' + timeString;
}

QDateTime currentDateTime()
{
    std::lock_guard lock(clockMutex);
    return installedClock ? installedClock() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock)
{
    std::lock_guard lock(clockMutex);
    installedClock = std::move(clock);
}

Interval intervalOf(const QString& text)
{
    const QString key = text.trimmed().toLower();
    if (key == u"yyyy") return Interval::Year;
    if (key == u"q") return Interval::Quarter;
    if (key == u"m") return Interval::Month;
    if (key == u"y") return Interval::DayOfYear;
    if (key == u"d") return Interval::Day;
    if (key == u"w") return Interval::Weekday;
    if (key == u"ww") return Interval::Week;
    if (key == u"h") return Interval::Hour;
    if (key == u"n") return Interval::Minute;
    if (key == u"s") return Interval::Second;
    return Interval::Invalid;
}

}  // namespace zelvo::jet::sql
