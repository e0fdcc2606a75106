// The tax-form calculation rules on the company's books: each rule form and modifier, the sign of
// the field and of the rule, the code lists compared code by code, and what the rules record for
// the checking lists and the search for unused balance accounts.

#include "Raporttitesti.h"

#include "tax/verolomakesaanto.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

Currency e(double euroa) { return *Currency::fromDouble(euroa); }

class Verolomakesäännöt : public Raporttitesti {
protected:
    void aineisto() override
    {
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='206' WHERE Tilinro='1700'"));
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='101,206' WHERE Tilinro='1763'"));
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='2050' WHERE Tilinro='1910'"));
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='300, 210' WHERE Tilinro='2870'"));
        sql(QStringLiteral("UPDATE Tilit SET Raporttikoodi2='77' WHERE Tilinro='3000'"));
        sql(QStringLiteral("UPDATE Tilit SET Laskennallinen_tili=-1, Verolomakekoodi='206' WHERE Tilinro='4150'"));
        const QDate päivä(2011, 5, 10);
        yritys.lisääTosite(QStringLiteral("M"), 1, päivä, QStringLiteral("Myynti"),
                           {{QStringLiteral("1700"), 1200.004}, {QStringLiteral("3000"), -1000.004}, {QStringLiteral("2939"), -200}});
        yritys.lisääTosite(QStringLiteral("M"), 2, päivä, QStringLiteral("Pankki"),
                           {{QStringLiteral("1910"), 300}, {QStringLiteral("1910"), -50}, {QStringLiteral("2870"), -250}});
        yritys.lisääTosite(QStringLiteral("M"), 3, päivä, QStringLiteral("Laskennallinen"),
                           {{QStringLiteral("4150"), 80}, {QStringLiteral("1910"), -80}});
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
        // 1910 ends at 170 from an opening 500; 1763 carries nothing.
        sql(QStringLiteral("UPDATE Tilit SET Alkusaldo_euro=500 WHERE Tilinro='1910'"));
        sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=0 WHERE Tilinro='1763'"));
        ajo.lomakekohta = QStringLiteral("6B:Sivu 2");
        ajo.kenttäkuvaus = QStringLiteral("330: Liikevaihto");
        ajo.tilitMerkitään = true;
    }

    Sääntöajo ajo;
};

TEST_F(Verolomakesäännöt, EachRuleFormAndModifierTakesItsAmount)
{
    const struct {
        const char* sääntö;
        bool käännetään;
        double summa;
    } tapaukset[] = {
        {"S:123,45", false, 123.45},
        {"s 1 234.5", false, 1234.5},
        {"S:123-", false, -123},
        {"S:1.234.567", false, 1234567},      // points between thousands
        {"S:1.234.567,89", false, 1234567.89},
        {"S:-1.234", false, -1.234},          // one point alone is the decimal point
        {"S:1000", true, -1000},
        {"S:1000*", true, 1000},
        {"S:100[Alkusaldo]", false, 100},
        {"T:1910", false, 170},
        {"T:1910[Alkusaldo]", false, 500},
        {"t:1910[ALKUSALDO][saldo]", false, 500},
        {"T:1910[Viennit]", false, 170},
        {"T:1910[Viennit][Debetviennit]", false, 300},
        {"T:1910[Viennit][Kreditviennit]", false, -130},
        {"T:1910[Kreditviennit][Debetviennit][alkusaldo]", false, -130},
        {"T:1700", false, 1200},             // the row is rounded to cents
        {"T:1700-1910*", true, 1370},        // the two reversals cancel
        {"T:3000", true, 1000},
        {"RA2:77", false, -1000},
        {"VL:205-207,210", false, 950},      // 1700 (206) and 2870 (210); not 1910 (2050), not the calculated 4150
        {"VL:101", false, 0},
        {"", true, 0},
    };
    for (const auto& t : tapaukset) {
        ajo.summaKäännetään = t.käännetään;
        EXPECT_EQ(LaskentasääntöLaske(QString::fromUtf8(t.sääntö), ajo), e(t.summa)) << t.sääntö;
    }
    EXPECT_TRUE(ajo.virhelista.isEmpty()) << ajo.virhelista.toStdString();
    EXPECT_TRUE(viestit().isEmpty());
}

TEST_F(Verolomakesäännöt, ARuleThatCannotBeReadGivesItsErrorLineAndZero)
{
    // A sum whose points cannot stand between thousands, and a range joined by "-" in a list whose
    // ranges use "..", are never read as their first number.
    for (const char* sääntö : {"T:1910[Alkusald]", "X:1910", "T:19a0", "VL:", "S:1.23.4", "S:1,234,56", "S:1,5.0",
                               "T:1900..1999,3000-3999", "T:1700<1800,1900-1999", "T:1910]*"}) {
        ajo.virhelista.clear();
        const Currency ennen = ajo.kokonaissumma;
        EXPECT_EQ(LaskentasääntöLaske(QString::fromUtf8(sääntö), ajo), Currency()) << sääntö;
        EXPECT_TRUE(ajo.virhelista.startsWith(QStringLiteral("6B:Sivu 2: 330: Liikevaihto. Virheellinen summamääritys: ")))
            << ajo.virhelista.toStdString();
        EXPECT_TRUE(ajo.virhelista.endsWith(QStringLiteral("\r\n")));
        EXPECT_EQ(ajo.kokonaissumma, ennen);
    }
    EXPECT_EQ(ajo.virhelista, QStringLiteral("6B:Sivu 2: 330: Liikevaihto. Virheellinen summamääritys: t:1910]\r\n"));
    EXPECT_TRUE(ajo.käytetytTilit.isEmpty());

    // A report-code rule without its number says so and reads report code 1.
    sql(QStringLiteral("UPDATE Tilit SET Raporttikoodi1='77' WHERE Tilinro='1700'"));
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("RA:77"), ajo), e(1200));
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_TRUE(viestit()[0].contains(QStringLiteral("puuttuu raporttiapukoodin numero 1..4")));
}

TEST_F(Verolomakesäännöt, TheRulesRecordTheirAccountsAndAddToTheTotals)
{
    ajo.summaKäännetään = true;
    ajo.merkintäkenttä = QStringLiteral("330");
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("T:3000"), ajo), e(1000));
    // No match: nothing reversed, added or recorded.
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("T:8000-8999*"), ajo), Currency());
    ajo.summaKäännetään = false;
    ajo.merkintäkenttä = QStringLiteral("400");
    ajo.johdettuKenttä = QStringLiteral("401");
    ajo.johdettuKerroin = 0.5;
    ajo.johdettuLaji = QStringLiteral("50 % edellisestä");
    ajo.summalajinLisä = QStringLiteral(" (lomakkeella 8A)");
    // 1763 has a zero balance: used, not recorded; 3000 again: recorded for this field too.
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("T:1763,3000"), ajo), e(-1000));
    ajo.johdettuKenttä.clear();
    ajo.summiinEiLasketa = true;
    EXPECT_EQ(LaskentasääntöLaske(QStringLiteral("S:5"), ajo), e(5));

    EXPECT_EQ(ajo.käytetytTilit, u",3000,1763");
    EXPECT_EQ(ajo.kokonaissumma, Currency());
    EXPECT_EQ(ajo.välisumma, Currency());
    const QList<Tarkastusviite> odotetut{
        {QStringLiteral("3000"), QStringLiteral("330"), QStringLiteral("saldo"), e(-1000)},
        {QStringLiteral("3000"), QStringLiteral("400"), QStringLiteral("saldo (lomakkeella 8A)"), e(-1000)},
        {QStringLiteral("3000"), QStringLiteral("401"), QStringLiteral("50 % edellisestä (lomakkeella 8A)"), e(-500)},
    };
    ASSERT_EQ(ajo.tarkastusviitteet.size(), odotetut.size());
    for (qsizetype i = 0; i < odotetut.size(); ++i) {
        EXPECT_EQ(ajo.tarkastusviitteet[i].tilinro, odotetut[i].tilinro) << i;
        EXPECT_EQ(ajo.tarkastusviitteet[i].kenttä, odotetut[i].kenttä) << i;
        EXPECT_EQ(ajo.tarkastusviitteet[i].laji, odotetut[i].laji) << i;
        EXPECT_EQ(ajo.tarkastusviitteet[i].summa, odotetut[i].summa) << i;
    }
}

}  // namespace
}  // namespace zelvo::test
