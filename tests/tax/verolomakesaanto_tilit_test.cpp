// The tax-form rules over the accounts they select: a tax-form code matched as a whole item, a
// report-code rule with a wrong digit, next-year entries left out of the entry kinds, and the
// accounts that more than one rule used; with the whole-number check and the printed amount of a
// field.

#include "Raporttitesti.h"

#include "tax/verolomakearvot.h"
#include "tax/verolomakesaanto.h"
#include "tax/verolomaketarkistukset.h"

#include <QDate>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

Currency e(double euroa) { return *Currency::fromDouble(euroa); }

class Verolomakesääntöjentilit : public Raporttitesti {
protected:
    void aineisto() override
    {
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='101' WHERE Tilinro='1700'"));
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='1010,205' WHERE Tilinro='1910'"));
        sql(QStringLiteral("UPDATE Tilit SET Raporttikoodi1='44' WHERE Tilinro='3000'"));
        const QDate päivä(2011, 5, 10);
        yritys.lisääTosite(QStringLiteral("M"), 1, päivä, QStringLiteral("Myynti"),
                           {{QStringLiteral("1700"), 400}, {QStringLiteral("1910"), 600}, {QStringLiteral("3000"), -1000}});
        yritys.lisääTosite(QStringLiteral("M"), 2, päivä, QStringLiteral("Pankki"),
                           {{QStringLiteral("1910"), 250}, {QStringLiteral("1910"), -50}, {QStringLiteral("3000"), -200}});
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
        // An entry of the next fiscal year on the same account.
        yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2012, 1, 5), QStringLiteral("Ensi vuosi"),
                           {{QStringLiteral("1910"), 7000}, {QStringLiteral("3000"), -7000}});
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=1 WHERE Viennin_tyyppi IS NULL"));
        // The year-end balances of this year's entries alone.
        sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=400 WHERE Tilinro='1700'"));
        sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=800 WHERE Tilinro='1910'"));
        sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=-1200 WHERE Tilinro='3000'"));
        ajo.lomakekohta = QStringLiteral("6B:Sivu 2");
        ajo.kenttäkuvaus = QStringLiteral("Tuloverolaskelman kenttä 330");
    }

    Sääntöajo ajo;
};

TEST_F(Verolomakesääntöjentilit, EachRuleTakesOnlyTheAccountsAndEntriesItSelects)
{
    const struct {
        const char* sääntö;
        double summa;
    } tapaukset[] = {
        {"VL:101", 400},                       // not 1910, coded 1010
        {"VL 1010", 800},
        {"T:1910[debetviennit]", 850},         // this year's debits; not the next year's 7000
        {"T:1910[kreditviennit]", -50},
        {"T:1910[viennit]", 800},
        {"RA1:44*", 1200},
        {"S: 1 234,50*", -1234.5},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(LaskentasääntöLaske(QString::fromUtf8(t.sääntö), ajo), e(t.summa)) << t.sääntö;
    EXPECT_TRUE(ajo.virhelista.isEmpty()) << ajo.virhelista.toStdString();
    EXPECT_TRUE(viestit().isEmpty());

    // A report code of a wrong digit says so and reads report code 1.
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("RA5:44"), ajo), e(-1200));
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_EQ(viestit()[0], QStringLiteral("Määrityksestä 'ra5:44' puuttuu raporttiapukoodin numero 1..4"));

    // An unmatched bracket is the rule's error line, in lower case, and 0.
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("T:1910[Saldo"), ajo), Currency());
    EXPECT_EQ(ajo.virhelista, QStringLiteral("6B:Sivu 2: Tuloverolaskelman kenttä 330. Virheellinen summamääritys: t:1910[saldo\r\n"));
}

TEST_F(Verolomakesääntöjentilit, AnAccountOfTwoRulesIsUsedOnceAndMultipleOnce)
{
    LaskentasääntöLaske(QStringLiteral("T:1910[viennit]"), ajo);  // three entries of one rule
    EXPECT_EQ(ajo.käytetytTilit, u",1910");
    EXPECT_TRUE(ajo.moninkertaisetTilit.isEmpty());
    LaskentasääntöLaske(QStringLiteral("T:1700,1910"), ajo);
    LaskentasääntöLaske(QStringLiteral("VL:1010"), ajo);
    LaskentasääntöLaske(QStringLiteral("T:3000"), ajo);
    EXPECT_EQ(ajo.käytetytTilit, u",1910,1700,3000");
    EXPECT_EQ(ajo.moninkertaisetTilit, u",1910");
}

TEST(Verolomakekentät, AWholeNumberCheckAndThePrintedCents)
{
    Sääntöajo ajo;
    ajo.lomakekohta = QStringLiteral("8A");
    ajo.kenttäkuvaus = QStringLiteral("150: Osakkeiden lukumäärä");
    KokonaislukuTarkasta(ajo, 12);
    EXPECT_TRUE(ajo.virhelista.isEmpty());
    KokonaislukuTarkasta(ajo, 12.5);
    EXPECT_EQ(ajo.virhelista, QStringLiteral("8A:150: Osakkeiden lukumäärä. Numeron pitää olla kokonaisluku: 12.5\r\n"));

    EXPECT_EQ(SummaTulostettavaksi(7890.12), u"7 890   12");
    EXPECT_EQ(TyviarvoMuotoile(-12.3), u"-12,3");
}

}  // namespace
}  // namespace zelvo::test
