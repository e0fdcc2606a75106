// The pivot browse's fields and cells: field lists read, total texts by the shown summed fields,
// the cells of a journal by accounts, years and months with exact sums, a layout saved and loaded
// giving the same cells; and the window that shows them.

#include "AnalyysiTesti.h"
#include "Yritysaineisto.h"

#include "browse/analyysi/pivotkuutio.h"
#include "browse/analyysi/pivotlaskenta.h"
#include "browse/analyysi/pivotselaus.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// Tilinro is in both tables, so the query must say which one it means. The field lists use the
// plain result name Tilinro.
const QString Journal = QStringLiteral(
    "Select Tositelaji,Tositenumero,Pvm,Tilit.Tilinro,Tilin_nimi,Vienti_mk,Vienti_euro from Vienti inner join "
    "Tilit on Vienti.Tilinro=Tilit.Tilinro order by Tilit.Tilinro,Tositelaji,Pvm");

// The tests address these fields by position: 0 is the account in the rows, 1 the year and 2 the
// month in the columns, 3 and 4 the two sums. Adding or moving a field here shifts those indexes.
PivotKuutio journaalinKuutio()
{
    PivotKuutio kuutio;
    kuutio.kentätLisää(QStringLiteral("Tilinro;Tilinro /"), KuutionSuunta::Rivi);
    kuutio.kentätLisää(QStringLiteral("format(Pvm,'yyyy');Vuosi / format(Pvm,'mm');Kuukausi /"), KuutionSuunta::Sarake);
    kuutio.kentätLisää(QStringLiteral("Vienti_mk;Vienti mk / Vienti_euro;Vienti euro /"), KuutionSuunta::Summa);
    // Called last, because the total texts depend on which summed fields are shown and so need the
    // whole field list.
    kuutio.OletusYhteissummatekstit();
    return kuutio;
}

TEST(PivotKuutio, FieldListsAreReadByItemsAndTotalTextsFollowTheShownSums)
{
    PivotKuutio kuutio;
    // An item ends at a slash and a semicolon parts its expression from its title, with the spaces
    // around both trimmed. The blank item and the one with only a title are dropped, while Pelkkä,
    // an expression without a title, is kept. Two fields remain of four items.
    kuutio.kentätLisää(QStringLiteral(" Vienti_euro ; Vienti euro / / ;Tyhjä/ Pelkkä /"), KuutionSuunta::Summa);
    ASSERT_EQ(kuutio.kentät.size(), 2u);
    EXPECT_EQ(kuutio.kentät[0].lauseke, QStringLiteral("Vienti_euro"));
    EXPECT_EQ(kuutio.kentät[0].otsikko, QStringLiteral("Vienti euro"));
    EXPECT_EQ(kuutio.kentät[1].lauseke, QStringLiteral("Pelkkä"));
    EXPECT_TRUE(kuutio.kentät[1].otsikko.isEmpty());
    // An empty list adds nothing and leaves the earlier fields in place.
    kuutio.kentätLisää(QString(), KuutionSuunta::Rivi);
    EXPECT_EQ(kuutio.kentät.size(), 2u);

    PivotKuutio journaali = journaalinKuutio();
    // While two sums are shown, the total text is made of the field's own title in lower case:
    // Tilinro gives Yhteensä tilinro.
    EXPECT_EQ(journaali.kentät[0].yhteissummateksti, QStringLiteral("Yhteensä tilinro"));
    EXPECT_EQ(journaali.kentät[1].yhteissummateksti, QStringLiteral("Yhteensä vuosi"));
    // Switches the field from shown to hidden, leaving one sum. The row field's text then names
    // that sum, while the column field keeps its own title. The texts are made again by a separate
    // call, since hiding is not asked to renew them here.
    journaali.summakenttäVaihda(QStringLiteral("Vienti_mk"));
    journaali.OletusYhteissummatekstit();
    EXPECT_EQ(journaali.kentät[0].yhteissummateksti, QStringLiteral("Yhteensä Vienti euro"));
    EXPECT_EQ(journaali.kentät[1].yhteissummateksti, QStringLiteral("Yhteensä vuosi"));
    EXPECT_EQ(journaali.näkyvätSummat().size(), 1u);
}

TEST(PivotJaksot, YearMonthAndWeekGetTheMonthsTotalsInsideTheYearsAndTheGrandTotalLast)
{
    // The keys are in sorted order, year first and week last, so equal beginnings lie next to each
    // other and each group is one unbroken run.
    const QList<QStringList> avaimet{{"2010", "12", "52"}, {"2011", "01", "2"}, {"2011", "01", "3"}, {"2011", "02", "6"}};
    // alku and loppu bound a run of keys with loppu left out, tasot tells how many leading levels
    // the run shares, and yhteensä marks a total.
    const auto jakso = [](int alku, int loppu, int tasot, bool yhteensä) { return PivotJakso{alku, loppu, tasot, yhteensä}; };
    // After a key come the totals of the groups that end with it, the innermost first. Key 0 ends
    // both its month and its year, so it gets two totals although each covers just that key. Month
    // 01 of 2011 is the run 1 to 3, the year 2011 the run 1 to 4, and the last entry, with no
    // shared level, covers all four keys.
    const QList<PivotJakso> odotetut{jakso(0, 1, 3, false), jakso(0, 1, 2, true), jakso(0, 1, 1, true),
                                     jakso(1, 2, 3, false), jakso(2, 3, 3, false), jakso(1, 3, 2, true),
                                     jakso(3, 4, 3, false), jakso(3, 4, 2, true), jakso(1, 4, 1, true),
                                     jakso(0, 4, 0, true)};
    const QList<PivotJakso> jaksot = PivotJaksot(avaimet, 3);
    ASSERT_EQ(jaksot.size(), odotetut.size());
    // The members are compared one by one, with the index traced, so a failure tells which span
    // and which member differ.
    for (qsizetype i = 0; i < jaksot.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jaksot[i].alku, odotetut[i].alku);
        EXPECT_EQ(jaksot[i].loppu, odotetut[i].loppu);
        EXPECT_EQ(jaksot[i].tasot, odotetut[i].tasot);
        EXPECT_EQ(jaksot[i].yhteensä, odotetut[i].yhteensä);
    }
}

// Four vouchers, each with two entries that cancel out, so the total over the accounts is zero in
// each period. Account 1910 gets 0.10 + 0.20 + 0.10 + 1234.56 = 1234.96. The tenths are chosen
// because 0.10 + 0.20 is not exactly 0.30 in binary floating point, and the first voucher falls in
// the year before so that there are two years.
void tositteet(Yritysaineisto& yritys)
{
    yritys.lisääTosite(QStringLiteral("1"), 1, QDate(2010, 12, 31), QStringLiteral("Edellinen"),
                           {{QStringLiteral("1910"), 0.10}, {QStringLiteral("3000"), -0.10}});
    yritys.lisääTosite(QStringLiteral("1"), 2, QDate(2011, 1, 5), QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 0.20}, {QStringLiteral("3000"), -0.20}});
    yritys.lisääTosite(QStringLiteral("1"), 3, QDate(2011, 1, 20), QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 0.10}, {QStringLiteral("3000"), -0.10}});
    yritys.lisääTosite(QStringLiteral("1"), 4, QDate(2011, 2, 1), QStringLiteral("Myynti"),
                           {{QStringLiteral("1910"), 1234.56}, {QStringLiteral("3000"), -1234.56}});
}

// GoogleTest makes a new fixture object for each test, so a test may update the entries without
// the others seeing it.
class PivotTest : public ::testing::Test {
protected:
    void SetUp() override { tositteet(yritys); }
    Yritysaineisto yritys;
};

TEST_F(PivotTest, AccountsByYearsAndMonthsHoldTheExactSumsOfTheJournal)
{
    const std::optional<PivotSolut> solut = PivotLaske(yritys.kanta(), Journal, journaalinKuutio());
    ASSERT_TRUE(solut) << jet::lastError().description.toStdString();
    EXPECT_EQ(solut->summat, (QStringList{QStringLiteral("Vienti mk"), QStringLiteral("Vienti euro")}));
    EXPECT_EQ(solut->rivit, (QList<QStringList>{{QStringLiteral("1910")}, {QStringLiteral("3000")}}));
    const QList<QStringList> sarakkeet{{QStringLiteral("2010"), QStringLiteral("12")},
                                       {QStringLiteral("2011"), QStringLiteral("01")},
                                       {QStringLiteral("2011"), QStringLiteral("02")}};
    ASSERT_EQ(solut->sarakkeet, sarakkeet);
    // The cells are indexed by row, column and summed field, in that order. The euro is the second
    // summed field, hence 1.
    const int euro = 1;
    // Currency units are ten-thousandths: 3000 is 0.30. The cell joins vouchers 2 and 3, both from
    // January 2011.
    EXPECT_EQ(solut->arvot[0][1][euro], Currency::fromUnits(3000)) << "0.20 + 0.10 is exactly 0.30";
    EXPECT_EQ(solut->arvot[1][2][euro], -Currency::fromUnits(12345600));
    // 0.10 + 0.30 + 1234.56 = 1234.96 over the three months, which is 12349600 units.
    EXPECT_EQ(solut->rivinSumma(0, euro), Currency::fromUnits(12349600));
    // January holds 0.30 on 1910 and -0.30 on 3000, so the column's sum is exactly zero, and so is
    // the sum of all cells.
    EXPECT_EQ(solut->sarakkeenSumma(1, euro), Currency());
    EXPECT_EQ(solut->kaikki(euro), Currency());
    EXPECT_EQ(solut->kaikki(0), Currency());

    // The same sums straight from the file.
    const QList<QVariantList> suoraan = yritys.rivit(QStringLiteral(
        "select Tilinro, sum(Vienti_euro) from Vienti group by Tilinro order by Tilinro"));
    ASSERT_EQ(suoraan.size(), 2);
    // The database's own grouping must agree with the row sum that was gathered from the month
    // cells.
    EXPECT_EQ(Currency::fromDouble(suoraan[0][1].toDouble()), solut->rivinSumma(0, euro));
}

TEST_F(PivotTest, AnEntryWithAnEmptyDimensionHasARowOfItsOwnAndCountsInTheTotals)
{
    // Every entry on cost centre K1 but the 1910 entry of voucher 3, which has none. By cost centre
    // and account: K1 0.10 + 0.20 + 1234.56 = 1234.86 | -0.10 - 0.20 - 0.10 - 1234.56 = -1234.96;
    // none 0.10 | nothing. Account 1910 in all 1234.96; everything 0.
    for (const char* sql : {"update Vienti set Kustannuspaikka='K1'",
                            "update Vienti set Kustannuspaikka=Null where Tilinro='1910' and Tositenumero=3"})
        ASSERT_TRUE(yritys.kanta().execute(QString::fromUtf8(sql))) << jet::lastError().description.toStdString();
    // This query has no order by, and still the account columns are expected in ascending order
    // below.
    const QString kysely = QStringLiteral("Select Kustannuspaikka, Tilit.Tilinro, Vienti_euro from Vienti inner join Tilit "
                                          "on Vienti.Tilinro=Tilit.Tilinro");
    PivotKuutio kuutio;
    kuutio.kentätLisää(QStringLiteral("Kustannuspaikka;Kp /"), KuutionSuunta::Rivi);
    kuutio.kentätLisää(QStringLiteral("Tilinro;Tilinro /"), KuutionSuunta::Sarake);
    kuutio.kentätLisää(QStringLiteral("Vienti_euro;Vienti euro /"), KuutionSuunta::Summa);
    const std::optional<PivotSolut> solut = PivotLaske(yritys.kanta(), kysely, kuutio);
    ASSERT_TRUE(solut) << jet::lastError().description.toStdString();
    ASSERT_EQ(solut->sarakkeet, (QList<QStringList>{{QStringLiteral("1910")}, {QStringLiteral("3000")}}));
    ASSERT_EQ(solut->rivit.size(), 2);
    // The rows are found by their key and not by a fixed position, so the test does not settle
    // whether the row without a cost centre comes first or last. Its key is a list with one empty
    // text, not an empty list.
    const int tyhjä = int(solut->rivit.indexOf(QStringList{QString()}));
    const int k1 = int(solut->rivit.indexOf(QStringList{QStringLiteral("K1")}));
    ASSERT_GE(tyhjä, 0);
    ASSERT_GE(k1, 0);
    EXPECT_EQ(solut->arvot[size_t(tyhjä)][0][0], Currency::fromUnits(1000));
    // No entry on 3000 lacks a cost centre. A pair of keys without entries still has a cell, and
    // it holds zero.
    EXPECT_EQ(solut->arvot[size_t(tyhjä)][1][0], Currency());
    EXPECT_EQ(solut->arvot[size_t(k1)][0][0], Currency::fromUnits(12348600));
    EXPECT_EQ(solut->arvot[size_t(k1)][1][0], -Currency::fromUnits(12349600));
    EXPECT_EQ(solut->rivinSumma(tyhjä, 0), Currency::fromUnits(1000));
    // 1234.86 from K1 and 0.10 from the row without a cost centre make 1234.96. If the entries
    // with an empty dimension were dropped, this sum and the grand total would both be off by
    // 0.10.
    EXPECT_EQ(solut->sarakkeenSumma(0, 0), Currency::fromUnits(12349600));
    EXPECT_EQ(solut->kaikki(0), Currency());
}

TEST_F(PivotTest, ALayoutSavedAndLoadedGivesTheSameCells)
{
    PivotKuutio kuutio = journaalinKuutio();
    // The account and the year change places, while the month stays in the columns. One summed
    // field is hidden as well, so the saved text has to carry directions and visibility that
    // differ from the starting layout.
    kuutio.kentät[0].suunta = KuutionSuunta::Sarake;  // accounts moved to the columns
    kuutio.kentät[1].suunta = KuutionSuunta::Rivi;
    kuutio.summakenttäVaihda(QStringLiteral("Vienti_mk"));
    const std::optional<PivotKuutio> luettu = PivotKuutio::tallennustekstistä(kuutio.tallennusteksti());
    ASSERT_TRUE(luettu);
    ASSERT_EQ(luettu->kentät.size(), kuutio.kentät.size());
    for (size_t k = 0; k < kuutio.kentät.size(); ++k) {
        EXPECT_EQ(luettu->kentät[k].lauseke, kuutio.kentät[k].lauseke);
        EXPECT_EQ(luettu->kentät[k].otsikko, kuutio.kentät[k].otsikko);
        EXPECT_EQ(luettu->kentät[k].suunta, kuutio.kentät[k].suunta);
        EXPECT_EQ(luettu->kentät[k].näkyvä, kuutio.kentät[k].näkyvä);
    }
    // Both layouts are computed from the same file and query, so a difference in the cells can
    // come only from saving and loading.
    const auto ennen = PivotLaske(yritys.kanta(), Journal, kuutio);
    const auto jälkeen = PivotLaske(yritys.kanta(), Journal, *luettu);
    ASSERT_TRUE(ennen && jälkeen);
    EXPECT_EQ(jälkeen->rivit, ennen->rivit);
    EXPECT_EQ(jälkeen->sarakkeet, ennen->sarakkeet);
    EXPECT_EQ(jälkeen->arvot, ennen->arvot);
    // The hidden field is left out of the sums altogether, so the euro now has index 0 instead of
    // 1.
    EXPECT_EQ(jälkeen->summat, QStringList{QStringLiteral("Vienti euro")});
    // A text that is no layout gives an empty optional, so the result must be tested before it is
    // used.
    EXPECT_FALSE(PivotKuutio::tallennustekstistä(QStringLiteral("ei määritys")));
}

TEST_F(PivotTest, PageFieldsSumTheirGroupsIntoTheCellsAndTheChosenValueNarrowsThem)
{
    PivotKuutio kuutio;
    kuutio.kentätLisää(QStringLiteral("Tilinro;Tilinro /"), KuutionSuunta::Rivi);
    kuutio.kentätLisää(QStringLiteral("format(Pvm,'yyyy');Vuosi /"), KuutionSuunta::Sarake);
    kuutio.kentätLisää(QStringLiteral("Vienti_euro;Vienti euro /"), KuutionSuunta::Summa);
    // Added last, so the page field is number 3 in the list. With no value chosen, all its values
    // count.
    kuutio.kentätLisää(QStringLiteral("Tositenumero;Tosite /"), KuutionSuunta::Sivu);
    std::optional<PivotSolut> kaikki = PivotLaske(yritys.kanta(), Journal, kuutio);
    ASSERT_TRUE(kaikki) << jet::lastError().description.toStdString();
    // One list for each page field, holding the values it can be narrowed to.
    EXPECT_EQ(kaikki->sivut, (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}}));
    // 0.20 + 0.10 + 1234.56 = 1234.86. The voucher number makes no rows or columns of its own; its
    // groups are added into the cell of the account and year.
    EXPECT_EQ(kaikki->arvot[0][1][0], Currency::fromUnits(12348600)) << "vouchers 2, 3 and 4 of 2011 in one cell";

    // Voucher 1 is from 2010, so the whole 2011 column disappears instead of staying with zeros.
    // Only the 0.10 on account 1910 is left in the first row.
    kuutio.kentät[3].sivuarvo = QStringLiteral("1");
    const std::optional<PivotSolut> yksi = PivotLaske(yritys.kanta(), Journal, kuutio);
    ASSERT_TRUE(yksi);
    EXPECT_EQ(yksi->sarakkeet, QList<QStringList>{{QStringLiteral("2010")}});
    EXPECT_EQ(yksi->kaikki(0), Currency());
    EXPECT_EQ(yksi->rivinSumma(0, 0), Currency::fromUnits(1000));
    // The offered values are not narrowed by the choice. If they were, the user could not go from
    // one voucher to another.
    EXPECT_EQ(yksi->sivut, kaikki->sivut) << "every value stays on offer";
    // A value that matches no entry is no error: the calculation succeeds and gives no rows.
    kuutio.kentät[3].sivuarvo = QStringLiteral("99");
    const std::optional<PivotSolut> ei = PivotLaske(yritys.kanta(), Journal, kuutio);
    ASSERT_TRUE(ei);
    EXPECT_TRUE(ei->rivit.isEmpty());
}

class PivotIkkunaTest : public AnalyysiTesti {
protected:
    void SetUp() override
    {
        // The base part is set up first, then the vouchers are written and the file is closed
        // before the program's global database opens it by its path.
        AnalyysiTesti::SetUp();
        tositteet(yritys);
        yritys.sulje();
        Tietokanta = jet::Database::open(yritys.polku());
        ASSERT_TRUE(Tietokanta);
    }
    void TearDown() override
    {
        AnalyysiTesti::TearDown();
        Tietokanta.reset();
    }
    DynamiCubeSelaus& avaa()
    {
        // The same query and fields as in journaalinKuutio, so field number 1 is the year here
        // too. Each call starts the shared window again from this layout.
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("DynamiCubeSelaus.FormAloitus"),
                               {Journal, QStringLiteral("Tilinro;Tilinro /"),
                                QStringLiteral("format(Pvm,'yyyy');Vuosi / format(Pvm,'mm');Kuukausi /"),
                                QStringLiteral("Vienti_mk;Vienti mk / Vienti_euro;Vienti euro /"), QString()}));
        return DynamiCubeSelausi();
    }
    // The chooser of a page field shown now (those it replaced are hidden until they go).
    static QComboBox* sivuvalitsin(DynamiCubeSelaus& ikkuna, const QString& lauseke)
    {
        // The choosers are found by object name, which is the field's expression. More than one
        // may carry the name for a while, so the hidden ones are passed over. isHidden looks at
        // the widget's own state, whereas isVisible would also depend on the window being on the
        // screen.
        for (QComboBox* valitsin : ikkuna.window()->findChildren<QComboBox*>(lauseke))
            if (!valitsin->isHidden())
                return valitsin;
        // A null here means that the field is not among the page fields, which a test below relies
        // on.
        return nullptr;
    }
    // The texts of the grid, row by row, cells joined by "|".
    static QStringList tekstit(const grid::FlexGrid& t)
    {
        // The heading rows and key columns are included, so row 0 of the result is the first
        // heading row and not the first account.
        QStringList rivit;
        for (int r = 0; r < t.Rows(); ++r) {
            QStringList solut;
            for (int c = 0; c < t.Cols(); ++c)
                solut << t.TextMatrix(r, c);
            rivit << solut.join(u'|');
        }
        return rivit;
    }
    Yritysaineisto yritys;
};

TEST_F(PivotIkkunaTest, TheWindowShowsTheCellsAndTotalsAndTheMenuHidesASummedField)
{
    DynamiCubeSelaus& ikkuna = avaa();
    ASSERT_TRUE(ikkuna.Visible());
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Dynaaminen selaus"));
    const QStringList kaksi = tekstit(ikkuna.taulukko());
    // Three heading rows, one row for each of the two accounts and one total row.
    ASSERT_EQ(kaksi.size(), 3 + 2 + 1) << kaksi.join(u'\n').toStdString();
    // Each year gets its total over its months after them.
    EXPECT_EQ(kaksi[0], QStringLiteral("|2010||2010||2011||2011||2011||Yhteensä vuosi|"));
    // Each column of the layout takes two grid columns, one for each summed field, with the
    // heading over the first and a blank over the second.
    EXPECT_EQ(kaksi[1], QStringLiteral("|12||Yhteensä kuukausi||01||02||Yhteensä kuukausi|||"));
    // The cells go in pairs, mk before euro, and mk is 0,00 throughout. The euros are 0,10 for
    // December 2010 and again for that year, then 0,30 and 1234,56 for the months of 2011, 1234,86
    // for the year and 1234,96 in all.
    EXPECT_EQ(kaksi[3], QStringLiteral("1910|0,00|0,10|0,00|0,10|0,00|0,30|0,00|1234,56|0,00|1234,86|0,00|1234,96"));
    EXPECT_TRUE(kaksi[5].startsWith(QStringLiteral("Yhteensä tilinro|"))) << kaksi[5].toStdString();

    // Emptied first, because PopupListaTee adds to the list that is there. That is why the
    // expected text begins with a slash.
    PopupKomentolista.clear();
    ikkuna.PopupListaTee();
    EXPECT_EQ(PopupKomentolista, QStringLiteral("/Tulosta esikatseluruutuun/Tallenna taulukon määritys/Lue taulukon "
                                                "määritys/(check)Summakenttä: Vienti_mk/(check)Summakenttä: Vienti_euro"));
    // The command is given without the (check) mark that the list shows in front of it.
    PopupKomento = QStringLiteral("Summakenttä: Vienti_mk");
    ikkuna.PopupToimintoSuorita();
    const QStringList yksi = tekstit(ikkuna.taulukko());
    // One summed field is left, so each pair shrinks to a single cell and the six euro figures
    // from before stand side by side.
    EXPECT_EQ(yksi[3], QStringLiteral("1910|0,10|0,10|0,30|1234,56|1234,86|1234,96"));
    // The total row is now named after the only sum shown, and the grid was redrawn without a new
    // start of the window.
    EXPECT_EQ(yksi.last(), QStringLiteral("Yhteensä Vienti euro|0,00|0,00|0,00|0,00|0,00|0,00"));
    PopupKomentolista.clear();
    ikkuna.PopupListaTee();
    // The hidden field stays in the menu without its mark, so the same command can bring it back.
    EXPECT_TRUE(PopupKomentolista.endsWith(QStringLiteral("/Summakenttä: Vienti_mk/(check)Summakenttä: Vienti_euro")));
}

TEST_F(PivotIkkunaTest, EachOuterFieldGetsItsSubtotalRowsAndColumns)
{
    // By hand, account 1910 of the vouchers below: 12.1. K1 -2 100,00; 1.2. K1 1 000,50; 8.2. K2
    // 200,00 and without a cost centre -28,81. K1 -1 099,50, K2 200,00, none -28,81: the year
    // -928,31. January -2 100,00; February 1 000,50 in the week of the 1st and 171,19 in that of
    // the 8th: 1 171,69.
    const QString M = QStringLiteral("M");
    // The fixture has the file open already. It is let go before the test data is opened for
    // writing, and opened again once the entries are in.
    Tietokanta.reset();
    yritys.avaa();
    yritys.lisääTosite(M, 11, QDate(2011, 1, 12), QStringLiteral("Osto"), {{QStringLiteral("4000"), 2100.00}, {QStringLiteral("1910"), -2100.00}});
    yritys.lisääTosite(M, 12, QDate(2011, 2, 1), QStringLiteral("Myynti"), {{QStringLiteral("1910"), 1000.50}, {QStringLiteral("3000"), -1000.50}});
    // Two entries on 1910 in one voucher: the first will get cost centre K2, the second is left
    // without one.
    yritys.lisääTosite(M, 13, QDate(2011, 2, 8), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 200.00}, {QStringLiteral("1910"), -28.81}, {QStringLiteral("3000"), -200.00},
                        {QStringLiteral("6800"), 28.81}});
    // The first statement removes the fixture's own vouchers 1 to 4, so that only 11 to 13 count.
    // The last picks the K2 entry by its amount, because the voucher has two entries on 1910.
    for (const char* sql : {"delete from Vienti where Tositenumero<10",
                            "update Vienti set Kustannuspaikka='K1' where Tilinro='1910' and Tositenumero in (11, 12)",
                            "update Vienti set Kustannuspaikka='K2' where Tilinro='1910' and Vienti_euro=200"})
        ASSERT_TRUE(yritys.kanta().execute(QString::fromUtf8(sql))) << sql << jet::lastError().description.toStdString();
    yritys.sulje();
    Tietokanta = jet::Database::open(yritys.polku());
    ASSERT_TRUE(Tietokanta);
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("DynamiCubeSelaus.FormAloitus"),
                           {QStringLiteral("Select Tilit.Tilinro, Kustannuspaikka, Pvm, Vienti_euro from Vienti inner join Tilit "
                                           "on Vienti.Tilinro=Tilit.Tilinro"),
                            QStringLiteral("Tilinro;Tilinro / Kustannuspaikka;Kustannuspaikka /"),
                            QStringLiteral("format(Pvm,'mm');Kuukausi / format(Pvm,'ww');Viikko /"),
                            QStringLiteral("Vienti_euro;Vienti euro /"), QString()}));
    const QStringList rivit = tekstit(DynamiCubeSelausi().taulukko());
    ASSERT_GE(rivit.size(), 3) << rivit.join(u'\n').toStdString();
    // Row 0 holds the months and row 1 the weeks. The first two cells of each belong to the key
    // columns for account and cost centre.
    const QStringList kuukaudet = rivit[0].split(u'|');
    const QStringList viikot = rivit[1].split(u'|');
    // The columns: January's week, its total, February's two weeks, their total, the year's.
    ASSERT_EQ(kuukaudet.size(), 2 + 6) << rivit.join(u'\n').toStdString();
    // A month's total column repeats the month's number in this row, which is why 01 stands twice
    // and 02 three times. Only the last column, over all months, has a total text here.
    EXPECT_EQ(kuukaudet.mid(2), (QStringList{"01", "01", "02", "02", "02", "Yhteensä kuukausi"}));
    EXPECT_EQ(viikot[3], QStringLiteral("Yhteensä viikko"));
    EXPECT_EQ(viikot[6], QStringLiteral("Yhteensä viikko"));
    // The weeks are compared with each other and not with fixed numbers, so the test does not
    // depend on how the year's first week is counted.
    EXPECT_EQ(viikot[4].toInt() + 1, viikot[5].toInt()) << "the weeks of the 1st and the 8th";
    // Finds the first row by its two key texts and returns the six cells after them. When there is
    // no such row the list is empty, and the comparison fails instead of reading past the end.
    const auto rivi = [&](const QString& tili, const QString& kp) {
        for (const QString& r : rivit)
            if (r.startsWith(tili + u'|' + kp + u'|'))
                return r.split(u'|').mid(2);
        return QStringList();
    };
    EXPECT_EQ(rivi("1910", "K1"), (QStringList{"-2100,00", "-2100,00", "1000,50", "0,00", "1000,50", "-1099,50"}));
    EXPECT_EQ(rivi("1910", "K2"), (QStringList{"0,00", "0,00", "0,00", "200,00", "200,00", "200,00"}));
    // The entry without a cost centre has a row of its own with an empty second key, apart from
    // the subtotal row of the account.
    EXPECT_EQ(rivi("1910", ""), (QStringList{"0,00", "0,00", "0,00", "-28,81", "-28,81", "-28,81"}));
    // The subtotal adds the rows K1, K2 and the empty one: in the later February week 200,00 -
    // 28,81 = 171,19, and for the year -2100,00 + 1171,69 = -928,31.
    EXPECT_EQ(rivi("1910", "Yhteensä Vienti euro"),
              (QStringList{"-2100,00", "-2100,00", "1000,50", "171,19", "1171,69", "-928,31"}));
    // Account 3000 has no cost centres at all and still gets its subtotal row.
    EXPECT_EQ(rivi("3000", "Yhteensä Vienti euro"), (QStringList{"0,00", "0,00", "-1000,50", "-200,00", "-1200,50", "-1200,50"}));
    // The vouchers balance within each week, so the bottom row is zero in all six columns. Its
    // second key cell is blank.
    EXPECT_EQ(rivit.last(), QStringLiteral("Yhteensä Vienti euro||0,00|0,00|0,00|0,00|0,00|0,00"));
}

TEST_F(PivotIkkunaTest, AFieldMovedToTheColumnsAndTheLayoutSavedAndLoadedGiveTheSameGrid)
{
    DynamiCubeSelaus& ikkuna = avaa();
    // Field 1 is the year. Once it is a page field, the months no longer lie inside years, so 12
    // from 2010 is sorted after 01 and 02 from 2011.
    ikkuna.kenttäSiirrä(1, KuutionSuunta::Sivu);  // the year out of the columns
    const QStringList siirretty = tekstit(ikkuna.taulukko());
    EXPECT_EQ(siirretty[0], QStringLiteral("|01||02||12||Yhteensä kuukausi|"));

    const QString tiedosto = kansio.filePath(QStringLiteral("Dynaaminen selaus.cub"));
    // The dialog's answer must be queued before the command runs, because the handler asks for the
    // file at once.
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    PopupKomento = QStringLiteral("Tallenna taulukon määritys");
    ikkuna.PopupToimintoSuorita();
    ASSERT_EQ(ui.fileRequests.size(), 1);
    // The dialog is opened with a proposed file name, here the same name the test answers with.
    EXPECT_TRUE(ui.fileRequests[0].fileName.endsWith(QStringLiteral("/Dynaaminen selaus.cub")));
    EXPECT_TRUE(QFile::exists(tiedosto));
    // Saved again onto the file: asked first, and Kyllä writes it.
    const qsizetype ennen = ui.shown.size();
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    ui.answers.push_back(ui::MessageResult::Yes);
    // PopupKomento still holds the saving command from above, so this saves a second time.
    ikkuna.PopupToimintoSuorita();
    // Stops the test before the index below could go past the end if no question was asked.
    ASSERT_GT(ui.shown.size(), ennen);
    EXPECT_EQ(ui.shown[ennen].text, QStringLiteral("Tiedosto ") + tiedosto + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"));
    EXPECT_EQ(ui.fileRequests.size(), 2);

    avaa();
    // The new start has put the year back into the columns. Without this check the comparison
    // after loading would prove nothing, as the grid might never have changed.
    EXPECT_NE(tekstit(ikkuna.taulukko()), siirretty);
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    PopupKomento = QStringLiteral("Lue taulukon määritys");
    ikkuna.PopupToimintoSuorita();
    EXPECT_EQ(tekstit(ikkuna.taulukko()), siirretty);

    // No year was chosen before saving, so the loaded layout shows the entry for all values.
    EXPECT_EQ(sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')"))->currentText(), QStringLiteral("(Kaikki)"));

    PopupKomento = QStringLiteral("Lue taulukon määritys");  // cancelled
    // With no answer queued the dialog counts as cancelled. Unlike a cancelled save of the chart
    // picture, a cancelled load gives a message.
    ikkuna.PopupToimintoSuorita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tiedostonimi puuttuu."));
}

TEST_F(PivotIkkunaTest, ThePageFieldsChosenValueNarrowsTheGridAndTheLayoutKeepsIt)
{
    DynamiCubeSelaus& ikkuna = avaa();
    EXPECT_EQ(sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')")), nullptr) << "no page field yet";
    ikkuna.kenttäSiirrä(1, KuutionSuunta::Sivu);
    QComboBox* vuosi = sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')"));
    ASSERT_NE(vuosi, nullptr);
    // The entry for all values comes first and is followed by the years 2010 and 2011, so index 2
    // is 2011.
    ASSERT_EQ(vuosi->count(), 3);
    EXPECT_EQ(vuosi->itemText(0), QStringLiteral("(Kaikki)"));
    EXPECT_EQ(vuosi->itemText(2), QStringLiteral("2011"));

    // Changing the index narrows the grid at once, without a separate command.
    vuosi->setCurrentIndex(2);
    const QStringList v2011 = tekstit(ikkuna.taulukko());
    // December had entries only in 2010, so its column is gone, and the total covers 0,30 +
    // 1234,56 = 1234,86.
    EXPECT_EQ(v2011[0], QStringLiteral("|01||02||Yhteensä kuukausi|"));
    EXPECT_EQ(v2011[2], QStringLiteral("1910|0,00|0,30|0,00|1234,56|0,00|1234,86"));
    // The chooser is looked up afresh after each redraw and the pointer in vuosi is not used
    // again, because a redraw may replace the chooser. The new one must still show the chosen
    // year.
    ASSERT_NE(sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')")), nullptr);
    EXPECT_EQ(sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')"))->currentText(), QStringLiteral("2011"));

    const QString tiedosto = kansio.filePath(QStringLiteral("Vuosi 2011.cub"));
    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    PopupKomento = QStringLiteral("Tallenna taulukon määritys");
    ikkuna.PopupToimintoSuorita();
    // The choice is taken back after saving, and December returns. The year found after loading
    // can then come only from the file.
    sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')"))->setCurrentIndex(0);
    EXPECT_EQ(tekstit(ikkuna.taulukko())[0], QStringLiteral("|01||02||12||Yhteensä kuukausi|"));

    ui.fileAnswers.push_back(ui::FileDialogResult{tiedosto, 1});
    PopupKomento = QStringLiteral("Lue taulukon määritys");
    ikkuna.PopupToimintoSuorita();
    // The loaded layout brings back the narrowed cells and the chooser's text together, so the
    // chosen value is saved along with the fields.
    EXPECT_EQ(tekstit(ikkuna.taulukko()), v2011);
    EXPECT_EQ(sivuvalitsin(ikkuna, QStringLiteral("format(Pvm,'yyyy')"))->currentText(), QStringLiteral("2011"));
}

}  // namespace

}  // namespace zelvo::test
