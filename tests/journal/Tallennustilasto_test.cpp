// The saving statistics: rows and day summaries of the time tracking by kind and month, the totals
// row and the notice line's averages.

#include "Paivakirjatesti.h"

#include "journal/tallennustilasto.h"

namespace zelvo {
namespace {

class TallennustilastoTesti : public Päiväkirja {
protected:
    static QDateTime aika(int kk, int pv, int h, int min, int s = 0) { return QDateTime(QDate(2011, kk, pv), QTime(h, min, s)); }
    // A program run from the last evening of March to the next morning, and voucher savings in
    // March and April.
    void seuranta()
    {
        yritys.lisääAikaseuranta(1, aika(3, 31, 22, 0), aika(4, 1, 7, 30), 4, 12);
        yritys.lisääAikaseuranta(2, aika(3, 15, 10, 0), aika(3, 15, 10, 10), 2, 6);
        yritys.lisääAikaseuranta(2, aika(4, 5, 9, 0), aika(4, 5, 9, 5), 1, 4);
        yritys.lisääAikaseuranta(2, aika(4, 5, 14, 0), aika(4, 5, 14, 2, 30), 2, 3);
        yritys.lisääAikaseuranta(2, aika(4, 6, 8, 0), aika(4, 6, 8, 1, 40), 1, 2);
    }
    Tallennustilastoform& avaaTilasto()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("Tallennustilastoform.Aloitus")));
        return ui::forms().instance<Tallennustilastoform>();
    }
    static QString huomautus(Tallennustilastoform& f) { return f.c(QStringLiteral("Huomautusteksti")).Caption(); }
    // The data rows' values of one column, the totals row left out.
    static QStringList sarakkeessa(const grid::FlexGrid& g, const char* nimi)
    {
        QStringList arvot;
        const int s = sarake(g, QString::fromUtf8(nimi));
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.isSubtotalRow(r))
                arvot << g.cellValue(r, s).toString();
        return arvot;
    }
    void valitse(Tallennustilastoform& f, int laji, int kuukausi, bool päivittäin)
    {
        f.c(QStringLiteral("PvmYhteenvetoCheck")).setValue(päivittäin ? 1 : 0);
        f.c(QStringLiteral("AikavalintaCombo")).setListIndex(kuukausi);
        f.c(QStringLiteral("TaulukkoonCombo")).setListIndex(laji);
        f.TiedotTaulukkoon();
    }
};

TEST_F(TallennustilastoTesti, OpeningShowsTheLatestMonthsSavingsWithTotalsAndAverages)
{
    seuranta();
    Tallennustilastoform& f = avaaTilasto();
    ASSERT_TRUE(f.isLoaded());
    const grid::FlexGrid& g = f.FlexKontrolli();
    ui::Control& kuukaudet = f.c(QStringLiteral("AikavalintaCombo"));
    ASSERT_EQ(kuukaudet.ListCount(), 3);
    EXPECT_EQ(kuukaudet.List(0), QStringLiteral("Kaikki kuukaudet"));
    EXPECT_EQ(kuukaudet.List(2), QStringLiteral("2011 Huhtikuu"));
    EXPECT_EQ(kuukaudet.ListIndex(), 2);
    EXPECT_EQ(f.c(QStringLiteral("TaulukkoonCombo")).ListIndex(), 2);
    EXPECT_EQ(sarakkeessa(g, "Aika_sek"), (QStringList{"300", "150", "100"}));
    EXPECT_EQ(näkyvät(g), (QStringList{"Toiminto", "Toimintanimi", "Alkuaika", "Loppuaika", "Aika_sek", "Tositelkm", "Vientilkm",
                                        "Selitystekstiä"}));
    // One totals row under the rows holds the three sums.
    const int summa = g.Rows() - 1;
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_TRUE(g.isSubtotalRow(summa));
    EXPECT_EQ(g.TextMatrix(summa, 1), QStringLiteral("Kaikki yhteensä"));
    EXPECT_EQ(g.TextMatrix(summa, sarake(g, QStringLiteral("Aika_sek"))), QStringLiteral("550"));
    EXPECT_EQ(g.TextMatrix(summa, sarake(g, QStringLiteral("Tositelkm"))), QStringLiteral("4"));
    EXPECT_EQ(g.TextMatrix(summa, sarake(g, QStringLiteral("Vientilkm"))), QStringLiteral("9"));
    EXPECT_EQ(g.cellForeColor(summa, 5), QColor(255, 128, 255));
    // A total under an hour still names the hours.
    EXPECT_EQ(huomautus(f), QStringLiteral("Aika yhteensä 0h, 9min, 10sek, tositteen tallennusaika keskimäärin 137 sek, ja viennin "
                                           "tallennusaika 61 sek"));
}

TEST_F(TallennustilastoTesti, KindsMonthsAndTheDaySummary)
{
    seuranta();
    Tallennustilastoform& f = avaaTilasto();
    const grid::FlexGrid& g = f.FlexKontrolli();

    // Every kind: only the total time in the notice.
    valitse(f, 0, 2, false);
    EXPECT_EQ(sarakkeessa(g, "Toiminto"), (QStringList{"1", "2", "2", "2"}));
    EXPECT_EQ(huomautus(f), QStringLiteral("Aika yhteensä 9h, 39min, 10sek"));

    // The program's runs: the run over midnight belongs to April by its creation; the averages
    // divide its running time by what was saved during it.
    valitse(f, 1, 2, false);
    EXPECT_EQ(sarakkeessa(g, "Aika_sek"), (QStringList{"34200"}));
    EXPECT_EQ(huomautus(f), QStringLiteral("Aika yhteensä 9h, 30min, 0sek, tositteen tallennusaika keskimäärin 8550 sek, ja viennin "
                                           "tallennusaika 2850 sek"));
    valitse(f, 1, 2, true);
    EXPECT_EQ(sarakkeessa(g, "Pvm"), (QStringList{"2011/03/31"}));
    EXPECT_EQ(sarake(g, QStringLiteral("Sek_per_tos")), -1);
    valitse(f, 1, 1, false);
    EXPECT_FALSE(f.c(QStringLiteral("FlexKontrolli")).Visible());
    EXPECT_EQ(huomautus(f), QStringLiteral("Rajausehdoilla ei ollut yhtään tietoa"));

    // Savings per day, with whole-second averages.
    valitse(f, 2, 2, true);
    EXPECT_TRUE(f.c(QStringLiteral("FlexKontrolli")).Visible());
    EXPECT_EQ(sarakkeessa(g, "Pvm"), (QStringList{"2011/04/05", "2011/04/06"}));
    EXPECT_EQ(sarakkeessa(g, "Yht_aika_sek"), (QStringList{"450", "100"}));
    EXPECT_EQ(sarakkeessa(g, "Sek_per_tos"), (QStringList{"150", "100"}));
    EXPECT_EQ(sarakkeessa(g, "Sek_per_vienti"), (QStringList{"64", "50"}));
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, sarake(g, QStringLiteral("Yht_aika_sek"))), QStringLiteral("550"));

    // "Kaikki kuukaudet" drops the month.
    valitse(f, 2, 0, false);
    EXPECT_EQ(sarakkeessa(g, "Aika_sek"), (QStringList{"600", "300", "150", "100"}));
}

TEST_F(TallennustilastoTesti, AnEmptyTableOpensNothing)
{
    Tallennustilastoform& f = avaaTilasto();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Yhtään aikaseurantatietoa ei ole")}));
}

}  // namespace
}  // namespace zelvo
