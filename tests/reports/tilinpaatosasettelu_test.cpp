// The printed statements: the table rows of the income statement, the balance sheet and the
// balance list as the page model holds them, with one or more periods, percentages, fixed totals,
// the result and the balance check.

#include "Tilinpaatostesti.h"

#include "database/parametrivarasto.h"
#include "reports/tilinpaatosasettelu.h"

namespace zelvo {
namespace {

class Tilinpaatosasettelu : public test::Tilinpaatostesti {
protected:
    // Money as printed: the groups of thousands split by the program's blank.
    static QStringList rahana(QStringList rivit)
    {
        for (QString& rivi : rivit)
            rivi.replace(QChar(0xA0), u' ');
        return rivit;
    }
};

// One period with percentages: accounts and the sums of levels 3 and 4 in the inner amount column,
// the sums of levels 0 to 2 and the fixed totals in the outer one, the percentage of the turnover
// last; the level-0 sums are not printed; the heading repeats on every page.
TEST_F(Tilinpaatosasettelu, OnePeriodWithPercentagesUsesTheInnerAndOuterColumns)
{
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    ToimintopyyntöAseta(p, "Tulostusvalinta", "VertProsLvstä", "1");
    ToimintopyyntöAseta(p, "Tulostus", "Kokonaan", "-1");
    const QStringList odotetut{
        "*||Vuosisaldo|||% lv|",
        "|3000 Myynti|4 501,20||||100,0%",
        "*|LIIKEVAIHTO|||4 501,20|****|100,0%",
        "* ||||||",
        "*|Materiaalit ja palvelut|||||",
        "|4000 Ostot|-992,00||||-22,0%",
        "*|LIIKEVOITTO|||3 509,20|****|78,0%",
        "* ||||||",
        "*|MYYNTIKATE|||||",
        "*||||-992,00|**|-22,0%",
        "*||||-992,00|***|-22,0%",
        "*|Henkilöstökulut|||||",
        "|5010 Palkat|-2 100,00||||-46,7%",
        "*||||-2 100,00|**|-46,7%",
        "*|Liiketoiminnan muut kulut|||||",
        "|6810 Puhelinkulut|-80,65||||-1,8%",
        "|6820 ATK-kulut|-19,35||||-0,4%",
        "*||||-100,00|**|-2,2%",
        "*||||-2 200,00|***|-48,9%",
        "*|VOITTO ENNEN SATUNNAISIA ERIÄ|||1 309,20|****|29,1%",
        "* ||||||",
        "*|VOITTO ENNEN TILINPÄÄTÖSSIIRTOJA JA VEROJA|||1 309,20|****|29,1%",
        "* ||||||",
        "*|TILIKAUDEN VOITTO|||1 309,20|****|29,1%",
        "* ||||||",
    };
    EXPECT_EQ(rahana(tulostaLaji(0, p)), odotetut);
    EXPECT_TRUE(toistuvaOtsikko.endsWith(";|||Vuosisaldo|||% lv|;")) << toistuvaOtsikko.toStdString();
}

// A standard chart whose sales 3000 are keyed 3000.1 (held as 3000.1000977) with the turnover's
// end at that position: the sales are the turnover, LIIKEVAIHTO follows them, and the shares of
// the turnover of 4 501,20 are taken of it: 3 509,20 of it is 78,0 %.
TEST_F(Tilinpaatosasettelu, TheSalesKeyedAtTheTurnoverPositionAreTheTurnover)
{
    lajitteluavain("3000", 3000.1);
    VoitonPaikat[3] = 3000.1;
    Perustilikartta = 1;
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    ToimintopyyntöAseta(p, "Tulostusvalinta", "VertProsLvstä", "1");
    ToimintopyyntöAseta(p, "Tulostus", "Kokonaan", "-1");
    const QStringList rivit = rahana(tulostaLaji(0, p));
    Perustilikartta = 0;
    EXPECT_EQ(rivit.mid(1, 2), (QStringList{"|3000 Myynti|4 501,20||||100,0%", "*|LIIKEVAIHTO|||4 501,20|****|100,0%"}))
        << rivit.join(u'\n').toStdString();
    EXPECT_TRUE(rivit.contains("*|LIIKEVOITTO|||3 509,20|****|78,0%")) << rivit.join(u'\n').toStdString();
}

// Two periods: an amount and its gap per column; sub-headings close their level, the assets
// total empties the sums, and the totals of both sides balance.
TEST_F(Tilinpaatosasettelu, TwoPeriodsOfTheBalanceSheetBalance)
{
    const QStringList odotetut{
        "*|VASTAAVAA||||",
        "*|VAIHTUVAT VASTAAVAT||||",
        "|1700 Myyntisaamiset|1 504,00||1 504,00|",
        "|1701 Myyntisaamiset, konserni|58,00||58,00|",
        "*||1 562,00|**|1 562,00|**",
        "*|Rahat ja pankkisaamiset||||",
        "|1910 Pankkitili|-206,20||-206,20|",
        "*||-206,20|*|-206,20|*",
        "*||-206,20|**|-206,20|**",
        "*||1 355,80|***|1 355,80|***",
        "*|VASTAAVAA yhteensä|1 355,80|****|1 355,80|****",
        "* |||||",
        "*|VASTATTAVAA||||",
        "*|OMA PÄÄOMA||||",
        "| Tilikauden voitto|1 309,20||1 309,20|",
        "*||1 309,20|**|1 309,20|**",
        "*|VIERAS PÄÄOMA||||",
        "|2870 Ostovelat|-125,40||-125,40|",
        "|2871 Ostovelat, konserni|172,00||172,00|",
        "*||46,60|**|46,60|**",
        "*||1 355,80|***|1 355,80|***",
        "*|VASTATTAVAA YHTEENSÄ|1 355,80|****|1 355,80|****",
        "* |||||",
    };
    EXPECT_EQ(rahana(tulostaLaji(1, pyyntö({"Vuosisaldo_euro", "Vuosisaldo_euro-Alkusaldo_euro"}, {"Tase", "Muutos"}))),
              odotetut);
}

// A difference of half a cent or more shows "Tase eroittaa" for the columns that differ; less
// than half a cent counts as balanced.
TEST_F(Tilinpaatosasettelu, TheBalanceCheckAtHalfACentAndBelow)
{
    const QList<std::pair<const char*, const char*>> tapaukset{
        {"0.005", "*|Tase eroittaa|Ero=0,01|****||"},
        {"0.0049", nullptr},
        {"-0.005", nullptr},
        {"-0.0051", "*|Tase eroittaa|Ero=-0,01|****||"},
    };
    for (const auto& [lisäys, odotettu] : tapaukset) {
        const QString sarake = QStringLiteral("(Vuosisaldo_euro+iif(Tilinro='1910',%1,0))").arg(lisäys);
        const QStringList rivit = rahana(tulostaLaji(1, pyyntö({sarake, "Vuosisaldo_euro"}, {})));
        const QStringList ero = rivit.filter("Tase eroittaa");
        if (odotettu)
            EXPECT_EQ(ero, QStringList{odotettu}) << lisäys;
        else
            EXPECT_TRUE(ero.isEmpty()) << lisäys << ": " << ero.join(' ').toStdString();
    }
}

// The balance list: no fixed totals, the grand total under an empty caption; the level-0 sum
// stays out of the print but is in the lines.
TEST_F(Tilinpaatosasettelu, TheBalanceListClosesWithTheGrandTotal)
{
    const QStringList rivit = rahana(tulostaLaji(2, pyyntö({"Vuosisaldo_euro"}, {"Saldo"})));
    EXPECT_EQ(rivit.mid(rivit.size() - 2), (QStringList{"*||||0,00|****", "* |||||"}));
    EXPECT_EQ(rivit.filter("****").size(), 1);
    EXPECT_TRUE(rivit.contains("*||-206,20|*||")) << "a level-3 sum in the inner column";
    EXPECT_TRUE(laske(2, pyyntö({"Vuosisaldo_euro"}, {"Saldo"})).contains("10|||1309.2"));
    EXPECT_FALSE(rivit.contains("*||||1 309,20|****"));
}

// Group sums only: the account lines are neither printed nor charted but feed the sums and
// stay in the lines; the unit of a coarser precision goes into the title.
TEST_F(Tilinpaatosasettelu, GroupSumsOnlyAndThePrecision)
{
    QString p = pyyntö({"Vuosisaldo_euro"}, {"Vuosisaldo"});
    ToimintopyyntöAseta(p, "Tulostusvalinta", "EiYksittäisiäTilejä", "1");
    ToimintopyyntöAseta(p, "Tulostusvalinta", "Tulostustarkkuus", "2");
    const QStringList rivit = rahana(tulostaLaji(0, p));
    EXPECT_TRUE(rivit.filter("|3000 ").isEmpty());
    EXPECT_TRUE(rivit.contains("*|TILIKAUDEN VOITTO|||1|****")) << rivit.join('\n').toStdString();
    EXPECT_TRUE(rivit.contains("*||||-2|***")) << rivit.join('\n').toStdString();
    EXPECT_TRUE(laske(0, p).contains("T|3000|Myynti|4501.2"));
}

TEST(Senteiksi, HalvesGoTowardPositiveInfinity)
{
    const QList<std::pair<int64_t, int64_t>> tapaukset{{50, 100}, {49, 0}, {-50, 0}, {-51, -100}, {12345, 12300}, {-12350, -12300}};
    for (const auto& [yksiköt, odotettu] : tapaukset)
        EXPECT_EQ(SenteiksiPyöristäen(Currency::fromUnits(yksiköt)).units(), odotettu) << yksiköt;
}

}  // namespace
}  // namespace zelvo
