// Marks and euros at the fixed rate: exact to the cent, halves towards positive infinity on both
// sides of zero, and amounts whose conversion leaves the Currency range refused.

#include "platform/jet/Euromuunnos.h"

#include <gtest/gtest.h>
#include <limits>

namespace zelvo {
namespace {

constexpr double Kurssi = 5.94573;

Currency R(const char* teksti)
{
    return *Currency::fromText(QString::fromLatin1(teksti));
}

TEST(Euromuunnos, ExactToTheCentWithHalvesUpOnBothSidesOfZero)
{
    struct Tapaus {
        const char* eurot;
        const char* markat;  // eurot × 5.94573 to the cent
    };
    // 500 € is exactly 2972.865 mk: the half goes up, for a negative amount towards zero.
    for (const Tapaus& t : {Tapaus{"500", "2972.87"}, Tapaus{"-500", "-2972.86"}, Tapaus{"1500", "8918.60"},
                            Tapaus{"-1500", "-8918.59"}, Tapaus{"100", "594.57"}, Tapaus{"-50", "-297.29"},
                            Tapaus{"-699.45", "-4158.74"}, Tapaus{"0.0001", "0"}})
        EXPECT_EQ(EurotMarkoiksi(R(t.eurot), Kurssi), R(t.markat)) << t.eurot;
    // An exact half cent of euros needs more decimals than an amount has: 0.02973 mk is 0.005 € to
    // five decimals, 0.0297 mk below it.
    for (const Tapaus& t : {Tapaus{"594.57", "100"}, Tapaus{"-1", "-0.17"}, Tapaus{"100", "16.82"},
                            Tapaus{"-100", "-16.82"}, Tapaus{"1000000000", "168187926.46"}, Tapaus{"0.0297", "0"},
                            Tapaus{"0.0298", "0.01"}, Tapaus{"-0.0298", "-0.01"}})
        EXPECT_EQ(MarkatEuroiksi(R(t.eurot), Kurssi), R(t.markat)) << t.eurot;

    // The cents of a ratio: halves up, negative halves towards zero.
    EXPECT_EQ(SuhdeSenteiksi(R("0.005"), 1, 1), R("0.01"));
    EXPECT_EQ(SuhdeSenteiksi(R("-0.005"), 1, 1), R("0"));
    EXPECT_EQ(SuhdeSenteiksi(R("-0.0051"), 1, 1), R("-0.01"));
    EXPECT_EQ(SuhdeSenteiksi(R("-1.25"), -1, -2), R("-0.62"));
    EXPECT_EQ(SuhdeSenteiksi(R("7"), 1, 0), R("0"));
}

TEST(Euromuunnos, TheOtherCurrencyOnlyWithinTheRange)
{
    EXPECT_EQ(ToisenValuutanSumma(R("100"), true, Kurssi), R("594.57"));
    EXPECT_EQ(ToisenValuutanSumma(R("100"), false, Kurssi), R("16.82"));
    const Currency suurin = Currency::fromUnits(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ToisenValuutanSumma(suurin, true, Kurssi), std::nullopt);
    EXPECT_EQ(ToisenValuutanSumma(-suurin, true, Kurssi), std::nullopt);
    EXPECT_EQ(ToisenValuutanSumma(suurin, false, Kurssi), R("155125981786168.83"));
    EXPECT_EQ(ToisenValuutanSumma(R("155125446787010"), true, Kurssi), R("922334022724928.97"));
}

}  // namespace
}  // namespace zelvo
