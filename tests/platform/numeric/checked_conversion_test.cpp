/*
 * Checks the conversions from double to integer types at the edges of their ranges. Truncating and
 * rounding give no value when the result does not fit or the input is not finite, whereas clamping
 * gives a number within the bounds it is passed.
 */
#include "platform/numeric/CheckedConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zelvo {
namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(CheckedConversion, TruncatesWithinTheRangeAndRefusesOutside)
{
    struct Case { double value; std::optional<std::int32_t> expected; };
    // The range applies to the truncated value: 2147483647.9 becomes 2147483647 and fits, but
    // 2147483648.0 does not.
    const Case cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.9, 2147483647},
        {2147483648.0, std::nullopt},
        {-2147483648.0, -2147483648},
        {-2147483648.5, -2147483648},
        {-2147483649.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e19, std::nullopt},
        {Nan, std::nullopt},
        {Inf, std::nullopt},
        {-Inf, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(truncatedTo<std::int32_t>(c.value), c.expected) << c.value;
}

TEST(CheckedConversion, SixtyFourBitEdges)
{
    // The largest 64-bit integer has no exact double and rounds up to this very value, so a plain
    // comparison with the converted maximum would let it through.
    EXPECT_EQ(truncatedTo<std::int64_t>(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(truncatedTo<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(truncatedTo<std::int64_t>(9.2e18), std::int64_t{9200000000000000000});
    EXPECT_EQ(truncatedTo<std::uint16_t>(-0.5), std::uint16_t{0});
    EXPECT_EQ(truncatedTo<std::uint16_t>(-1.0), std::nullopt);
    EXPECT_EQ(truncatedTo<std::uint16_t>(65536.0), std::nullopt);
}

TEST(CheckedConversion, RoundsHalvesAwayFromZeroAndClamps)
{
    EXPECT_EQ(roundedTo<int>(2.5), 3);
    EXPECT_EQ(roundedTo<int>(-2.5), -3);
    // Rounding gives 2147483648, one past the largest int.
    EXPECT_EQ(roundedTo<int>(2147483647.5), std::nullopt);
    EXPECT_EQ(clampedTo<int>(1e300, -10, 10), 10);
    EXPECT_EQ(clampedTo<int>(-1e300, -10, 10), -10);
    // NaN compares false with both bounds, and the lower one is the agreed result.
    EXPECT_EQ(clampedTo<int>(Nan, -10, 10), -10);
    EXPECT_EQ(clampedTo<int>(7.9, -10, 10), 7);
}

} // namespace
} // namespace zelvo
