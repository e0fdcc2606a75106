// Changing and removing a VAT percentage in the accounts' percentage lists: the list rewrite and
// the change of a set of accounts in one transaction.

#include "Tilikanta.h"

#include "accounts/alvprosenttimuutos.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;

TEST(AlvProsenttilista, ItemsAreReplacedOrDroppedWhole)
{
    struct Tapaus {
        const char* lista;
        const char* vanha;
        const char* uusi;
        bool poista;
        const char* tulos;
    };
    const Tapaus tapaukset[] = {
        {"8,22,17", "22", "23", false, "8,23,17"},
        {"22", "22", "23", false, "23"},
        {"8,22,17", "22", "", true, "8,17"},
        {"22", "22", "", true, ""},
        {"2,22", "2", "3", false, "3,22"},      // 2 never matches 22
        {"22,22", "22", "23", false, "23,23"},  // neighbours both change
        {"", "", "24", false, "24"},            // the empty item gives an empty list the percentage
        {"14", "", "24", false, "14"},
        {" 8 ,, 22,", "22", "25.5", false, "8,25.5"},  // blanks and empty items cleaned
        {"25.5,14", "25.5", "26", false, "26,14"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(AlvProsenttilistaMuutettu(t.lista, t.vanha, t.uusi, t.poista), QString::fromUtf8(t.tulos))
            << t.lista << " " << t.vanha;
    EXPECT_TRUE(AlvProsenttiListassa("8, 22", "22"));
    EXPECT_FALSE(AlvProsenttiListassa("122,220", "22"));
    EXPECT_TRUE(AlvProsenttiListassa("", ""));
    EXPECT_FALSE(AlvProsenttiListassa("24", ""));
}

TEST(AlvProsenttimuutos, ListedAccountsChangeTogetherOrNotAtAll)
{
    Tilikanta kanta;
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='8,22,17' where Tilinro='3000'"));
    kanta.sql(QStringLiteral("Update Tilit set Alv_prosentit='22' where Tilinro='4000'"));
    const QStringList tilit{"3000", "3010", "4000"};

    // An account gone from the chart after the list was made: nothing is written.
    auto ei = AlvProsenttiMuutaTileillä({"3000", "3999", "4000"}, "22", "23", false);
    EXPECT_FALSE(ei);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Tiliä 3999 ei löytynyt")});
    EXPECT_EQ(kanta.arvo("3000", "Alv_prosentit").toString(), QStringLiteral("8,22,17"));

    auto muutetut = AlvProsenttiMuutaTileillä(tilit, "22", "23", false);
    ASSERT_TRUE(muutetut);
    ASSERT_EQ(muutetut->size(), 2);
    EXPECT_EQ((*muutetut)[0].vanhat, QStringLiteral("8,22,17"));
    EXPECT_EQ((*muutetut)[0].uudet, QStringLiteral("8,23,17"));
    EXPECT_EQ((*muutetut)[1].nimi, QStringLiteral("Ostot"));
    EXPECT_EQ(kanta.arvo("3000", "Alv_prosentit").toString(), QStringLiteral("8,23,17"));
    EXPECT_EQ(kanta.arvo("4000", "Alv_prosentit").toString(), QStringLiteral("23"));
    EXPECT_EQ(kanta.arvo("3010", "Alv_prosentit").toString(), QStringLiteral("24"));

    muutetut = AlvProsenttiMuutaTileillä(tilit, "23", "", true);
    ASSERT_TRUE(muutetut);
    EXPECT_EQ(kanta.arvo("3000", "Alv_prosentit").toString(), QStringLiteral("8,17"));
    EXPECT_EQ(kanta.arvo("4000", "Alv_prosentit").toString(), QString());
    EXPECT_TRUE(kanta.viestit().isEmpty());
}

}  // namespace
}  // namespace zelvo
