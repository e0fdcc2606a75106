// Form 73 of tax year 2010: the record without values, the rows of the year (no REIT row) with the
// captions of its error lines, the column totals A, B and C at the year's places, and the sums that
// form 6B takes from it.

#include "Verolomaketesti.h"

#include "tax/verolomake73.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Runs form 73 for tax year 2010 and compares its record lines, errors and printed texts with
// expected values. The company gets one dividend voucher in aineisto, and each test sets its field
// rules with kenttä before it calls aja. The full form is run through Verolomake73, while the last
// test calls Lomake73Laske, which returns the sums and leaves record and pages empty.
class Verolomake73_2010 : public Verolomaketesti {
protected:
    Verolomake73_2010() { vuosi = 2010; }
    void aineisto() override
    {
        Verolomaketesti::aineisto();
        // A dividend of 1000,00 booked as a credit on 3000.
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Osinko"),
                           {{QStringLiteral("1910"), 1000}, {QStringLiteral("3000"), -1000}});
        aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    }
    void kenttä(const char* koodi, const char* arvo) { aseta(Verolomake73Osio, QString::fromUtf8(koodi), QString::fromUtf8(arvo)); }
    // Finds the page by the place and size of its form image. The result is 0 when no page has it,
    // so tests check for a positive number first.
    int sivu() const { return kuvanSivu(-5, 1, 210, 280); }
};

TEST_F(Verolomake73_2010, WithNoValuesTheRecordHoldsTheHeaderAndZeroTotals)
{
    aja(Verolomake73);
    // Fields without a rule file no line at all, but the three totals are filed even as 0.
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("985:091"), QStringLiteral("045:x"), QStringLiteral("046:14d"),
                                  QStringLiteral("198:") + tehty, QStringLiteral("020:Testiyritys Oy"), QStringLiteral("010:1234567-1"),
                                  QStringLiteral("054:01012010-31122010"), QStringLiteral("300:0"), QStringLiteral("338:0"),
                                  QStringLiteral("329:0"), QStringLiteral("327:0")}))
        << rivit.join(u'|').toStdString();
    EXPECT_TRUE(virheet.isEmpty());
    ASSERT_GT(sivu(), 0);
    EXPECT_TRUE(onTeksti(sivu(), QStringLiteral("X"), 103, 65));
}

TEST_F(Verolomake73_2010, TheFieldsMakeTheColumnTotalsAtTheYearsPlaces)
{
    // Amounts are income, so credits become positive: the balance of -1000 on 3000 is filed as
    // 1000, and the debit S:500 turns into -500.
    kenttä("301", "1");
    kenttä("330", "T:3000");
    kenttä("944", "S:-200");
    kenttä("331", "S:500");
    kenttä("306", "S:-50");
    kenttä("311", "S:1234567");
    kenttä("337", "S:-300");
    // A field of the later year's form is not on this one.
    kenttä("952", "S:-999");
    aja(Verolomake73);
    // The header lines are skipped by starting from 300, the first answer after them.
    const int alku = int(rivit.indexOf(QStringLiteral("300:0")));
    ASSERT_GE(alku, 0);
    // 338 is 1000 - 500 + 300 = 800, 329 is the 200 of field 944 and 327 the 50 of field 306. The
    // lines come in the form's order and not in the order they were set.
    EXPECT_EQ(rivit.mid(alku), (QStringList{QStringLiteral("300:0"), QStringLiteral("301:1"), QStringLiteral("330:1000"),
                                            QStringLiteral("944:200"), QStringLiteral("311:1234567"), QStringLiteral("331:-500"),
                                            QStringLiteral("306:50"), QStringLiteral("337:300"), QStringLiteral("338:800"),
                                            QStringLiteral("329:200"), QStringLiteral("327:50")}))
        << rivit.join(u'|').toStdString();
    // Both faulty values are still filed: 1234567 has seven characters where six are allowed, and
    // -500 also counts in the total.
    EXPECT_EQ(virheet, (QStringList{QStringLiteral("73:Erittely osinkotuloista:: :Tyvi-kenttä 311. Numerossa saa olla max. 6 "
                                                   "merkkiä: 1234567"),
                                    QStringLiteral("73:Erittely osinkotuloista:: :Tyvi-kenttä 331. Virhesumma (ei saa olla "
                                                   "negatiivinen): -500,00")}))
        << virheet.join(u'\n').toStdString();
    const int s = sivu();
    EXPECT_TRUE(onTeksti(s, QStringLiteral("X"), 89, 96));
    EXPECT_TRUE(onTeksti(s, lomakesumma(300), 124, 191, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(800), 124, 199, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(200), 156, 207, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(50), 188, 214, true));
    // The amount of field 952 must not be printed on any page either.
    EXPECT_EQ(sivuJollaOn(lomakesumma(999)), 0);
}

TEST_F(Verolomake73_2010, Form6BTakesTheColumnSumsWithoutAnythingPrintedOrFiled)
{
    kenttä("330", "T:3000");
    kenttä("337", "S:-300");
    kenttä("310", "S:-70");
    kenttä("952", "S:-999");
    Lomake73Summat summat;
    // The run is available only inside the call, so the sums are carried out through the captured
    // variable.
    aja([&](Verolomakeajo& ajo) { summat = Lomake73Laske(ajo); });
    // 1000 + 300 gives 1300, and field 310 alone gives the 70. The 999 of field 952 is in neither
    // sum.
    EXPECT_DOUBLE_EQ(summat.yhteensä, 1300);
    EXPECT_DOUBLE_EQ(summat.veronalainen, 70);
    EXPECT_TRUE(rivit.isEmpty());
    EXPECT_TRUE(tekstit.isEmpty());
}

}  // namespace
}  // namespace zelvo::test
