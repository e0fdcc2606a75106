// Form 8A on the company: the header and its checks, the three tables up to their first empty
// row, the counts filed as whole numbers, the sum lines and totals, and the values for form 6B.

#include "Verolomaketesti.h"

#include "tax/verolomake8a.h"

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Runs form 8A for fiscal year 2011 and compares what it files, prints and reports with exact
// expected lists. A test stores its share tables as text cells, may set the hook ennen to change
// the run before the form starts, and calls aja, which leaves the filed lines, error lines and
// printed texts for the checks. Cells that begin with S: are calculation rules giving a fixed sum,
// so no bookkeeping entries are needed. The last test runs the form's calculation alone, as form
// 6B uses it, and checks that the caller's run is left as it was.
class Verolomake8ATesti : public Verolomaketesti {
protected:
    void aineisto() override
    {
        Verolomaketesti::aineisto();
        // The header files this number as 985. With 0 in its place the run adds an error line, so
        // the tests that expect an exact error list depend on it.
        aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    }
    // Rows of name, cost, value per share, total value and count; the store pads them to the
    // table's size with empty rows.
    void taulukko(const QString& avain, const QList<QStringList>& rivit) { parametrit.asetaOsaketaulukko(avain, rivit); }
    static QStringList rivi(const char* nimi, const char* kustannus, const char* arvo, const char* yhteensä, const char* kpl)
    {
        return {QString::fromUtf8(nimi), QString::fromUtf8(kustannus), QString::fromUtf8(arvo), QString::fromUtf8(yhteensä),
                QString::fromUtf8(kpl)};
    }
    // Finds the printed page by the placing of its form image. A test asserts that the result is
    // above 0 before it looks for texts on that page.
    int sivu() const { return kuvanSivu(-5, 1, 210, 290); }
};

TEST_F(Verolomake8ATesti, TheHeaderAndATableWithItsSumLines)
{
    // The half share in the second count is deliberate: 100 + 1000.5 = 1100.5 carries the fraction
    // on into the sum line and the total.
    taulukko(KäyttöomaisuusAvain, {rivi("Alfa Oy", "S:3000", "S:10", "S:2500", "S:100"), rivi("Beta Oy", "S:2000", "S:20", "S:1500", "S:1000.5")});
    aja(Verolomake8A);
    // The order matters as well as the content: header, row count 001, the rows with 009 closing
    // each, the table's sums and last the totals. In this year the two empty tables file no sum
    // lines, while the totals 489, 490 and 603 are still filed.
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("010:1234567-1"), QStringLiteral("020:Testiyritys Oy"), QStringLiteral("985:091"),
                                  QStringLiteral("054:01012011-31122011"), QStringLiteral("045:x"), QStringLiteral("046:14d"),
                                  QStringLiteral("198:") + tehty, QStringLiteral("001:2"), QStringLiteral("140:Alfa Oy"),
                                  QStringLiteral("149:3000"), QStringLiteral("150:10"), QStringLiteral("151:2500"), QStringLiteral("148:100"),
                                  QStringLiteral("009:1"), QStringLiteral("140:Beta Oy"), QStringLiteral("149:2000"), QStringLiteral("150:20"),
                                  QStringLiteral("151:1500"), QStringLiteral("148:1000.5"), QStringLiteral("009:2"), QStringLiteral("556:5000"),
                                  QStringLiteral("562:4000"), QStringLiteral("600:1100.5"), QStringLiteral("489:5000"),
                                  QStringLiteral("490:4000"), QStringLiteral("603:1100.5")}))
        << rivit.join(u'|').toStdString();
    // A fractional count is filed all the same and only adds an error line, once for the row, once
    // for the table's sum and once for the total. The total's line names the third table although
    // that table is empty here.
    EXPECT_EQ(virheet, (QStringList{QStringLiteral("8A:Käyttöomaisuus::148. Numeron pitää olla kokonaisluku: 1000.5"),
                                    QStringLiteral("8A:Käyttöomaisuus::600. Numeron pitää olla kokonaisluku: 1100.5"),
                                    QStringLiteral("8A:Muut pitkäaikaiset sijoitukset::603:. Numeron pitää olla kokonaisluku: 1100.5")}))
        << virheet.join(u'\n').toStdString();
    const int s = sivu();
    ASSERT_GT(s, 0);
    EXPECT_TRUE(onTeksti(s, QStringLiteral("Alfa Oy"), 18, 76));
    // The second row prints at 84, 8 below the first row at 76.
    EXPECT_TRUE(onTeksti(s, lomakesumma(2000), 119, 84, true));
    EXPECT_TRUE(onTeksti(s, QStringLiteral("100"), 81, 76, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(20), 149, 84, true));
    // The sum line: cost, comparison value and count; the value per share is not summed on the form.
    EXPECT_TRUE(onTeksti(s, lomakesumma(5000), 119, 133, true));
    EXPECT_TRUE(onTeksti(s, lomakesumma(4000), 186, 133, true));
    // 30 would be 10 + 20, the sum of the values per share; page 0 means that no page shows it.
    EXPECT_EQ(sivuJollaOn(lomakesumma(30)), 0);
    // With the other tables empty, the total repeats the first table's sum of 5000.
    EXPECT_TRUE(onTeksti(s, lomakesumma(5000), 119, 242, true));
    EXPECT_TRUE(onTeksti(s, QStringLiteral("Testiyritys Oy"), 22, 34));
    EXPECT_TRUE(onTeksti(s, QStringLiteral("01012011              31122011"), 138, 45));
}

TEST_F(Verolomake8ATesti, ATableEndsAtItsFirstRowWithoutNameCostAndValue)
{
    // The row that ends a table lacks name, cost and value per share, its first three cells. In
    // the last case the second row still has a total value and a count, yet it ends the table; in
    // the case before it, a name alone is enough to keep row B.
    const struct {
        const char* nimi;
        QList<QStringList> rivit;
        int rivejä;
    } tapaukset[] = {
        {"empty first row", {rivi("", "", "", "", ""), rivi("Alfa Oy", "S:1", "", "", "")}, 0},
        {"third row empty", {rivi("A", "S:1", "", "", ""), rivi("B", "", "", "", ""), rivi("", "", "", "", ""), rivi("D", "S:4", "", "", "")}, 2},
        {"three tabs", {rivi("A", "", "", "", ""), rivi("", "", "", "S:5", "S:6")}, 1},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        taulukko(RahoitusomaisuusAvain, t.rivit);
        aja(Verolomake8A);
        EXPECT_EQ(arvot(QStringLiteral("240")).size(), t.rivejä);
        // An empty table files no row count at all, not a count of 0.
        EXPECT_EQ(arvot(QStringLiteral("001")), t.rivejä ? QStringList{QString::number(t.rivejä)} : QStringList());
        EXPECT_EQ(arvot(QStringLiteral("559")).size(), t.rivejä ? 1 : 0);
        // The total is filed even when no row was read. It is 1 only in the second case, from row
        // A: the 4 of row D lies beyond the empty row, as does Alfa's 1 in the first case.
        EXPECT_EQ(arvot(QStringLiteral("489")), QStringList{t.rivejä == 2 ? QStringLiteral("1") : QStringLiteral("0")});
    }
}

TEST_F(Verolomake8ATesti, TheYearOfTheFiscalEndMustBe2006To2015)
{
    // The two years on either side of both limits. The loop variable hides the fixture's own
    // vuosi, so only the end year given to the run changes.
    for (const char* vuosi : {"2005", "2006", "2015", "2016"}) {
        SCOPED_TRACE(vuosi);
        ennen = [vuosi](Verolomakeajo& ajo) { ajo.tilikaudenLoppuvuosi = QString::fromUtf8(vuosi); };
        aja(Verolomake8A);
        const bool virhe = std::string(vuosi) == "2005" || std::string(vuosi) == "2016";
        EXPECT_EQ(virheet, virhe ? QStringList{QStringLiteral("8A:000: Virheellinen vuosi: ") + QString::fromUtf8(vuosi)} : QStringList());
    }
}

TEST_F(Verolomake8ATesti, TheHeaderChecksTheBusinessIdAndTheMunicipalityNumber)
{
    sql(QStringLiteral("UPDATE Parametrit SET Ly_tunnus='1234567-2'"));
    // The SQL above changes the database directly, so the settings are read again before the run.
    parametritLue();
    aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("0"));
    aja(Verolomake8A);
    // Stops the test here if the count differs, since the next lines index the list.
    ASSERT_EQ(virheet.size(), 2) << virheet.join(u'\n').toStdString();
    EXPECT_TRUE(virheet[0].startsWith(QStringLiteral("8A::010: Yrityksen y-tunnus. "))) << virheet[0].toStdString();
    EXPECT_EQ(virheet[1], QStringLiteral("8A:985: Parametreissa ei ole määritelty kuntanumeroa"));
    EXPECT_TRUE(arvot(QStringLiteral("985")).isEmpty());
}

TEST_F(Verolomake8ATesti, TheValuesForForm6BAreTheCostsWhenTheyExceedTheComparisonValues)
{
    const struct {
        const char* kustannus;
        double käyttö;
        double rahoitus;
    } tapaukset[] = {{"S:3000", 3000, 2000}, {"S:2000", 1500, 2500}};
    // The choice is made on the sums of all tables together, not table by table. Costs 3000 + 2000
    // = 5000 exceed 1500 + 2500 = 4000, so both tables give their costs, even the second, whose
    // own cost is the lower. Costs 2000 + 2000 = 4000 only tie, so the comparison values 1500 and
    // 2500 are used.
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kustannus);
        // Costs 5000 or 4000 against comparison values 4000.
        taulukko(KäyttöomaisuusAvain, {rivi("A", t.kustannus, "", "S:1500", "S:7.5")});
        taulukko(RahoitusomaisuusAvain, {rivi("B", "S:2000", "", "S:2500", "")});
        // Puts the run in the state of a form 6B half done: a place for error lines, one line
        // already filed and the marking of accounts switched on.
        ennen = [](Verolomakeajo& ajo) {
            ajo.lomakekohta = QStringLiteral("6B:Sivu 4");
            ajo.rivi(QStringLiteral("404"), QStringLiteral("1"));
            ajo.tilitMerkitään = true;
        };
        Lomake8aArvot arvot;
        // Starts as true so that the check below fails unless the run really sets it to false.
        bool eiLasketa = true;
        aja([&](Verolomakeajo& ajo) {
            arvot = Lomake8aLaske(ajo);
            eiLasketa = ajo.summiinEiLasketa;
        });
        EXPECT_DOUBLE_EQ(arvot.taulukot[0], t.käyttö);
        EXPECT_DOUBLE_EQ(arvot.taulukot[1], t.rahoitus);
        EXPECT_DOUBLE_EQ(arvot.taulukot[2], 0);
        EXPECT_EQ(rivit, QStringList{QStringLiteral("404:1")});
        // The count 7.5 would give an error line when the form is filed; the calculation alone
        // must not report it.
        EXPECT_TRUE(virheet.isEmpty()) << virheet.join(u'\n').toStdString();
        EXPECT_EQ(lomakekohtaLopuksi, QStringLiteral("6B:Sivu 4"));
        EXPECT_TRUE(tekstit.isEmpty());
        // If the flag stayed on, the sums that form 6B calculates next would be left out of its
        // totals.
        EXPECT_FALSE(eiLasketa);
    }
}

}  // namespace
}  // namespace zelvo::test
