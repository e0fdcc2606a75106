// The statement columns that sum the account's entries: which texts are taken apart for the
// grouped pass, and that a statement computes the same figures either way.

#include "Tilinpaatostesti.h"

#include "forms/kyselyform.h"
#include "reports/tilinpaatossummat.h"

namespace zelvo {
namespace {

using test::Tilinpaatostesti;

TEST(Vientisarake, TheAccountsTermIsTakenOutOfTheConditions)
{
    struct Tapaus {
        QString lauseke;
        Vientisarake odotettu;
    };
    const QList<Tapaus> tapaukset{
        {"(select sum(vienti.vienti_euro) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro "
         "and Vienti.pvm Between #01/01/2011# And #01/31/2011#)",
         {"vienti", "vienti.vienti_euro", "Viennin_tyyppi=0", "Vienti.pvm Between #01/01/2011# And #01/31/2011#"}},
        {"(select sum(vienti.vienti_euro) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro)",
         {"vienti", "vienti.vienti_euro", "Viennin_tyyppi=0", ""}},
        {" ( SELECT Sum(Vienti.Vienti_mk) FROM Vienti WHERE Tilit.Tilinro = Vienti.Tilinro AND (Pvm>#1/1/2011# or Määrä>0))",
         {"Vienti", "Vienti.Vienti_mk", "", "(Pvm>#1/1/2011# or Määrä>0)"}},
        {"(select sum([Vienti_20101231].vienti_euro) from [Vienti_20101231] where viennin_tyyppi in (0,1) and "
         "[Vienti_20101231].tilinro=tilit.tilinro and vientiselitys like '*or (x*')",
         {"[Vienti_20101231]", "[Vienti_20101231].vienti_euro", "viennin_tyyppi in (0,1)", "vientiselitys like '*or (x*'"}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(VientisarakeTunnista(t.lauseke), t.odotettu) << t.lauseke.toStdString();
}

TEST(Vientisarake, OtherFormsAreLeftToTheChartsQuery)
{
    const QStringList muut{
        "Vuosisaldo_euro",
        "Vuosisaldo_euro-Alkusaldo_euro",
        // an "or" beside the account's term would take other accounts' entries
        "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro or Viennin_tyyppi=1)",
        "(select sum(vienti_euro) from vienti where not vienti.tilinro=tilit.tilinro)",
        "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro and Kustannuspaikka=tilit.Kustannuspaikka)",
        "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro and Tositenumero in (select 1 from Tosite))",
        "(select sum(vienti_euro) from vienti, tosite where vienti.tilinro=tilit.tilinro)",
        "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro)+Alkusaldo_euro",
        "(select max(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro)",
        "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro and vientiselitys='a)",
        "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro2)",
    };
    for (const QString& lauseke : muut)
        EXPECT_EQ(VientisarakeTunnista(lauseke), std::nullopt) << lauseke.toStdString();

    // A column formula naming another column keeps every column in the chart's query.
    const QString summa = "(select sum(vienti_euro) from vienti where vienti.tilinro=tilit.tilinro)";
    EXPECT_TRUE(Vientisummat({summa, "Vuosisaldo_euro"}).laskee(0));
    EXPECT_FALSE(Vientisummat({summa, "Vuosisaldo_euro"}).laskee(1));
    EXPECT_FALSE(Vientisummat({summa, " iif(Summa0 is null,0,Summa0) "}).laskee(0));
}

class Vientisummalaskelma : public Tilinpaatostesti {};

TEST_F(Vientisummalaskelma, GroupedColumnsGiveTheFiguresOfTheirSubQueries)
{
    // Each column beside the same sub-query behind "0+", which the grouped pass does not take.
    const QString alku = "(select sum(vienti.vienti_euro) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro";
    // The months and the year of a period selection, the whole year, conditions of other kinds.
    const QStringList ehdot{
        " and (Format(Vienti.pvm,'yyyymm')='201103')",
        " and Format(Vienti.pvm,'yyyymm')='201106'",
        " and Format(Vienti.pvm,'yyyy')='2011'",
        "",
        " and Vienti.pvm Between #03/01/2011# And #06/30/2011#",
        " and (Vienti.Vienti_euro>0 or Vienti.Tositenumero=2)",
        " and Vientiselitys like '*)*'",
        // a field of the chart without its table: the grouped pass is refused, the chart's query
        // computes the column
        " and Tilin_nimi like 'M*'",
    };
    QStringList lausekkeet, vertailu;
    for (const QString& ehto : ehdot) {
        lausekkeet << alku + ehto + u')';
        vertailu << "0+" + alku + ehto + u')';
    }
    for (int laji = 0; laji < 3; ++laji) {
        const QStringList ryhmitellen = laske(laji, pyyntö(lausekkeet, {}));
        ASSERT_GT(ryhmitellen.size(), 5) << viestit().join(" / ").toStdString();
        EXPECT_EQ(ryhmitellen, laske(laji, pyyntö(vertailu, {}))) << laji;
    }
    // The SQL window is given the query that computes the columns itself.
    laske(2, pyyntö(lausekkeet, {}));
    EXPECT_TRUE(ViimeisinSqlKysely.contains(lausekkeet[4] + " as summa4")) << ViimeisinSqlKysely.toStdString();
}

}  // namespace
}  // namespace zelvo
