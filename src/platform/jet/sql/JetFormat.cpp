#include "platform/jet/sql/JetFormat.h"

#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/JetText.h"

#include <QLocale>
#include <cmath>

namespace zelvo::jet::sql {

namespace {

const QLocale& finnish()
{
    static const QLocale locale(QLocale::Finnish, QLocale::Finland);
    return locale;
}

// Splits a mask at ";" outside quotes into its sections.
QStringList sections(const QString& mask)
{
    QStringList out(QString{});
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"')
            quoted = !quoted;
        if (c == u'\\' && i + 1 < mask.size()) {
            out.last() += c;
            out.last() += mask[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            out.append(QString());
            continue;
        }
        out.last() += c;
    }
    return out;
}

QString namedFormat(const QString& mask)
{
    const QString key = mask.toLower();
    if (key == u"short date")
        return QStringLiteral("d.m.yyyy");
    if (key == u"long date")
        return QStringLiteral("d. mmmm\"ta\" yyyy");
    if (key == u"medium date")
        return QStringLiteral("d. mmm yyyy");
    if (key == u"short time")
        return QStringLiteral("hh:nn");
    if (key == u"long time" || key == u"medium time")
        return QStringLiteral("h:nn:ss");
    if (key == u"fixed")
        return QStringLiteral("0.00");
    if (key == u"standard")
        return QStringLiteral("#,##0.00");
    if (key == u"percent")
        return QStringLiteral("0.00%");
    return mask;
}

QString formatNumberSection(double value, const QString& mask)
{
    // The number replaces the run from the first to the last placeholder; the rest is literal.
    qsizetype first = -1, last = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#' || ((c == u'.' || c == u',') && first >= 0)) {
            if (first < 0)
                first = i;
            last = i;
        } else if (c == u'.' && first < 0) {
            first = last = i;
        }
    }
    auto literal = [](const QString& part) {
        QString out;
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (part[i] == u'"')
                continue;
            if (part[i] == u'\\' && i + 1 < part.size()) {
                out += part[++i];
                continue;
            }
            out += part[i];
        }
        return out;
    };
    const bool percent = mask.contains(u'%');
    if (percent)
        value *= 100;
    if (first < 0)
        return literal(mask);
    const QString spec = mask.mid(first, last - first + 1);
    const qsizetype point = spec.indexOf(u'.');
    const QString integerSpec = point < 0 ? spec : spec.left(point);
    const QString fractionSpec = point < 0 ? QString() : spec.mid(point + 1);
    const int minInteger = static_cast<int>(integerSpec.count(u'0'));
    const bool grouping = integerSpec.contains(u',');
    const int maxFraction = static_cast<int>(fractionSpec.count(u'0') + fractionSpec.count(u'#'));
    const int minFraction = static_cast<int>(fractionSpec.count(u'0'));

    const DecimalDigits d = roundedDigits(value, maxFraction);
    QString integer = d.integer;
    if (integer == u"0" && minInteger == 0)
        integer.clear();
    while (integer.size() < minInteger)
        integer.prepend(u'0');
    if (grouping)
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, u' ');
    QString fraction = d.fraction;
    while (fraction.size() > minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString number = integer;
    if (point >= 0)
        number += u',' + fraction;
    if (d.negative)
        number.prepend(u'-');
    return literal(mask.left(first)) + number + literal(mask.mid(last + 1));
}

}  // namespace

int weekday(double dayNumber, int firstDayOfWeek)
{
    const int isoDay = dateOfDayNumber(dayNumber).dayOfWeek();  // 1 Monday … 7 Sunday
    const int sundayBased = isoDay % 7 + 1;                      // 1 Sunday … 7 Saturday
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

int weekOfYear(double dayNumber, const WeekRule& rule)
{
    const QDate date = dateOfDayNumber(dayNumber);
    auto weekStart = [&](const QDate& d) { return d.addDays(-(weekday(toDayNumber(d), rule.firstDayOfWeek) - 1)); };
    auto firstWeekStart = [&](int year) {
        const QDate jan1(year, 1, 1);
        const QDate start = weekStart(jan1);
        const qint64 daysInYear = 7 - start.daysTo(jan1);  // days of that week falling in the year
        if (rule.firstWeekOfYear == 2 && daysInYear < 4)
            return start.addDays(7);
        if (rule.firstWeekOfYear == 3 && daysInYear < 7)
            return start.addDays(7);
        return start;
    };
    QDate first = firstWeekStart(date.year());
    if (date < first)
        first = firstWeekStart(date.year() - 1);
    else if (rule.firstWeekOfYear != 1 && date >= firstWeekStart(date.year() + 1))
        return 1;
    return static_cast<int>(first.daysTo(date) / 7 + 1);
}

bool isDateMask(const QString& mask)
{
    bool quoted = false, dateLetters = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i].toLower();
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#')
            return false;
        if (QStringLiteral("dmyqwhnsc").contains(c))
            dateLetters = true;
    }
    return dateLetters;
}

QString formatNumber(double value, const QString& mask)
{
    const QString named = namedFormat(mask);
    if (named.isEmpty())
        return numberText(value);
    const QStringList parts = sections(named);
    if (value < 0 && parts.size() > 1 && !parts[1].isEmpty())
        return formatNumberSection(-value, parts[1]);
    if (value == 0 && parts.size() > 2 && !parts[2].isEmpty())
        return formatNumberSection(value, parts[2]);
    return formatNumberSection(value, parts[0]);
}

QString formatDate(double dayNumber, const QString& mask, const WeekRule& rule)
{
    const QString m = namedFormat(mask);
    const QDate date = dateOfDayNumber(dayNumber);
    const QTime time = timeOfDayNumber(dayNumber);
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < m.size();) {
        const QChar c = m[i];
        const QChar lower = c.toLower();
        if (c == u'"') {
            const qsizetype close = m.indexOf(u'"', i + 1);
            out += m.mid(i + 1, (close < 0 ? m.size() : close) - i - 1);
            i = close < 0 ? m.size() : close + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < m.size())
                out += m[i + 1];
            i += 2;
            continue;
        }
        qsizetype run = 1;
        while (i + run < m.size() && m[i + run].toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case u'd':
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            else if (run == 3) out += finnish().dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 4) out += finnish().dayName(date.dayOfWeek(), QLocale::LongFormat);
            else out += dateText(std::trunc(dayNumber));
            break;
        case u'm':
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            } else {
                out += finnish().standaloneMonthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            }
            break;
        case u'y':
            if (run >= 3) out += QString::number(date.year());
            else if (run == 2) out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
            else out += QString::number(date.dayOfYear());
            break;
        case u'q': out += QString::number((date.month() - 1) / 3 + 1).repeated(static_cast<int>(run)); break;
        case u'w':
            if (run >= 2) out += QString::number(weekOfYear(dayNumber, rule));
            else out += QString::number(weekday(dayNumber, rule.firstDayOfWeek));
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : QStringLiteral("%1").arg(time.hour(), 2, 10, QLatin1Char('0'));
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : QStringLiteral("%1").arg(time.second(), 2, 10, QLatin1Char('0'));
            break;
        case u'c': out += dateText(dayNumber); break;
        default: out += m.mid(i, run); break;
        }
        if (lower == u'h')
            afterHour = true;
        else if (lower.isLetter())
            afterHour = false;
        i += run;
    }
    return out;
}

}  // namespace zelvo::jet::sql
