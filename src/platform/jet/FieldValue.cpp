#include "platform/jet/FieldValue.h"

#include "platform/jet/JetError.h"
#include "platform/jet/SqliteStatement.h"
#include "platform/jet/StatementColumn.h"

#include <sqlite3.h>

#include <QLocale>
#include <cmath>
#include <limits>

namespace zelvo::jet {

namespace {

const QDate DayZero(1899, 12, 30);
constexpr double SecondsPerDay = 86400.0;

// A number written with "." as the decimal point (blanks around it allowed); nothing else.
std::optional<double> numberOfText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<QDateTime> dateTimeOfText(const QString& text)
{
    const QString t = text.trimmed().simplified();
    static const char* const timeFormats[] = {"H:mm:ss", "H:mm", "H.mm.ss", "H.mm"};
    const qsizetype blank = t.indexOf(u' ');
    const QString datePart = blank < 0 ? t : t.left(blank);
    const QString timePart = blank < 0 ? QString() : t.mid(blank + 1);
    QDate date = QDate::fromString(datePart, QStringLiteral("yyyy-MM-dd"));
    const QStringList parts = datePart.split(u'.');
    if (!date.isValid() && parts.size() == 3 && (parts[2].size() == 4 || parts[2].size() == 2)) {
        bool okDay = false, okMonth = false, okYear = false;
        int year = parts[2].toInt(&okYear);
        if (parts[2].size() == 2)
            year += year < 30 ? 2000 : 1900;  // two-digit years: 00–29 this century
        date = QDate(year, parts[1].toInt(&okMonth), parts[0].toInt(&okDay));
        if (!okDay || !okMonth || !okYear)
            date = QDate();
    }
    QTime time(0, 0);
    if (!date.isValid()) {
        // A time alone stands on day 0.
        for (const char* f : timeFormats) {
            const QTime only = QTime::fromString(t, QLatin1StringView(f));
            if (only.isValid())
                return QDateTime(DayZero, only, Qt::UTC);
        }
        return std::nullopt;
    }
    if (!timePart.isEmpty()) {
        time = QTime();
        for (const char* f : timeFormats) {
            time = QTime::fromString(timePart, QLatin1StringView(f));
            if (time.isValid())
                break;
        }
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time, Qt::UTC);
}

std::optional<bool> booleanOfText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"true" || t == u"yes" || t == u"on" || t == u"tosi" || t == u"kyllä")
        return true;
    if (t == u"false" || t == u"no" || t == u"off" || t == u"epätosi" || t == u"ei")
        return false;
    if (const auto n = numberOfText(t))
        return *n != 0;
    return std::nullopt;
}

bool isNumberVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::UChar: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::Double: case QMetaType::Float: case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// A value as a double for the numeric types; nullopt when it does not convert.
std::optional<double> numberOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toDouble();
    if (isNumberVariant(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QDateTime)
        return dayNumberOf(v.toDateTime());
    if (v.typeId() == QMetaType::QDate)
        return double(DayZero.daysTo(v.toDate()));
    if (v.typeId() == QMetaType::QString)
        return numberOfText(v.toString());
    return std::nullopt;
}

// Banker's rounding, as the engine rounds a number into an integer field.
double roundHalfEven(double v) { return std::nearbyint(v); }

std::optional<QVariant> integerInRange(double v, double low, double high)
{
    const double r = roundHalfEven(v);
    if (r < low || r > high)
        return fail(NumericOverflow), std::nullopt;
    return QVariant(qint64(r));
}

QString textOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toText();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', v.typeId() == QMetaType::Float ? 7 : 15);
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("d.M.yyyy"))
                                         : dt.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("d.M.yyyy"));
    return v.toString();
}

std::optional<QVariant> convert(DataType type, const QVariant& value)
{
    const auto conversionError = [] { return fail(ConversionError), std::optional<QVariant>(); };
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
        if (value.typeId() == QMetaType::QString)
            return value;
        if (value.typeId() == QMetaType::QByteArray)
            return QVariant(QString::fromUtf8(value.toByteArray()));
        return QVariant(textOf(value));
    case DataType::Boolean: {
        std::optional<bool> b;
        if (value.typeId() == QMetaType::Bool)
            b = value.toBool();
        else if (value.typeId() == QMetaType::QString)
            b = booleanOfText(value.toString());
        else if (const auto n = numberOf(value))
            b = *n != 0;
        if (!b)
            return conversionError();
        return QVariant(qint64(*b ? -1 : 0));
    }
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long: {
        const auto n = numberOf(value);
        if (!n)
            return conversionError();
        if (type == DataType::Byte)
            return integerInRange(*n, 0, 255);
        if (type == DataType::Integer)
            return integerInRange(*n, -32768, 32767);
        return integerInRange(*n, -2147483648.0, 2147483647.0);
    }
    case DataType::Single:
    case DataType::Double: {
        const auto n = numberOf(value);
        if (!n)
            return conversionError();
        if (type == DataType::Single) {
            if (std::fabs(*n) > std::numeric_limits<float>::max())
                return fail(NumericOverflow), std::nullopt;
            return QVariant(double(float(*n)));
        }
        return QVariant(*n);
    }
    case DataType::Currency: {
        std::optional<Currency> c;
        if (value.metaType() == QMetaType::fromType<Currency>())
            c = value.value<Currency>();
        else if (value.typeId() == QMetaType::QString) {
            const auto n = numberOfText(value.toString());
            if (!n)
                return conversionError();
            QString plain = value.toString().trimmed();
            if (plain.startsWith(u'+'))
                plain.remove(0, 1);
            c = Currency::fromText(plain);  // exact for plain decimals
            if (!c)
                c = Currency::fromDouble(*n);  // exponent forms
        } else if (const auto n = numberOf(value))
            c = Currency::fromDouble(*n);
        else
            return conversionError();
        if (!c || !currencyStoresExactly(*c))
            return fail(NumericOverflow), std::nullopt;
        return QVariant(c->toDouble());
    }
    case DataType::Date: {
        if (value.typeId() == QMetaType::QDateTime)
            return QVariant(dayNumberOf(value.toDateTime()));
        if (value.typeId() == QMetaType::QDate)
            return QVariant(double(DayZero.daysTo(value.toDate())));
        if (value.typeId() == QMetaType::QString) {
            const auto dt = dateTimeOfText(value.toString());
            if (!dt)
                return conversionError();
            return QVariant(dayNumberOf(*dt));
        }
        if (const auto n = numberOf(value))
            return QVariant(*n);
        return conversionError();
    }
    case DataType::Binary:
    case DataType::LongBinary:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        return QVariant(textOf(value).toUtf8());
    }
    return conversionError();
}

}  // namespace

double dayNumberOf(const QDateTime& dateTime)
{
    const double days = double(DayZero.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 1000.0 / SecondsPerDay;
    // Before day 0 the fraction still counts forward from midnight, as the engine writes it.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime dateTimeOfDayNumber(double dayNumber)
{
    constexpr qint64 MsecsPerDay = 86'400'000;
    constexpr qint64 UnixEpochDay = 25569;  // 1.1.1970
    const double whole = std::trunc(dayNumber);
    const double fraction = std::fabs(dayNumber - whole);
    // Whole seconds, as the engine keeps them.
    const qint64 msecs = std::llround(fraction * SecondsPerDay) * 1000;
    // Before day 0 the fraction still counts forward from midnight.
    const qint64 epochMsecs = (qint64(whole) - UnixEpochDay) * MsecsPerDay + msecs;
    return QDateTime::fromMSecsSinceEpoch(epochMsecs, Qt::UTC);
}

std::optional<QVariant> toComparable(DataType type, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    return convert(type, value);
}

std::optional<QVariant> toStorage(const FieldDef& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    auto stored = convert(field.type, value);
    if (!stored)
        return std::nullopt;
    if (isTextType(field.type)) {
        // Text fields are converted to a QString.
        const QString& text = *static_cast<const QString*>(stored->constData());
        if (field.type == DataType::Text && text.size() > field.effectiveSize())
            return fail(FieldTooSmall), std::nullopt;
        if (text.isEmpty() && !field.allowZeroLength)
            return fail(ZeroLengthNotAllowed), std::nullopt;
    }
    if (field.type == DataType::Binary && stored->toByteArray().size() > MaxTextSize)
        return fail(FieldTooSmall), std::nullopt;
    return stored;
}

namespace {

constexpr double UnitsLimit = 9223372036854775808.0;  // 2^63

// std::llround of a value within [-2^63, 2^63), without the library call: what truncation leaves
// is exact (a value of 2^52 or more is whole already).
int64_t roundHalfAwayFromZero(double value)
{
    const auto whole = int64_t(value);
    const double rest = value - double(whole);
    return whole + int64_t(rest >= 0.5) - int64_t(rest <= -0.5);
}

}  // namespace

Currency currencyOfStored(double stored)
{
    // Only outside arithmetic can leave a value beyond the range in a field: it reads as the end
    // of the range it passed, never as a wrapped count.
    const double units = stored * double(Currency::Scale);
    if (std::isnan(units))
        return Currency();
    if (units >= UnitsLimit)
        return Currency::fromUnits(std::numeric_limits<int64_t>::max());
    if (units < -UnitsLimit)
        return Currency::fromUnits(std::numeric_limits<int64_t>::min());
    return Currency::fromUnits(roundHalfAwayFromZero(units));
}

bool currencyStoresExactly(Currency value)
{
    const double units = value.toDouble() * double(Currency::Scale);
    return units < UnitsLimit && units >= -UnitsLimit && roundHalfAwayFromZero(units) == value.units();
}

QVariant fromStorage(DataType type, const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
        return stored.typeId() == QMetaType::QString ? stored : QVariant(textOf(stored));
    case DataType::Boolean:
        return QVariant(stored.toDouble() != 0);
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        return QVariant(int(stored.toLongLong()));
    case DataType::Single:
        return QVariant(float(stored.toDouble()));
    case DataType::Double:
        return QVariant(stored.toDouble());
    case DataType::Currency:
        return variantHolding(currencyOfStored(stored.toDouble()));
    case DataType::Date:
        return QVariant(dateTimeOfDayNumber(stored.toDouble()));
    case DataType::Binary:
    case DataType::LongBinary:
        return QVariant(stored.toByteArray());
    }
    return stored;
}

QVariant fromStorageByValue(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::LongLong) {
        const qint64 whole = stored.toLongLong();
        return whole >= INT32_MIN && whole <= INT32_MAX ? QVariant(int(whole)) : QVariant(double(whole));
    }
    return stored;
}

void putStatementValue(const SqliteStatement& statement, int column, DataType type, RowSink& sink)
{
    stepped::putColumn(statement, column, type, sink);
}

}  // namespace zelvo::jet
