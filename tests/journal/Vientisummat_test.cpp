// The entry-sum summary: its SQL for the ticked boxes, and the sums it lists on the test company.

#include "Paivakirjatesti.h"

#include "forms/kyselyform.h"
#include "journal/vientisummayhteenveto.h"
#include "platform/grid/RecordsetModel.h"

namespace zelvo {
namespace {

using namespace Vientisummavalinta;

TEST(VientisummaSql, TheTextFollowsTheTickedBoxes)
{
    struct Tapaus {
        QSet<int> valitut;
        const char* sql;
    };
    const Tapaus tapaukset[] = {
        {{Tilit, Euro},
         "Select Vienti.Tilinro,Tilin_nimi,(select sum(vienti_euro) from vienti vienti4  where  vienti4.tilinro=vienti.tilinro) as Euro"
         " from vienti ,tilit where  Tilit.Tilinro=Vienti.Tilinro  group by Vienti.Tilinro,Tilin_nimi"},
        // A dimension reads Null as empty, so that the two are one group with one sum.
        {{Kustannuspaikat, KustannuspaikatEiTyhjiä, Debet, Kredit},
         "Select Nz(Vienti.Kustannuspaikka,'') as Kustannuspaikka,(select sum(vienti_euro) from vienti vienti2  where "
         " Nz(vienti2.kustannuspaikka,'')=Nz(vienti.kustannuspaikka,'') and vienti_euro>0 ) as Debet,(select sum(vienti_euro) from"
         " vienti vienti3  where  Nz(vienti3.kustannuspaikka,'')=Nz(vienti.kustannuspaikka,'') and vienti_euro<0 ) as Kredit"
         " from vienti ,tilit where  Tilit.Tilinro=Vienti.Tilinro  and vienti.kustannuspaikka<>''  group by"
         " Nz(Vienti.Kustannuspaikka,'')"},
        // A ticked "Ei tyhjiä" without its grouping box adds nothing; no sum box lists the groups alone.
        {{Tilit, Laskentakohteet, KustannuspaikatEiTyhjiä},
         "Select Vienti.Tilinro,Tilin_nimi,Nz(Vienti.Laskentakohde,'') as Laskentakohde from vienti ,tilit where "
         " Tilit.Tilinro=Vienti.Tilinro  group by Vienti.Tilinro,Tilin_nimi,Nz(Vienti.Laskentakohde,'')"},
        // The groupings always come in the order account, cost centre, project, work object, work type, cost object.
        {{Laskentakohteet, Työlaji, Työkohde, Projektit, TyölajiEiTyhjiä, Euro},
         "Select Nz(Vienti.Projekti,'') as Projekti,Nz(Vienti.Työkohde,'') as Työkohde,Nz(Vienti.Työlaji,'') as Työlaji,"
         "Nz(Vienti.Laskentakohde,'') as Laskentakohde,(select sum(vienti_euro) from vienti vienti4  where "
         " Nz(vienti4.projekti,'')=Nz(vienti.projekti,'') and Nz(vienti4.työkohde,'')=Nz(vienti.työkohde,'') and"
         " Nz(vienti4.työlaji,'')=Nz(vienti.työlaji,'') and Nz(vienti4.laskentakohde,'')=Nz(vienti.laskentakohde,'')) as Euro"
         " from vienti ,tilit where  Tilit.Tilinro=Vienti.Tilinro  and vienti.työlaji<>''  group by"
         " Nz(Vienti.Projekti,''),Nz(Vienti.Työkohde,''),Nz(Vienti.Työlaji,''),Nz(Vienti.Laskentakohde,'')"},
        {{Debet, Kredit, Euro, KustannuspaikatEiTyhjiä}, ""},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(VientisummaSql(t.valitut), QString::fromUtf8(t.sql));
}

class VientisummaTesti : public Päiväkirja {
protected:
    void SetUp() override
    {
        Päiväkirja::SetUp();
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 1, 15), QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24, {}, QStringLiteral("K1")},
                            {QStringLiteral("2939"), -24}});
        yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 2, 20), QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), 50, 0, 0, {}, QStringLiteral("K1")}, {QStringLiteral("1910"), -50}});
        yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2011, 2, 21), QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), 30, 0, 0, {}, QStringLiteral("K2")}, {QStringLiteral("1910"), -30}});
        // An entry whose account is gone, on cost centre K2.
        yritys.lisääTosite(QStringLiteral("M"), 4, QDate(2011, 3, 1), QStringLiteral("Vanha"),
                           {{QStringLiteral("6800"), 7, 0, 0, {}, QStringLiteral("K2")}, {QStringLiteral("1910"), -7}});
        sql(QStringLiteral("Update Vienti set Tilinro='9999' where Tositenumero=4 and Tilinro='6800'"));
    }
    YhteenvetoVientisummista& avaaYhteenveto()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("YhteenvetoVientisummista.Aloitus")));
        return ui::forms().instance<YhteenvetoVientisummista>();
    }
    static ui::Control& ruutu(YhteenvetoVientisummista& f, int i) { return f.c(QStringLiteral("ValintaCheck"), i); }
    // The grid's rows as texts, a number as it reads ("" for an empty sum).
    static QList<QStringList> taulukko(const grid::FlexGrid& g)
    {
        QList<QStringList> rivit;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList rivi;
            for (int s = 1; s < g.Cols(); ++s) {
                const QVariant arvo = g.cellValue(r, s);
                const bool luku = g.TextMatrix(0, s) == QStringLiteral("Debet") || g.TextMatrix(0, s) == QStringLiteral("Kredit")
                                  || g.TextMatrix(0, s) == QStringLiteral("Euro");
                rivi << (luku && !arvo.isNull() && arvo.isValid() ? QString::number(grid::gridNumber(arvo)) : arvo.toString());
            }
            rivit << rivi;
        }
        return rivit;
    }
};

TEST_F(VientisummaTesti, OpeningListsEveryAccountWithItsEuroTotal)
{
    YhteenvetoVientisummista& f = avaaYhteenveto();
    const grid::FlexGrid& g = f.FlexKontrolli();
    EXPECT_EQ(f.Caption(), QStringLiteral("Yhteenveto vientisummista"));
    EXPECT_EQ(ViimeisinSqlKysely, f.sql());
    EXPECT_EQ(näkyvät(g), (QStringList{"Tilinro", "Tilin_nimi", "Euro"}));
    // The entry on the missing account forms no group.
    EXPECT_EQ(taulukko(g), (QList<QStringList>{{"1910", "Pankkitili", "37"},
                                               {"2939", "Alv-velka", "-24"},
                                               {"3000", "Myynti", "-100"},
                                               {"6800", "Toimistokulut", "80"}}));

    // Debit and credit apart: a side without entries stays empty, credits are negative.
    ruutu(f, Euro).Click();
    ruutu(f, Debet).Click();
    ruutu(f, Kredit).Click();
    EXPECT_EQ(taulukko(g), (QList<QStringList>{{"1910", "Pankkitili", "124", "-87"},
                                               {"2939", "Alv-velka", "", "-24"},
                                               {"3000", "Myynti", "", "-100"},
                                               {"6800", "Toimistokulut", "80", ""}}));

    // Only sums ticked: the notice, and the grid as it was.
    ruutu(f, Tilit).Click();
    EXPECT_EQ(f.c(QStringLiteral("Huomautusteksti")).Caption(), QStringLiteral("Ei ole valittu yhtään tietokenttää"));
    EXPECT_EQ(g.Rows(), 5);
}

TEST_F(VientisummaTesti, CostCentreGroupsSumEveryEntryAndEiTyhjiäLeavesTheEmptyOut)
{
    kytkin("Kustannuspaikat_käytössä", -1);
    YhteenvetoVientisummista& f = avaaYhteenveto();
    const grid::FlexGrid& g = f.FlexKontrolli();
    ruutu(f, Tilit).Click();
    ruutu(f, Kustannuspaikat).Click();
    EXPECT_TRUE(ruutu(f, KustannuspaikatEiTyhjiä).Enabled());
    ruutu(f, KustannuspaikatEiTyhjiä).Click();
    // K2 sums the entry of the missing account too: the join only chooses the groups listed.
    EXPECT_EQ(taulukko(g), (QList<QStringList>{{"K1", "-50"}, {"K2", "37"}}));

    // Unticking the cost centres disables their "Ei tyhjiä" and drops its filter.
    ruutu(f, Tilit).Click();
    ruutu(f, Kustannuspaikat).Click();
    EXPECT_FALSE(ruutu(f, KustannuspaikatEiTyhjiä).Enabled());
    EXPECT_FALSE(f.sql().contains(QStringLiteral("<>''")));

    // No entry left to group: the grid hides, and comes back with a summary that has rows.
    sql(QStringLiteral("Update Vienti set Kustannuspaikka=''"));
    ruutu(f, Tilit).Click();
    ruutu(f, Kustannuspaikat).Click();
    EXPECT_FALSE(f.c(QStringLiteral("FlexKontrolli")).Visible());
    ruutu(f, KustannuspaikatEiTyhjiä).Click();
    EXPECT_TRUE(f.c(QStringLiteral("FlexKontrolli")).Visible());
}

// Entries written with no project at all (Null, as the VAT settlement writes them) and entries
// with an empty project are one group, whose sum counts both.
TEST_F(VientisummaTesti, AnEmptyAndANullProjectAreOneGroupWithItsSum)
{
    kytkin("Projektit_käytössä", -1);
    sql(QStringLiteral("Update Vienti set Projekti=''"));
    sql(QStringLiteral("Update Vienti set Projekti=Null where Tositenumero=2"));
    sql(QStringLiteral("Update Vienti set Projekti='P1' where Tositenumero=3 and Tilinro='6800'"));
    YhteenvetoVientisummista& f = avaaYhteenveto();
    ruutu(f, Projektit).Click();
    // 1910: 124 - 50 - 30 - 7 = 37, all without a project; 6800: 50 without (Null) and 30 on P1.
    EXPECT_EQ(taulukko(f.FlexKontrolli()), (QList<QStringList>{{"1910", "Pankkitili", "", "37"},
                                                               {"2939", "Alv-velka", "", "-24"},
                                                               {"3000", "Myynti", "", "-100"},
                                                               {"6800", "Toimistokulut", "", "50"},
                                                               {"6800", "Toimistokulut", "P1", "30"}}));
    // "Ei tyhjiä" leaves out the Null project with the empty ones.
    ruutu(f, ProjektitEiTyhjiä).Click();
    EXPECT_EQ(taulukko(f.FlexKontrolli()), (QList<QStringList>{{"6800", "Toimistokulut", "P1", "30"}}));
}

TEST_F(VientisummaTesti, TheDimensionBoxesShowByTheCompanysSwitches)
{
    struct Tapaus {
        const char* kytkin;
        QList<int> näkyvät;
    };
    const QList<int> aina{Tilit, Debet, Kredit, Euro};
    for (const Tapaus& t : {Tapaus{nullptr, {}}, Tapaus{"Kustannuspaikat_käytössä", {Kustannuspaikat, KustannuspaikatEiTyhjiä}},
                            Tapaus{"Projektit_käytössä",
                                   {Projektit, ProjektitEiTyhjiä, Työkohde, TyökohdeEiTyhjiä, Työlaji, TyölajiEiTyhjiä}},
                            Tapaus{"Laskentakohteet_käytössä", {Laskentakohteet, LaskentakohteetEiTyhjiä}}}) {
        kytkimet(0);
        if (t.kytkin)
            kytkin(t.kytkin, -1);
        YhteenvetoVientisummista& f = avaaYhteenveto();
        for (int i = 0; i <= LaskentakohteetEiTyhjiä; ++i)
            EXPECT_EQ(ruutu(f, i).Visible(), aina.contains(i) || t.näkyvät.contains(i)) << (t.kytkin ? t.kytkin : "none") << " box " << i;
        f.Unload();
    }
}

}  // namespace
}  // namespace zelvo
