#include "maintenance/rahamuunnos.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

Currency Raha(const char* teksti)
{
    return *Currency::fromText(QString::fromLatin1(teksti));
}

TEST(Rahamuunnos, CentsHalvesUpAndTheRateExactly)
{
    struct Tapaus {
        const char* arvo;
        const char* senteiksi;
        const char* markoiksi;
        const char* euroiksi;
    };
    for (const Tapaus& t : {Tapaus{"-699.45", "-699.45", "-4158.74", "-117.64"},
                            Tapaus{"250.10", "250.10", "1487.03", "42.06"},
                            Tapaus{"1234.5678", "1234.57", "7340.41", "207.64"},
                            Tapaus{"0.005", "0.01", "0.03", "0"},
                            Tapaus{"-0.005", "0", "-0.03", "0"},
                            Tapaus{"1.0049", "1", "5.97", "0.17"}}) {
        EXPECT_EQ(SenteiksiPyöristä(Raha(t.arvo)), Raha(t.senteiksi)) << t.arvo;
        EXPECT_EQ(KurssillaKerrottu(Raha(t.arvo), 5.94573), Raha(t.markoiksi)) << t.arvo;
        EXPECT_EQ(KurssillaJaettu(Raha(t.arvo), 5.94573), Raha(t.euroiksi)) << t.arvo;
    }
}

}  // namespace
}  // namespace zelvo
