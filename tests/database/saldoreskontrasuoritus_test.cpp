// The paid state of a balance-ledger invoice: full payment in either processing currency, part
// payments converted at the euro rate to the cent, reopening.

#include "database/saldoreskontrasuoritus.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

constexpr double Kurssi = 5.94573;

Currency R(const char* teksti)
{
    return *Currency::fromText(QString::fromLatin1(teksti));
}

struct Tapaus {
    const char* kuvaus;
    const char* mk;
    const char* euro;
    const char* suoritettu;
    bool euroina;
    Saldoreskontrasuoritus odotus;
};

TEST(Saldoreskontrasuoritus, PaidInFullOnlyWhenTheSumCancelsToTheCent)
{
    const Saldoreskontrasuoritus täysi{R("-594.57"), R("-100"), SaldoreskontraSuoritettu};
    const Tapaus tapaukset[] = {
        {"exact euros", "594.57", "100", "-100", true, täysi},
        {"exact marks", "594.57", "100", "-594.57", false, täysi},
        {"within half a cent", "594.57", "100", "-100.004", true, täysi},
        {"half a cent over rounds up to nought", "594.57", "100", "-100.005", true, täysi},
        {"half a cent short stays open", "594.57", "100", "-99.995", true,
         {R("-594.54"), R("-99.995"), SaldoreskontraAvoin}},
        {"part in euros", "594.57", "100", "-50", true, {R("-297.29"), R("-50"), SaldoreskontraAvoin}},
        {"part in marks", "594.57", "100", "-100", false, {R("-100"), R("-16.82"), SaldoreskontraAvoin}},
        {"nothing paid reopens", "594.57", "100", "0", true, {R("0"), R("0"), SaldoreskontraAvoin}},
        {"purchase invoice", "-297.29", "-50", "50", true,
         {R("297.29"), R("50"), SaldoreskontraSuoritettu}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(SaldoreskontraSuoritus(R(t.mk), R(t.euro), R(t.suoritettu), t.euroina, Kurssi), t.odotus)
            << t.kuvaus;
    EXPECT_EQ(SaldoreskontraLoppuunsuoritettu(R("594.57"), R("100")), täysi);
}

}  // namespace
}  // namespace zelvo
