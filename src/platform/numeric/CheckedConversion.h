#pragma once
// Conversions from double to an integer type that refuse what the type cannot hold, instead of the
// undefined behaviour of a plain cast. Callers report the refusal in their own terms (an overflow
// error, an invalid-argument error, a clamped value).

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace zelvo {

// The value truncated toward zero, or nothing when it is NaN, infinite or outside T's range.
template <std::integral T>
constexpr std::optional<T> truncatedTo(double value) noexcept
{
    if (std::isnan(value))
        return std::nullopt;
    // Powers of two are exact doubles: [lower, upper) is T's range for whole values.
    const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lower = std::numeric_limits<T>::is_signed ? -upper : 0.0;
    const double whole = std::trunc(value);
    if (!(whole >= lower && whole < upper))
        return std::nullopt;
    return static_cast<T>(whole);
}

// The value rounded to the nearest whole number, halves away from zero, or nothing when it does not fit.
template <std::integral T>
constexpr std::optional<T> roundedTo(double value) noexcept
{
    return truncatedTo<T>(std::round(value));
}

// The value rounded to the nearest whole number, halves to the even neighbour, or nothing when it
// does not fit.
template <std::integral T>
constexpr std::optional<T> roundedHalfEvenTo(double value) noexcept
{
    if (std::isnan(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    double whole = fraction > 0.5 ? below + 1 : below;
    if (fraction == 0.5 && std::fmod(below, 2.0) != 0)
        whole = below + 1;
    return truncatedTo<T>(whole);
}

// The value truncated toward zero and clamped into [low, high]; NaN gives low.
template <std::integral T>
constexpr T clampedTo(double value, T low, T high) noexcept
{
    if (std::isnan(value) || value <= static_cast<double>(low))
        return low;
    if (value >= static_cast<double>(high))
        return high;
    return static_cast<T>(std::trunc(value));
}

} // namespace zelvo
