#pragma once
// Exact money: a 64-bit count of 1/10000 units, as the database's Currency fields hold it.
// Conversions from double go through the double's shortest decimal form, so 1.005 is 1.0050 and
// rounds as the decimal it was written as.

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace zelvo {

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(int64_t units) { return Currency(units); }
    static constexpr Currency fromInteger(int64_t whole) { return Currency(whole * Scale); }
    // The double's decimal value rounded half away from zero to 4 decimals; nullopt when it does not fit.
    static std::optional<Currency> fromDouble(double value);
    // A plain decimal text: optional sign, digits, optional "." or "," and decimals (rounded to 4).
    static std::optional<Currency> fromText(const QString& text);

    constexpr int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / Scale; }
    // Shortest plain form with "." as the decimal point: "-12.5", "0", "1234.0001".
    QString toText() const;

    // Rounded half away from zero to the given decimals (0 to 4).
    Currency rounded(int decimals) const;

    constexpr Currency operator-() const { return Currency(-units_); }
    constexpr Currency operator+(Currency other) const { return Currency(units_ + other.units_); }
    constexpr Currency operator-(Currency other) const { return Currency(units_ - other.units_); }
    constexpr Currency& operator+=(Currency other) { units_ += other.units_; return *this; }
    constexpr Currency& operator-=(Currency other) { units_ -= other.units_; return *this; }
    constexpr Currency operator*(int64_t factor) const { return Currency(units_ * factor); }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    explicit constexpr Currency(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

}  // namespace zelvo
