/*
 * Checks the arithmetic under the VAT reports without a database or a report run: amounts shown in
 * cents or whole units, the three ways of splitting an amount at a rate, and the summing of tax by
 * rate. Amounts are built from decimal text and compared as exact Currency values, so a difference
 * of one cent fails.
 */
#include "tax/alvsummat.h"
#include "tax/alvtilitys.h"

#include "core/luvut.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

// The result is dereferenced unchecked, so the text must be a valid number.
Currency euroa(const char* teksti) { return *Currency::fromText(QString::fromLatin1(teksti)); }

TEST(SummaMuotoile, CentsForEurosAndWholeUnitsCutTowardZeroForMarks)
{
    EXPECT_EQ(SummaMuotoile(2345.678, 1), RahaTekstiksi(2345.68));
    EXPECT_EQ(SummaMuotoile(2345.678, 0), QStringLiteral("2345"));
    EXPECT_EQ(SummaMuotoile(-2345.678, 0), QStringLiteral("-2345"));
    EXPECT_EQ(SummaKatkaise(99.99, 0), 99);
    // Cutting toward zero gives -12, where rounding down would give -13.
    EXPECT_EQ(SummaKatkaise(-12.99, 0), -12);
    EXPECT_EQ(SummaKatkaise(99.99, 1), 99.99);
}

// The splits of the VAT sections: tax of a net amount, base of a booked VAT, base of a gross
// amount; halves of a cent go up.
TEST(AlvSummat, SplitsRoundToCentsWithHalvesUp)
{
    struct Tapaus {
        const char* summa;
        double prosentti;
        const char* vero;         // summa × rate
        const char* perusteVerosta;
        const char* perusteBruttosta;
    };
    // At 24 %, 124 gives 124 × 0,24 = 29,76 as tax, 124 / 0,24 = 516,67 as base of a VAT and 124 /
    // 1,24 = 100 as base of a gross. Rate 0 must give base 0 from a VAT, with no division by zero.
    const Tapaus tapaukset[] = {
        {"-1000", 22, "-220", "-4545.45", "-819.67"},
        {"-220", 22, "-48.4", "-1000", "-180.33"},
        {"-1220", 22, "-268.4", "-5545.45", "-1000"},
        {"100", 22, "22", "454.55", "81.97"},
        {"124", 24, "29.76", "516.67", "100"},
        {"125.5", 25.5, "32", "492.16", "100"},
        {"0.5", 25, "0.13", "2", "0.4"},
        {"-0.5", 25, "-0.12", "-2", "-0.4"},
        {"-220", 0, "0", "0", "-220"},
    };
    for (const Tapaus& t : tapaukset) {
        const Currency summa = euroa(t.summa);
        EXPECT_EQ(alv::osuus(summa, t.prosentti), euroa(t.vero)) << t.summa << " " << t.prosentti;
        EXPECT_EQ(alv::perusteVerosta(summa, t.prosentti), euroa(t.perusteVerosta)) << t.summa << " " << t.prosentti;
        EXPECT_EQ(alv::perusteBruttosta(summa, t.prosentti), euroa(t.perusteBruttosta)) << t.summa << " " << t.prosentti;
    }
    // Up means toward the larger value, not away from zero: -0,125 becomes -0,12.
    EXPECT_EQ(alv::sentteihin(euroa("-0.125")), euroa("-0.12"));
    EXPECT_EQ(alv::sentteihin(euroa("0.125")), euroa("0.13"));
    EXPECT_EQ(alv::verokantana(QVariant(25.5f)), 25.5);
    // 14.1f widened to double is slightly off 14.1; the rate must come back as the exact double.
    EXPECT_EQ(alv::verokantana(QVariant(double(14.1f))), 14.1);
}

// Every rate keeps a slot of its own, 0 and fractions included, however many rates there are.
TEST(AlvVerokannat, EachExactRateIsItsOwnSlot)
{
    AlvVerokannat kannat;
    kannat.lisää(0, euroa("-10"));
    kannat.lisää(24, euroa("-240"));
    kannat.lisää(25.5, euroa("-255"));
    kannat.lisää(24, euroa("-24"));
    kannat.lisää(0, euroa("-1"));
    for (int p = 1; p <= 20; ++p)
        kannat.lisää(100 + p, euroa("1"));
    // Three distinct rates plus twenty make 23; the assertion stops the test before index 22 could
    // run past the end.
    ASSERT_EQ(kannat.kannat().size(), 23u);
    EXPECT_EQ(kannat.kannat()[0].prosentti, 0);
    EXPECT_EQ(kannat.kannat()[0].vero, euroa("-11"));
    EXPECT_EQ(kannat.kannat()[1].vero, euroa("-264"));
    EXPECT_EQ(kannat.kannat()[2].prosentti, 25.5);
    EXPECT_EQ(kannat.kannat()[22].prosentti, 120);
}

}  // namespace
}  // namespace zelvo
