#include "maintenance/rahamuunnos.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

Currency Raha(const char* teksti)
{
    return *Currency::fromText(QString::fromLatin1(teksti));
}

TEST(Rahamuunnos, CentsHalvesUp)
{
    struct Tapaus {
        const char* arvo;
        const char* senteiksi;
    };
    for (const Tapaus& t : {Tapaus{"-699.45", "-699.45"},
                            Tapaus{"250.10", "250.10"},
                            Tapaus{"1234.5678", "1234.57"},
                            Tapaus{"0.005", "0.01"},
                            Tapaus{"-0.005", "0"},
                            Tapaus{"1.0049", "1"}}) {
        EXPECT_EQ(SenteiksiPyöristä(Raha(t.arvo)), Raha(t.senteiksi)) << t.arvo;
    }
}

}  // namespace
}  // namespace zelvo
