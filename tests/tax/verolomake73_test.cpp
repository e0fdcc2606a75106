// Form 73 on the company: the header lines, the amount fields as income with their sign reversed,
// the percentages and boxes, the column totals, and the pass for form 6B that prints and files
// nothing; for tax year 2010 also the rows of that year (no REIT row) with the captions of its error
// lines and the column totals A, B and C at the year's places.

#include "Verolomaketesti.h"

#include "tax/verolomake73.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Checks form 73 through the lines it files, the errors it reports and the texts it places on the
// page, first for the default tax year and then for 2010 in a derived fixture. The tests store
// rules with kenttä and then call aja, either with the whole form or with Lomake73Laske alone.
// That second way must return the column sums and leave the run's record, pages and marking state
// as they were, because form 6B uses it in the middle of its own run.
class Verolomake73Testi : public Verolomaketesti {
protected:
    void aineisto() override
    {
        // The base data has to be entered first, and the voucher then gives account 3000 the
        // balance of -1000 that the T:3000 rules read.
        Verolomaketesti::aineisto();
        // A dividend of 1000,00 booked as a credit on 3000.
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Osinko"),
                           {{QStringLiteral("1910"), 1000}, {QStringLiteral("3000"), -1000}});
        aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    }
    // Stores one field's rule or box value under its code. It has an effect only on a run started
    // afterwards.
    void kenttä(const char* koodi, const char* arvo) { aseta(Verolomake73Osio, QString::fromUtf8(koodi), QString::fromUtf8(arvo)); }
};

TEST_F(Verolomake73Testi, WithNoFieldTheRecordHoldsTheHeaderAndZeroTotals)
{
    aja(Verolomake73);
    // 300 is answered 0 and not left out when the company is not marked as listed, and the totals
    // are filed as zeros.
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("985:091"), QStringLiteral("045:x"), QStringLiteral("046:14d"),
                                  QStringLiteral("198:") + tehty, QStringLiteral("020:Testiyritys Oy"), QStringLiteral("010:1234567-1"),
                                  QStringLiteral("054:01012011-31122011"), QStringLiteral("300:0"), QStringLiteral("338:0"),
                                  QStringLiteral("329:0"), QStringLiteral("327:0")}))
        << rivit.join(u'|').toStdString();
    EXPECT_TRUE(virheet.isEmpty());
    const int sivu = kuvanSivu(-5, 1, 210, 280);
    ASSERT_GT(sivu, 0);
    // This is the mark for a company that is not listed. The listed company in the next test has
    // its X further left, at 85.
    EXPECT_TRUE(onTeksti(sivu, QStringLiteral("X"), 103, 65));
    // Both ends of the period are drawn as one text, so the number of spaces between them is part
    // of what is checked.
    EXPECT_TRUE(onTeksti(sivu, QStringLiteral("01012011                  31122011"), 135, 43));
    EXPECT_TRUE(onTeksti(sivu, QStringLiteral("1234567-1"), 150, 32));
}

TEST_F(Verolomake73Testi, AmountsAreIncomePercentagesKeepTheirSignAndBoxesMarkX)
{
    asetaYleinen(QStringLiteral("VerovelvollinenOnJulkisestiNoteerattuYhtiö"), QStringLiteral("1"));
    kenttä("301", "1");
    kenttä("312", "0");
    kenttä("330", "T:3000");
    // Fields 311, 303 and 314 keep the sign of their rule, so S:25 stays 25, while the amount
    // fields 306 and 945 are reversed.
    kenttä("311", "S:25");
    kenttä("303", "S:1000,5");
    kenttä("314", "S:23456,5");
    kenttä("306", "S:-300");
    kenttä("945", "S:-40");
    aja(Verolomake73);
    const int alku = int(rivit.indexOf(QStringLiteral("300:1")));
    ASSERT_GE(alku, 0);
    // Each column has one amount here: 330 gives 338, 945 gives 329 and 306 gives 327. The 1000,5
    // and 23456,5 of 303 and 314 are in none of the totals.
    EXPECT_EQ(rivit.mid(alku), (QStringList{QStringLiteral("300:1"), QStringLiteral("301:1"), QStringLiteral("330:1000"),
                                            QStringLiteral("311:25"), QStringLiteral("945:40"), QStringLiteral("303:1000,5"),
                                            QStringLiteral("306:300"), QStringLiteral("314:23456,5"), QStringLiteral("338:1000"),
                                            QStringLiteral("329:40"), QStringLiteral("327:300")}))
        << rivit.join(u'|').toStdString();
    // The decimal comma counts as a character, so 23456,5 has seven and is over the limit of six,
    // but it is filed all the same. This year's caption has the field code before the word
    // Tyvi-kenttä, the 2010 form has it after.
    EXPECT_EQ(virheet, QStringList{QStringLiteral("73:Erittely osinkotuloista:: 314:Tyvi-kenttä . Numerossa saa olla max. 6 merkkiä: 23456,5")})
        << virheet.join(u'\n').toStdString();
    const int sivu = kuvanSivu(-5, 1, 210, 280);
    EXPECT_TRUE(onTeksti(sivu, QStringLiteral("X"), 85, 65));
    EXPECT_TRUE(onTeksti(sivu, QStringLiteral("X"), 89, 96));
    // The unset box 312 would have its mark here, on the row below 301.
    EXPECT_FALSE(onTeksti(sivu, QStringLiteral("X"), 89, 104));
    EXPECT_TRUE(onTeksti(sivu, lomakesumma(1000), 124, 96, true));
    EXPECT_TRUE(onTeksti(sivu, QStringLiteral("25"), 76, 104, true));
    EXPECT_TRUE(onTeksti(sivu, lomakesumma(1000), 124, 204, true));
    EXPECT_TRUE(onTeksti(sivu, lomakesumma(300), 188, 219, true));
}

TEST_F(Verolomake73Testi, TheSumsForForm6BPrintAndFileNothing)
{
    kenttä("330", "T:3000");
    kenttä("331", "S:-200");
    kenttä("944", "S:-70");
    kenttä("306", "S:-50");
    kenttä("311", "S:25");
    kenttä("301", "1");
    // Puts the run in the state of a form already under way: accounts are being marked for field
    // 336 and one line is filed. The checks below show what the pass leaves untouched.
    ennen = [](Verolomakeajo& ajo) {
        ajo.tilitMerkitään = true;
        ajo.merkintäkenttä = QStringLiteral("336");
        ajo.rivi(QStringLiteral("336"), QStringLiteral("5"));
    };
    Lomake73Summat summat;
    QString merkintäkenttä;
    bool merkitään = false;
    QList<Tarkastusviite> viitteet;
    aja([&](Verolomakeajo& ajo) {
        // The state is copied right after the pass, while the run can still be reached.
        summat = Lomake73Laske(ajo);
        merkintäkenttä = ajo.merkintäkenttä;
        merkitään = ajo.tilitMerkitään;
        viitteet = ajo.tarkastusviitteet;
    });
    // 1000 from 330 and 200 from 331 make 1200, 944 gives the 70 and 306 the 50. The percentage in
    // 311 and the box 301 add nothing.
    EXPECT_DOUBLE_EQ(summat.yhteensä, 1200);
    EXPECT_DOUBLE_EQ(summat.verovapaa, 70);
    EXPECT_DOUBLE_EQ(summat.veronalainen, 50);
    // The line filed beforehand survives and no line of form 73 joins it.
    EXPECT_EQ(rivit, QStringList{QStringLiteral("336:5")});
    EXPECT_TRUE(virheet.isEmpty());
    EXPECT_TRUE(tekstit.isEmpty());
    EXPECT_EQ(kuvanSivu(-5, 1, 210, 280), 0);
    // The marking field must be 336 again after the pass, or the caller's later accounts would be
    // recorded under a wrong field.
    EXPECT_EQ(merkintäkenttä, QStringLiteral("336"));
    EXPECT_TRUE(merkitään);
    // The size is asserted because the next lines read the first element.
    ASSERT_EQ(viitteet.size(), 1);
    EXPECT_EQ(viitteet[0].tilinro, QStringLiteral("3000"));
    // During the pass the account is recorded under 337, neither under the caller's 336 nor under
    // 330, whose rule reads it.
    EXPECT_EQ(viitteet[0].kenttä, QStringLiteral("337"));
}

// Tax year 2010's form: no REIT row, its own places, its error captions.
class Verolomake73_2010 : public Verolomake73Testi {
protected:
    // The voucher and the municipality number are inherited from the base fixture. The year is set
    // in the constructor, so it holds before SetUp is called.
    Verolomake73_2010() { vuosi = 2010; }
    int sivu() const { return kuvanSivu(-5, 1, 210, 280); }
};

TEST_F(Verolomake73_2010, WithNoValuesTheRecordHoldsTheHeaderAndZeroTotals)
{
    aja(Verolomake73);
    // Apart from the period in 054, the lines are the same as for the later year.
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
    kenttä("301", "1");
    kenttä("330", "T:3000");
    kenttä("944", "S:-200");
    // A debit on an income field becomes negative, which leads to the error for 331 and lowers the
    // total from 1300 to 800.
    kenttä("331", "S:500");
    kenttä("306", "S:-50");
    kenttä("311", "S:1234567");
    kenttä("337", "S:-300");
    // A field of the later year's form is not on this one.
    kenttä("952", "S:-999");
    aja(Verolomake73);
    const int alku = int(rivit.indexOf(QStringLiteral("300:0")));
    ASSERT_GE(alku, 0);
    EXPECT_EQ(rivit.mid(alku), (QStringList{QStringLiteral("300:0"), QStringLiteral("301:1"), QStringLiteral("330:1000"),
                                            QStringLiteral("944:200"), QStringLiteral("311:1234567"), QStringLiteral("331:-500"),
                                            QStringLiteral("306:50"), QStringLiteral("337:300"), QStringLiteral("338:800"),
                                            QStringLiteral("329:200"), QStringLiteral("327:50")}))
        << rivit.join(u'|').toStdString();
    EXPECT_EQ(virheet, (QStringList{QStringLiteral("73:Erittely osinkotuloista:: :Tyvi-kenttä 311. Numerossa saa olla max. 6 "
                                                   "merkkiä: 1234567"),
                                    QStringLiteral("73:Erittely osinkotuloista:: :Tyvi-kenttä 331. Virhesumma (ei saa olla "
                                                   "negatiivinen): -500,00")}))
        << virheet.join(u'\n').toStdString();
    const int s = sivu();
    EXPECT_TRUE(onTeksti(s, QStringLiteral("X"), 89, 96));
    // Field 337 has its printed amount here, and the total 338 stands at height 199 instead of the
    // later form's 204.
    EXPECT_TRUE(onTeksti(s, lomakesumma(300), 124, 191, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(800), 124, 199, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(200), 156, 207, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(50), 188, 214, true));
    // sivuJollaOn gives 0 when no page has the text, so a value for a field this form lacks leaves
    // no trace in print.
    EXPECT_EQ(sivuJollaOn(lomakesumma(999)), 0);
}

TEST_F(Verolomake73_2010, Form6BTakesTheColumnSumsWithoutAnythingPrintedOrFiled)
{
    kenttä("330", "T:3000");
    kenttä("337", "S:-300");
    kenttä("310", "S:-70");
    // This value would show up in the sums below if the pass used the later year's fields.
    kenttä("952", "S:-999");
    Lomake73Summat summat;
    aja([&](Verolomakeajo& ajo) { summat = Lomake73Laske(ajo); });
    EXPECT_DOUBLE_EQ(summat.yhteensä, 1300);
    EXPECT_DOUBLE_EQ(summat.veronalainen, 70);
    EXPECT_TRUE(rivit.isEmpty());
    EXPECT_TRUE(tekstit.isEmpty());
}

}  // namespace
}  // namespace zelvo::test
