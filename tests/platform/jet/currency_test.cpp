/*
 * Pins the arithmetic of a money type that holds amounts as a 64-bit count of ten-thousandths, so
 * 1 is 10000 units. Amounts enter from doubles, text, whole numbers or raw units, and are checked
 * as units or as text. Conversions from double and text can fail, and the tests expect no value
 * then instead of a wrapped one. Rounding takes halves away from zero, judged by the decimal as
 * written and not by the double's binary error.
 */
#include "platform/jet/Currency.h"

#include <gtest/gtest.h>

using zelvo::Currency;

TEST(Currency, DoublesConvertByTheirDecimalValue)
{
    struct Case { double value; int64_t units; };
    // 0.00005 is half a unit and becomes 1, while 0.00004 falls to 0; 5.94573 is 59457.3 units and
    // loses its fraction.
    const Case cases[] = {
        {1.005, 10050}, {0.285, 2850}, {-2.5, -25000}, {0.00005, 1}, {0.00004, 0},
        {123456789012.3456, 1234567890123456}, {5.94573, 59457},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value)->units(), c.units) << c.value;
    // 1e16 would need 1e20 units, past the int64 limit of about 9.2e18.
    EXPECT_FALSE(Currency::fromDouble(1e16).has_value());
}

TEST(Currency, WholeUnitsConvertExactlyAndHalvesAwayFromZero)
{
    // Halves too: -98.99765 is -98.9977 as written, though its double lies just below it.
    for (int64_t k = -2'000'000; k <= 2'000'000; k += 7) {
        ASSERT_EQ(Currency::fromDouble(double(k) / 10000)->units(), k) << k;
        // Below zero k + 0.5 lies nearer zero than k, so rounding away leads back to k: k = -3
        // gives -2.5 units, then -3.
        ASSERT_EQ(Currency::fromDouble((double(k) + 0.5) / 10000)->units(), k >= 0 ? k + 1 : k) << k;
    }
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2)->units(), 3000);
    EXPECT_EQ(Currency::fromDouble(999999999.9999)->units(), 9999999999999);
}

TEST(Currency, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(Currency::fromDouble(1.005)->rounded(2).toText(), "1.01");
    EXPECT_EQ(Currency::fromDouble(0.285)->rounded(2).toText(), "0.29");
    EXPECT_EQ(Currency::fromDouble(-0.285)->rounded(2).toText(), "-0.29");
    EXPECT_EQ(Currency::fromDouble(0.284)->rounded(2).toText(), "0.28");
    EXPECT_EQ(Currency::fromDouble(2.5)->rounded(0).toText(), "3");
}

TEST(Currency, TextRoundTrip)
{
    EXPECT_EQ(Currency::fromText("1234,5")->toText(), "1234.5");
    EXPECT_EQ(Currency::fromText("-0.00005")->units(), -1);
    EXPECT_EQ(Currency::fromText("0")->toText(), "0");
    EXPECT_FALSE(Currency::fromText("12a").has_value());
    EXPECT_FALSE(Currency::fromText("").has_value());
    EXPECT_EQ((Currency::fromInteger(3) - Currency::fromText("0.1").value()).toText(), "2.9");
}

TEST(Currency, TheEndsOfTheRangeShowAndRoundWithoutWrapping)
{
    const Currency pienin = Currency::fromUnits(INT64_MIN);
    const Currency suurin = Currency::fromUnits(INT64_MAX);
    EXPECT_EQ(pienin.toText(), "-922337203685477.5808");
    EXPECT_EQ(suurin.toText(), "922337203685477.5807");
    EXPECT_EQ(suurin.rounded(2).toText(), "922337203685477.58");
    // Rounding .5808 away from zero would give ...478, which the range cannot hold, so the
    // fraction is dropped instead.
    EXPECT_EQ(pienin.rounded(0).toText(), "-922337203685477");
    // Every amount of the range reads back from its text; one beyond either end, also by rounding
    // its fifth decimal, does not read.
    EXPECT_EQ(Currency::fromText(pienin.toText()), pienin);
    EXPECT_EQ(Currency::fromText(suurin.toText()), suurin);
    EXPECT_EQ(Currency::fromText("-922337203685477.5806")->units(), INT64_MIN + 2);
    EXPECT_EQ(Currency::fromText("922337203685470")->toText(), "922337203685470");
    for (const char* ohi : {"922337203685477.5808", "-922337203685477.5809", "922337203685477.58075", "922337203685478",
                            "99999999999999999999", "-9223372036854775808"})
        EXPECT_FALSE(Currency::fromText(ohi).has_value()) << ohi;
}
