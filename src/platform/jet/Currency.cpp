#include "platform/jet/Currency.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace zelvo {

namespace {

constexpr int64_t powerOfTen(int exponent)
{
    int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// Rounds units to a multiple of 10^(4 - decimals), halves away from zero.
int64_t roundUnits(int64_t units, int decimals)
{
    const int64_t step = powerOfTen(4 - decimals);
    const int64_t remainder = units % step;
    int64_t truncated = units - remainder;
    if (2 * (remainder < 0 ? -remainder : remainder) >= step) {
        // At the very ends of the range the value rounds toward zero instead of past the end.
        int64_t away = 0;
        if (!__builtin_add_overflow(truncated, units < 0 ? -step : step, &away))
            truncated = away;
    }
    return truncated;
}

}  // namespace

std::optional<Currency> Currency::fromDouble(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e14)
        return std::nullopt;
    // The common case without text: a value below 10^9 that has at most 4 decimals lies within
    // 10^-3 units of a whole count, far closer than its 15-digit decimal form could move it.
    const double scaled = value * double(Scale);
    const double whole = std::round(scaled);
    if (std::fabs(value) < 1e9 && std::fabs(scaled - whole) <= 1e-3)
        return Currency(static_cast<int64_t>(whole));
    // The double's shortest decimal form (the one that reads back as the same double), as the
    // engine's SQL rounds it too.
    return fromText(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

std::optional<Currency> Currency::fromText(const QString& text)
{
    const QString s = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    // The magnitude is gathered unsigned, so that every value of the range reads, the most
    // negative one too, and one beyond it does not.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t whole = 0;
    int digits = 0;
    while (i < s.size() && s[i].isDigit()) {
        whole = whole * 10 + uint64_t(s[i++].digitValue());
        if (whole > limit / Scale)
            return std::nullopt;
        ++digits;
    }
    uint64_t fraction = 0;  // in 1/100000, one digit beyond the scale for rounding
    if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
        ++i;
        int places = 0;
        while (i < s.size() && s[i].isDigit()) {
            if (places < 5)
                fraction = fraction * 10 + uint64_t(s[i].digitValue());
            ++places;
            ++digits;
            ++i;
        }
        for (; places < 5; ++places)
            fraction *= 10;
    }
    if (i != s.size() || digits == 0)
        return std::nullopt;
    uint64_t magnitude = whole * Scale + fraction / 10;
    if (fraction % 10 >= 5)  // half away from zero
        ++magnitude;
    if (magnitude > limit)
        return std::nullopt;
    return Currency(negative ? int64_t(0 - magnitude) : int64_t(magnitude));
}

QString Currency::toText() const
{
    // Unsigned, so that the most negative value has its magnitude too.
    const uint64_t magnitude = units_ < 0 ? 0 - uint64_t(units_) : uint64_t(units_);
    QString result = QString::number(magnitude / Scale);
    const uint64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString decimals = QString::number(fraction).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        result += u'.' + decimals;
    }
    return units_ < 0 ? u'-' + result : result;
}

Currency Currency::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    return Currency(roundUnits(units_, decimals < 0 ? 0 : decimals));
}

}  // namespace zelvo
