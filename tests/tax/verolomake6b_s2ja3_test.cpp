// Form 6B pages 2 and 3: the fields of the income-tax computation with their signs and columns, the
// totals, the half of the entertainment costs with its checking-list references, the dividends
// pass, and the results of the income sources.

#include "Lomakevaihetesti.h"

#include "tax/verolomake6b_s2ja3.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomakesaanto.h"

#include <QDate>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Books vouchers and sets calculation rules, runs form pages 2 and 3, and compares the record, the
// error text and the account references with exact expectations. The amounts flow from the rules
// into the fields, from the right-hand column into the totals 354 and 397, and from these into the
// results of the income sources at the end of the record. The default mode 9 files without
// printing; mode 2 is for the test that reads the pages. Vouchers and rules have to be in place
// before aja2ja3() is called.
class Lomake6bSivut2ja3Testi : public Lomakevaihetesti {
protected:
    Ajo aja2ja3(int16_t tila = 9, Osinkolaskenta osingot = {})
    {
        return aja(QStringLiteral("VSY06B"), [&](Verolomakeajo& ajo) { Lomake6bSivut2ja3(ajo, osingot); }, tila);
    }
};

TEST_F(Lomake6bSivut2ja3Testi, IncomeFieldsFileTheirSignedSumsAndOnlyTheRightColumnMakesTheTotal)
{
    // Credits are negative, so income accounts carry minus amounts; the three lines add up to 0.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Myynti"),
                       {{QStringLiteral("3000"), -1000}, {QStringLiteral("3010"), -40}, {QStringLiteral("1910"), 1040}});
    säännöt(TuloverolaskelmaOsio, {
                                      QStringLiteral("330"), QStringLiteral("T:3000"),  // credit 1000: 1000
                                      QStringLiteral("331"), QStringLiteral("S:200"),   // as a debit: -200, no error
                                      QStringLiteral("332"), QStringLiteral("S:-500"),  // inner column
                                      QStringLiteral("333"), QStringLiteral("S:-200"),
                                      QStringLiteral("336"), QStringLiteral("T:3000"),
                                      QStringLiteral("357"), QStringLiteral("S:-70"),   // tax-free: no total
                                  });
    // The dividends pass: its accounts go under 337.
    const Ajo ajo = aja2ja3(9, [](Verolomakeajo& a) {
        // The rule is calculated for its side effect: account 3010 is recorded under the field
        // being handled, 337. The amounts of 337 and 338 are those returned, 300 and 150, whatever
        // the balance of 3010.
        LaskentasääntöLaske(QStringLiteral("T:3010"), a);
        return Osinkosummat{Currency::fromInteger(300), Currency::fromInteger(150)};
    });
    // 354 = 1000 - 200 + 200 + 1000 + 150 = 2150, from 330, 331, 333, 336 and 338; 332, 337 and
    // 357 stay out. Totals are filed even as 0, while a field without a rule, such as 355, has no
    // line.
    EXPECT_EQ(ajo.tietue, QStringLiteral("000:VSY06B11\r\n330:1000\r\n331:-200\r\n332:500\r\n333:200\r\n336:1000\r\n"
                                         "337:300\r\n338:150\r\n354:2150\r\n357:70\r\n369:0\r\n397:0\r\n"
                                         "500:2150\r\n501:0\r\n502:0\r\n999:1\r\n"));
    EXPECT_EQ(ajo.virheet, QString());
    // Account 3000 is listed once although two rules use it; the references below have it once for
    // each field, with the balance in its booked sign.
    EXPECT_EQ(ajo.käytetytTilit, QStringLiteral(",3000,3010"));
    EXPECT_EQ(ajo.viitteet, (QStringList{QStringLiteral("3000|330|saldo|-1000"), QStringLiteral("3000|336|saldo|-1000"),
                                         QStringLiteral("3010|337|saldo|-40")}));
}

TEST_F(Lomake6bSivut2ja3Testi, HalfOfTheEntertainmentCostsIsItsOwnFieldWithTheAccountsRecordedTwice)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Edustus"),
                       {{QStringLiteral("6800"), 301}, {QStringLiteral("1910"), -301}});
    // The rules are given out of order, but the record follows the order of the form. 301 / 2 =
    // 150,5 goes into 397, and the full 301 of 368 does not.
    säännöt(TuloverolaskelmaOsio, {QStringLiteral("368"), QStringLiteral("T:6800"), QStringLiteral("359"), QStringLiteral("S:0,1"),
                                   QStringLiteral("360"), QStringLiteral("S:0,2"), QStringLiteral("371"), QStringLiteral("S:0,3")});
    const Ajo ajo = aja2ja3();
    // 397 adds the right columns of both pages to the cent: 0,1 + 0,2 + 150,5 + 0,3.
    EXPECT_TRUE(ajo.tietue.contains(QStringLiteral("368:301\r\n369:150,5\r\n371:0,3\r\n397:151,1\r\n"))) << ajo.tietue.toStdString();
    // The reference writes the half with a point, 150.5, where the record has a comma.
    EXPECT_EQ(ajo.viitteet, (QStringList{QStringLiteral("6800|368|saldo|301"), QStringLiteral("6800|369|50 % edellisestä|150.5")}));
}

// The first source always loses 12500 - 10000 = 2500, from which 504 is taken: 2500 - 500 = 2000,
// and 2500 - 3000 = -500 with an error line. The second has 700 less the rule of 398: 700 - 700 =
// 0 still counts as a surplus, 501:0, and 700 - 1000 becomes the loss 506:300.
TEST_F(Lomake6bSivut2ja3Testi, EachIncomeSourceFilesItsSurplusOrItsLoss)
{
    const struct {
        const char* tappionEhto;  // the rule of 504
        const char* henkilöMenot; // the rule of 398
        const char* rivit;
        const char* virheet;
    } tapaukset[] = {
        {"", "", "505:2500\r\n501:700\r\n502:0\r\n", ""},
        {"S:500", "S:700", "504:500\r\n505:2000\r\n501:0\r\n502:0\r\n", ""},
        {"S:3000", "S:1000", "504:3000\r\n505:-500\r\n506:300\r\n502:0\r\n",
         "6B:Sivu 3 Virhesumma (ei saa olla negatiivinen): -500,00\r\n"},
    };
    for (const auto& t : tapaukset) {
        säännöt(TuloverolaskelmaOsio, {QStringLiteral("330"), QStringLiteral("S:-10000"), QStringLiteral("359"), QStringLiteral("S:12500"),
                                       QStringLiteral("355"), QStringLiteral("S:-700"), QStringLiteral("398"),
                                       QString::fromLatin1(t.henkilöMenot)});
        säännöt(Verolomake6BOsio, {QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"), QString::fromLatin1(t.tappionEhto)});
        const Ajo ajo = aja2ja3();
        // Comparing the end of the record, up to its closing 999 line, fixes the order of the
        // result fields and shows which are left out.
        EXPECT_TRUE(ajo.tietue.endsWith(QString::fromLatin1(t.rivit) + QStringLiteral("999:1\r\n"))) << ajo.tietue.toStdString();
        // A value such as 2500 cannot match by chance, because a line break and not a colon
        // follows it.
        EXPECT_FALSE(ajo.tietue.contains(QStringLiteral("500:")));
        EXPECT_EQ(ajo.virheet, QString::fromUtf8(t.virheet));
    }
}

TEST_F(Lomake6bSivut2ja3Testi, APrintRunPrintsBothPagesOnTheirImagesAndFilesAsTheFilingRun)
{
    // The images carry the year 2011 in their names, the year of this fixture's runs.
    sivukuvat({QStringLiteral("Verolomake2011_6b_s2.bmp"), QStringLiteral("Verolomake2011_6b_s3.bmp")});
    säännöt(TuloverolaskelmaOsio, {QStringLiteral("330"), QStringLiteral("S:-1000"), QStringLiteral("368"), QStringLiteral("S:301")});
    const Ajo tulostus = aja2ja3(2);
    ASSERT_GE(tulostus.sivut.size(), 2);
    EXPECT_TRUE(tulostus.sivut[0].contains(QStringLiteral("1572860-0")));
    EXPECT_TRUE(tulostus.sivut[0].contains(QStringLiteral("1 000   00"))) << tulostus.sivut[0].join(u'|').toStdString();
    EXPECT_TRUE(tulostus.sivut[1].contains(QStringLiteral("301   00"))) << tulostus.sivut[1].join(u'|').toStdString();
    EXPECT_TRUE(tulostus.sivut[1].contains(QStringLiteral("150   50"))) << tulostus.sivut[1].join(u'|').toStdString();
    // The filing run repeats the same rules, so a difference could come only from the mode.
    EXPECT_EQ(tulostus.tietue, aja2ja3(9).tietue);
}

TEST_F(Lomake6bSivut2ja3Testi, AFaultyRuleIsAnErrorLineOfItsPage)
{
    // One faulty rule on each page: 330 belongs to page 2 and 370 to page 3, and the second must
    // be reported despite the first.
    säännöt(TuloverolaskelmaOsio, {QStringLiteral("330"), QStringLiteral("X:1"), QStringLiteral("370"), QStringLiteral("Q")});
    const Ajo ajo = aja2ja3();
    EXPECT_TRUE(ajo.virheet.startsWith(QStringLiteral("6B:Sivu 2: Tuloverolaskelman kenttä 330. Virheellinen summamääritys: ")))
        << ajo.virheet.toStdString();
    // The line break in front makes sure that the second error starts a line of its own.
    EXPECT_TRUE(ajo.virheet.contains(QStringLiteral("\r\n6B:Sivu 3: Tuloverolaskelman kenttä 370. Virheellinen summamääritys: ")));
}

}  // namespace
}  // namespace zelvo::test
