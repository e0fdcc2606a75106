// Reading the lines of the structure-change texts.

#include "database/rakennemuutostekstit.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelvo {
namespace {

// A line reads name, type, table and size, then flags. Spaces before the numbers and a slash at
// the end do no harm, and UNIQUE with PRIM brings an index without a flag of its own.
TEST(Rakennemuutostekstit, CommandLinesWithFlags)
{
    const auto komento = KenttäkomentoLue(QStringLiteral("Yksilöinti/ 4/ 14/ 0/AUTOINC/UNIQUE/PRIM/"));
    ASSERT_TRUE(komento);
    EXPECT_EQ(komento->nimi, QStringLiteral("Yksilöinti"));
    EXPECT_EQ(komento->tyyppi, 4);
    EXPECT_EQ(komento->taulunro, 14);
    EXPECT_TRUE(komento->automaattinen && komento->pääavain && komento->yksilöivä && komento->indeksi);

    // A plus before the name asks for a wider field and is not part of the name.
    const auto levennys = KenttäkomentoLue(QStringLiteral("+Tilin_nimi/ 10/ 1/ 60"));
    ASSERT_TRUE(levennys);
    EXPECT_TRUE(levennys->levennys);
    EXPECT_EQ(levennys->nimi, QStringLiteral("Tilin_nimi"));
    EXPECT_EQ(levennys->koko, 60);

    // A negative type is a command, not a field type; the size may be left out and is then 0.
    const auto taulu = KenttäkomentoLue(QStringLiteral("Uusi/-1/ 20"));
    ASSERT_TRUE(taulu);
    EXPECT_EQ(taulu->tyyppi, KomentoUusiTaulu);
    EXPECT_EQ(taulu->koko, 0);
    EXPECT_FALSE(KenttäkomentoLue(QStringLiteral("X/ 10/ 1/ 5/IDX/MUU")));

    // Numbers beyond int stay beyond every valid type, table and size.
    const auto suuret = KenttäkomentoLue(QStringLiteral("X/ 1e300/ 9e18/-1e300"));
    ASSERT_TRUE(suuret);
    EXPECT_EQ(suuret->tyyppi, std::numeric_limits<int>::max());
    EXPECT_EQ(suuret->taulunro, std::numeric_limits<int>::max());
    EXPECT_EQ(suuret->koko, std::numeric_limits<int>::min());
}

// The line is cut at its first three commas, so the comma in the last choice stays in the value.
// With two commas there is no value part, and nothing is returned.
TEST(Rakennemuutostekstit, PropertyValueKeepsCommasAndSemicolons)
{
    const auto rivi = KenttäominaisuusLue(QStringLiteral("Tilit,Saldotyyppi,Valinnat,Ei;Saldo;Saldo ja viennit, lisää"));
    ASSERT_TRUE(rivi);
    EXPECT_EQ(rivi->taulu, QStringLiteral("Tilit"));
    EXPECT_EQ(rivi->kenttä, QStringLiteral("Saldotyyppi"));
    EXPECT_EQ(rivi->ominaisuus, QStringLiteral("Valinnat"));
    EXPECT_EQ(rivi->arvo, QStringLiteral("Ei;Saldo;Saldo ja viennit, lisää"));
    EXPECT_FALSE(KenttäominaisuusLue(QStringLiteral("Tilit,Saldo,Muoto")));
    EXPECT_EQ(MuutosrivitErota(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

}  // namespace
}  // namespace zelvo
