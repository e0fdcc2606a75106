// The calculation rules of the periodic return's employer fields on a month of entries: each rule
// form, the entry filters and the sign, the accounts and entries that never count, and the rules
// that cannot be read.

#include "Raporttitesti.h"

#include "tax/laskentasaanto.h"

#include "core/luvut.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

class Laskentasäännöt : public Raporttitesti {
protected:
    void aineisto() override
    {
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='301' WHERE Tilinro='3000'"));
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='410,301' WHERE Tilinro='3010'"));
        sql(QStringLiteral("UPDATE Tilit SET Verolomakekoodi='3010' WHERE Tilinro='4000'"));
        sql(QStringLiteral("UPDATE Tilit SET Raporttikoodi2='100' WHERE Tilinro='6800'"));
        sql(QStringLiteral("UPDATE Tilit SET Raporttikoodi1='100' WHERE Tilinro='4010'"));
        sql(QStringLiteral("UPDATE Tilit SET Laskennallinen_tili=-1 WHERE Tilinro='4150'"));
        const QDate maaliskuu(2011, 3, 10);
        yritys.lisääTosite(QStringLiteral("M"), 1, maaliskuu, QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), 0.01}, {QStringLiteral("6800"), 0.01}, {QStringLiteral("1910"), -0.02}});
        yritys.lisääTosite(QStringLiteral("M"), 2, maaliskuu, QStringLiteral("Myynti"),
                           {{QStringLiteral("3000"), -1000}, {QStringLiteral("3010"), -500}, {QStringLiteral("1910"), 1500}});
        yritys.lisääTosite(QStringLiteral("M"), 3, maaliskuu, QStringLiteral("Ostot"),
                           {{QStringLiteral("4000"), 250}, {QStringLiteral("4150"), 80}, {QStringLiteral("4010"), 40},
                            {QStringLiteral("1910"), -370}});
        yritys.lisääTosite(QStringLiteral("M"), 4, QDate(2011, 4, 1), QStringLiteral("Huhtikuu"),
                           {{QStringLiteral("6800"), 999}, {QStringLiteral("1910"), -999}});
        sql(QStringLiteral("UPDATE Vienti SET Viennin_tyyppi=0 WHERE Viennin_tyyppi IS NULL"));
        // Two half cents: each entry is rounded before it is added.
        sql(QStringLiteral("UPDATE Vienti SET Vienti_euro=0.005 WHERE Tilinro='6800' AND Vienti_euro=0.01"));
        yritys.lisääAlvTosite(7, 5, maaliskuu, {{QStringLiteral("6800"), 7}, {QStringLiteral("1910"), -7}}, true);
        // A company that processes marks: the rules still take the euros.
        sql(QStringLiteral("UPDATE Vienti SET Vienti_mk=12345"));
    }

    Currency laske(const QString& sääntö, int vienninTyyppi = 0)
    {
        const Sääntökausi maaliskuu{QStringLiteral("VIENTI"), QDate(2011, 3, 1), QDate(2011, 4, 1), vienninTyyppi};
        return KausiveroilmoituksenSääntöLaske(sääntö, QStringLiteral("Palkat"), maaliskuu, virheet);
    }
    QString virheet;
};

Currency e(double euroa) { return *Currency::fromDouble(euroa); }

TEST_F(Laskentasäännöt, EachRuleFormSumsTheMonthsEntriesOfItsAccounts)
{
    const struct {
        const char* sääntö;
        double summa;
    } tapaukset[] = {
        {"", 0},
        {"   ", 0},
        {"S:2500,75", 2500.75},
        {"s2500,75", 2500.75},
        {"S:2500,75*", -2500.75},
        {"S:", 0},
        {"T:6800", 0.02},
        {"T:6000..6999", 0.02},
        {"T:3000..3999", -1500},
        {"T:3000..3999*", 1500},
        {"T:1910 [kreditviennit]*", 370.02},
        {"T:1910[DEBETVIENNIT]", 1500},
        {"T:1910[viennit]", 1129.98},
        // 4150 is a calculated account.
        {"t:4000-4999", 290},
        {"VL:301", -1500},
        {"vl:3010", 250},
        // Ranges compare each of an account's codes: 3010 has "410,301", 4000 has "3010".
        {"VL:300-302", -1500},
        {"VL:300..302", -1500},
        {"VL:409-411", -500},
        {"VL:409..411,3010", -250},
        {"RA2:100", 0.02},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(laske(QString::fromUtf8(t.sääntö)), e(t.summa)) << t.sääntö;
    EXPECT_TRUE(virheet.isEmpty()) << virheet.toStdString();
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(Laskentasäännöt, TheEntryKindOfTheRequestCounts)
{
    EXPECT_EQ(laske(QStringLiteral("T:6800"), 1), e(7));
    EXPECT_EQ(laske(QStringLiteral("T:6800"), 0), e(0.02));
}

TEST_F(Laskentasäännöt, AReportCodeRuleWithoutItsNumberReadsCodeOneAfterItsMessage)
{
    EXPECT_EQ(laske(QStringLiteral("RA:100")), e(40));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Määrityksestä 'ra:100' puuttuu raporttiapukoodin numero 1..4"));
    EXPECT_TRUE(virheet.isEmpty());
}

TEST_F(Laskentasäännöt, ARuleThatCannotBeReadGivesItsErrorLineAndZero)
{
    for (const char* sääntö : {"T:6800[saldo]", "X:12", "T:", "VL:301') or (1=1", "T:6800 [alkusaldo]*"})
        EXPECT_EQ(laske(QString::fromUtf8(sääntö)), Currency()) << sääntö;
    EXPECT_EQ(virheet, QStringLiteral(": Palkat. Virheellinen summamääritys: t:6800[saldo]\r\n"
                                      ": Palkat. Virheellinen summamääritys: x:12\r\n"
                                      ": Palkat. Virheellinen summamääritys: t:\r\n"
                                      ": Palkat. Virheellinen summamääritys: vl:301') or (1=1\r\n"
                                      ": Palkat. Virheellinen summamääritys: t:6800 [alkusaldo]\r\n"));
}

TEST(Laskentasääntö, EachGrammarReadsItsOwnBracketedWords)
{
    const SäännönLuku tilit = LaskentasääntöLue(QStringLiteral("T:1000..1999 [alkusaldo]*"), SääntöKielioppi::Verolomakkeet);
    EXPECT_TRUE(tilit.kelpaa);
    EXPECT_EQ(tilit.sääntö.summattava, Summattava::Alkusaldo);
    EXPECT_TRUE(tilit.sääntö.käännetään);
    EXPECT_EQ(tilit.sääntö.arvolista, QStringLiteral("1000..1999"));
    EXPECT_FALSE(LaskentasääntöLue(QStringLiteral("T:1000..1999 [alkusaldo]"), SääntöKielioppi::Kausiveroilmoitus).kelpaa);
    const SäännönLuku kredit = LaskentasääntöLue(QStringLiteral("RA3:5[debetviennit][kreditviennit]"), SääntöKielioppi::Kausiveroilmoitus);
    EXPECT_EQ(kredit.sääntö.suodin, Vientisuodin::Kredit);
    EXPECT_EQ(kredit.sääntö.raporttikoodi, 3);
}

}  // namespace
}  // namespace zelvo::test
