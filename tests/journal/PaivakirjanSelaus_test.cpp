// The journal browser on the test company: the query by the company's switches and the typed
// criteria, ordering, the red pass, the edit panel's layout and fields, the entry shown in it and
// the allocation of a payment.

#include "Paivakirjatesti.h"

#include "session/sovellustoiminto.h"
#include "core/optiolista.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "forms/kyselyform.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/tiedostonimidialogi.h"
#include "journal/PaivakirjanSelaus.h"
#include "journal/paivakirjaasennus.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/SaldoreskontraForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

// Compared with the ForeColor of a label. The grid's cell colours are compared with a QColor
// instead, so this constant does not serve there.
constexpr ui::RgbColour Punainen = 0x0000FF;
// Two positions match when they differ by 15 or less, so an expected 1880 accepts anything from
// 1865 to 1895. Both sides are cast to double, which lets getters and sums of different integer
// types be compared. Expected gaps of 50 or 100 in the layout test are wide enough to be told from
// this tolerance.
#define EXPECT_PAIKKA(a, b) EXPECT_NEAR(double(a), double(b), 15.0)

// The query with no criteria and every switch off. Tests compare it character by character, so
// field order and spacing count. Its joins drop an entry whose account or voucher is not found,
// and the two identifiers at the end are selected even though the grid hides them. Typed criteria
// are appended after this text as further "and" terms.
const QString KaikkiPois = QStringLiteral(
    "Select Tosite.Tositenumero,Tosite.Pvm,Vienti.Tilinro,Vienti.Vientiselitys,Vienti.Alv_prosentti,Vienti.Alv_koodi,"
    "Vienti.Yksilöinti,Vienti.Tositteen_yksilöinti From Tosite,Vienti,Tilit where Tilit.Tilinro=Vienti.Tilinro and "
    "Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti");
// Begins with a space because it is appended directly to the query or to its last criterion. The
// identifier comes last in the order, so entries of one voucher keep a fixed sequence.
const QString Oletusjärjestys = QStringLiteral(" order by Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Yksilöinti");

TEST_F(Päiväkirja, NoEntriesRefusesToOpen)
{
    // The opener returns true although the form stays unloaded, so its result does not tell
    // whether the window came up. The message and isLoaded() tell that.
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("PäiväkirjanSelaus.Aloitus")));
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Yhtään tositetta ei ole tallennettu, päiväkirjaa ei voi selata")});
    EXPECT_FALSE(ui::forms().instance<PäiväkirjanSelaus>().isLoaded());
}

TEST_F(Päiväkirja, EverySwitchOffListsTheBareColumnsWithTheIdentifiersHidden)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    EXPECT_EQ(ViimeisinSqlKysely, KaikkiPois + Oletusjärjestys);
    const grid::FlexGrid& g = f.vsFlexGrid1();
    EXPECT_EQ(näkyvät(g), (QStringList{QStringLiteral("Tositenumero"), QStringLiteral("Pvm"), QStringLiteral("Tilinro"),
                                      QStringLiteral("Vientiselitys"), QStringLiteral("Alv_prosentti"), QStringLiteral("Alv_koodi")}));
    // The identifiers are present as columns while the visible list above lacks them. Code that
    // finds an entry by its key relies on them being there, hidden or not.
    EXPECT_GE(sarake(g, QStringLiteral("Yksilöinti")), 0);
    EXPECT_GE(sarake(g, QStringLiteral("Tositteen_yksilöinti")), 0);
    // The columns show the bare numbers; the second row is current and its entry in the panel.
    EXPECT_EQ(g.TextMatrix(1, sarake(g, QStringLiteral("Tositenumero"))), QStringLiteral("1"));
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_EQ(f.Syöttökenttä(2).Text(), g.TextMatrix(2, sarake(g, QStringLiteral("Tilinro"))));
    // Nothing has been edited and no criterion typed yet, so there is nothing to save and no
    // selection to run.
    EXPECT_FALSE(c(f, "TalletaVienti").Enabled());
    EXPECT_FALSE(c(f, "SuoritaValinta").Enabled());
}

TEST_F(Päiväkirja, EveryFieldOfTheSwitchesIsDeclaredInOrder)
{
    // The switches are set before the form opens, because the field definitions examined below are
    // those built at opening.
    kytkimet(-1);
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    QStringList kentät;
    // A definition is one string of named options. OptioArvo picks the database field out of it
    // here and the heading further down.
    for (const QString& m : f.Kysely.KenttäMääritykset)
        kentät << OptioArvo(QStringLiteral("Tietokantakenttä"), m);
    EXPECT_EQ(kentät.join(u','),
              QStringLiteral("Tosite.Tositelaji,Tosite.Tositenumero,Tosite.Pvm,Vienti.Tilinro,Vienti.Vienti_Mk,Vienti.Vienti_Euro,"
                             "Vienti.Vientiselitys,Vienti.Kustannuspaikka,Vienti.Laskentakohde,Vienti.Määrä,Vienti.Projekti,"
                             "Vienti.Työkohde,Vienti.Työlaji,Vienti.Saldoreskontra_asnro,Vienti.Saldoreskontratyyppi,"
                             "Vienti.Täsmäytetty,Vienti.Tarkastettava,Vienti.Alv_prosentti,Vienti.Alv_koodi,Vienti.Yksilöinti,"
                             "Vienti.Tositteen_yksilöinti"));
    // The list counts from 0 and the label controls from 1: definition 1, the voucher number, has
    // its heading in TekstiLabel 2. The heading may differ from the field's name, as "Tositenro"
    // does from Tositenumero.
    EXPECT_EQ(OptioArvo(QStringLiteral("Otsikko"), f.Kysely.KenttäMääritykset[1]), QStringLiteral("Tositenro"));
    EXPECT_EQ(OptioArvo(QStringLiteral("Otsikko"), f.Kysely.KenttäMääritykset[6]), QStringLiteral("Vientiselitys"));
    // The last definition is the voucher identifier, which serves as a key and offers no criterion
    // field to type in.
    EXPECT_FALSE(f.Kysely.KenttäMääritykset.last().contains(QStringLiteral("Rajauskenttä")));
    EXPECT_EQ(c(f, "TekstiLabel", 2).Caption(), QStringLiteral("Tositenro"));
}

TEST_F(Päiväkirja, EntriesWithoutAccountOrVoucherAreNeverListed)
{
    kaksiTositetta();
    // Account 9999 is not in the chart of accounts, so the join on Tilit drops this entry.
    sql(QStringLiteral("Insert into Vienti (Tositteen_yksilöinti, Tositenumero, Pvm, Tilinro, Vienti_euro) "
                       "values (1, 1, #1/15/2011#, '9999', 5)"));
    // Here the account exists but voucher identifier 999 does not, so the join on Tosite drops the
    // entry. Account 6800 is also used by a valid entry, so this one is caught by the row count
    // and not by a search for its account.
    sql(QStringLiteral("Insert into Vienti (Tositteen_yksilöinti, Tositenumero, Pvm, Tilinro, Vienti_euro) "
                       "values (999, 7, #1/15/2011#, '6800', 5)"));
    PäiväkirjanSelaus& f = avaa();
    const grid::FlexGrid& g = f.vsFlexGrid1();
    EXPECT_EQ(rivi(g, QStringLiteral("9999")), -1);
    // Rows() includes the heading row, hence the subtraction. The five left are the entries made
    // by kaksiTositetta.
    EXPECT_EQ(g.Rows() - 1, 5);
}

TEST_F(Päiväkirja, SelectionQuotesItsCriteriaAndKeepsTheEntryShown)
{
    kaksiTositetta();
    // The May date keeps this voucher outside the January to March range tried first, and the
    // apostrophe in its description is for the second selection.
    yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2011, 5, 2), QStringLiteral("O'Brien"),
                       {{QStringLiteral("6800"), 10, 0, 0, QStringLiteral("O'Brien")}, {QStringLiteral("1910"), -10}});
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    // Makes the 6800 entry the one shown. It also meets the criteria typed next, so the selection
    // has to find it again by its identifier, wherever its row ends up.
    g.setCurrentCell(rivi(g, QStringLiteral("6800")), 1);
    const qint64 näytetty = f.VienninYksilöinti;
    // Criterion fields are numbered by the fields in use. With the switches off, 1 is the voucher
    // number, 2 the date, 3 the account and 4 the description; a switch that adds a field before
    // these shifts the numbers.
    c(f, "TietoKenttä", 2).setText(QStringLiteral("1.1.2011..31.3.2011"));
    c(f, "TietoKenttä", 3).setText(QStringLiteral("2000..6999"));
    EXPECT_TRUE(c(f, "SuoritaValinta").Enabled());
    f.SuoritaValinta_Click();
    // Typing "a..b" gives a closed range of two comparisons, and the criteria of different fields
    // are joined with "and". Account numbers are compared as quoted text, dates through DateValue.
    const QString ehto = QStringLiteral(
        "and ((Tosite.Pvm>=DateValue('1.1.2011') and Tosite.Pvm<=DateValue('31.3.2011'))) and "
        "((Vienti.Tilinro>='2000' and Vienti.Tilinro<='6999'))");
    EXPECT_EQ(ViimeisinSqlKysely, KaikkiPois + u' ' + ehto + Oletusjärjestys);
    EXPECT_EQ(f.Valintaehto, ehto);
    // Accounts 2939, 3000 and 6800 remain. The 1910 entries fall below 2000 and the May entries
    // lie after 31.3.2011.
    EXPECT_EQ(g.Rows() - 1, 3);
    EXPECT_EQ(f.VienninYksilöinti, näytetty);
    EXPECT_EQ(g.TextMatrix(g.currentRow(), sarake(g, QStringLiteral("Tilinro"))), QStringLiteral("6800"));

    // A quote in a typed description stays inside its literal.
    c(f, "TietoKenttä", 2).setText(QString());
    // A criterion field left empty adds nothing to the query, so after this the description is the
    // sole condition.
    c(f, "TietoKenttä", 3).setText(QString());
    c(f, "TietoKenttä", 4).setText(QStringLiteral("=O'Brien"));
    f.SuoritaValinta_Click();
    EXPECT_EQ(ViimeisinSqlKysely, KaikkiPois + QStringLiteral(" and (Vienti.Vientiselitys='O''Brien')") + Oletusjärjestys);
    EXPECT_EQ(g.Rows() - 1, 1);
}

TEST_F(Päiväkirja, AfterASelectionThePanelShowsTheFirstRowListedOrIsEmptyAndClosed)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    // The 6800 entry is made current so that the next selection, for account 3000, leaves out the
    // very entry on show.
    g.setCurrentCell(rivi(g, QStringLiteral("6800")), 1);
    ASSERT_EQ(f.Syöttökenttä(6).Text(), QStringLiteral("Kulut"));
    // The entry shown is not listed: the panel shows the first row listed.
    c(f, "TietoKenttä", 3).setText(QStringLiteral("=3000"));
    f.SuoritaValinta_Click();
    ASSERT_EQ(g.Rows() - 1, 1);
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_EQ(f.Syöttökenttä(2).Text(), QStringLiteral("3000"));
    EXPECT_EQ(f.Syöttökenttä(6).Text(), QStringLiteral("Käteismyynti"));
    EXPECT_TRUE(f.Syöttökenttä(6).widget()->isEnabled());

    // Nothing listed: the panel is empty and takes no typing.
    c(f, "TietoKenttä", 3).setText(QStringLiteral("=9998"));
    f.SuoritaValinta_Click();
    EXPECT_EQ(g.Rows() - 1, 0);
    // Identifier 0 stands for no entry shown. The fields must then be both empty and disabled,
    // otherwise text could be typed with no entry to belong to.
    EXPECT_EQ(f.VienninYksilöinti, 0);
    for (const int kenttä : {0, 1, 2, 4, 6}) {
        EXPECT_TRUE(f.Syöttökenttä(kenttä).Text().isEmpty()) << kenttä;
        EXPECT_FALSE(f.Syöttökenttä(kenttä).widget()->isEnabled()) << kenttä;
    }
    EXPECT_FALSE(c(f, "TalletaVienti").Enabled());

    // Rows listed again open the panel on the first of them.
    c(f, "TietoKenttä", 3).setText(QStringLiteral("=6800"));
    f.SuoritaValinta_Click();
    EXPECT_EQ(f.Syöttökenttä(6).Text(), QStringLiteral("Kulut"));
    EXPECT_TRUE(f.Syöttökenttä(6).widget()->isEnabled());
}

TEST_F(Päiväkirja, AMonthOfALargeCompanyListsItsFirstAndLastDayOnceThePlannerHasItsStatistics)
{
    // Vouchers on the days around March, then enough entries in June for the opening to take the
    // planner's statistics: the month is then read from its vouchers by date.
    const QDate päivät[] = {QDate(2011, 2, 28), QDate(2011, 3, 1), QDate(2011, 3, 31), QDate(2011, 4, 1)};
    // Vouchers 10 to 13 get 28.2., 1.3., 31.3. and 1.4. The middle two are the ends of the month
    // and the outer two lie one day beyond it, so a range wrong by a day at either end changes the
    // result.
    for (int i = 0; i < 4; ++i)
        yritys.lisääTosite(QStringLiteral("M"), 10 + i, päivät[i], QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), 10, 0, 0, QStringLiteral("Paperi")}, {QStringLiteral("1910"), -10}});
    const long kesäkuu = yritys.lisääTosite(QStringLiteral("M"), 20, QDate(2011, 6, 15), QStringLiteral("Kulut"),
                                            {{QStringLiteral("6800"), 1}, {QStringLiteral("1910"), -1}});
    // The recursive part yields the numbers 1 to 6000, and joining them to the June voucher's two
    // entries adds 12000 copies. The copies keep the voucher's identifier, number and date, so
    // they all stay in June.
    const QByteArray lisää = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                             "INSERT INTO Vienti(Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro) "
                             "SELECT Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro FROM Vienti, n "
                             "WHERE Tositteen_yksilöinti = "
                             + QByteArray::number(qlonglong(kesäkuu));
    // Run straight through the SQLite handle, since the statement is written in SQLite's own
    // syntax. The result must be checked here: with too few entries the rest of the test would not
    // exercise the case it is meant for.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), lisää.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Opened again as the program opens a company it has opened before.
    TietokantaObjektiSulje();
    // The statistics are expected from opening the company, so the database has to be closed and
    // opened after the bulk insert. The option formulas are then put into use again before the
    // browser opens.
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    OptioKaavatKäyttöön();
    // sqlite_stat1 is where SQLite keeps the planner's statistics. Without rows for Vienti the
    // selection could still give the right answer, but by a plan this test is not about.
    ASSERT_GT(yritys.rivit(QStringLiteral("SELECT count(*) FROM sqlite_stat1 WHERE tbl='Vienti'")).value(0).value(0).toInt(), 0);

    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    // The range typed into the date field and the selection run by its button, as the user does.
    QWidget* pvm = c(f, "TietoKenttä", 2).widget();
    pvm->setFocus();
    QTest::keyClicks(pvm, QStringLiteral("1.3.2011..31.3.2011"));
    // The real button is clicked, not the handler called, so the test also requires that typing
    // the range has enabled it.
    auto* suorita = qobject_cast<QAbstractButton*>(c(f, "SuoritaValinta").widget());
    ASSERT_TRUE(suorita && suorita->isEnabled());
    suorita->click();
    QStringList numerot;
    for (int r = 1; r < g.Rows(); ++r)
        numerot << g.TextMatrix(r, sarake(g, QStringLiteral("Tositenumero")));
    // Vouchers 11 and 12 appear twice because each has two entries. 10 and 13, a day outside the
    // range at either end, are absent.
    EXPECT_EQ(numerot, (QStringList{QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("12")}));
}

TEST_F(Päiväkirja, AWriteWhileOpenShowsTheListedEntriesAsTheBooksNowHaveThem)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    // February holds one voucher of two entries, on accounts 6800 and 1910, so one can be changed
    // and the other deleted.
    c(f, "TietoKenttä", 2).setText(QStringLiteral("1.2.2011..28.2.2011"));
    f.SuoritaValinta_Click();
    const grid::FlexGrid& g = f.vsFlexGrid1();
    ASSERT_EQ(g.Rows() - 1, 2);
    const int selitys = sarake(g, QStringLiteral("Vientiselitys"));
    const int kulu = rivi(g, QStringLiteral("6800"));
    const int pankki = rivi(g, QStringLiteral("1910"));
    // A search that finds nothing gives -1, so the row is checked before it is used to read cells.
    ASSERT_GT(kulu, 0);
    EXPECT_EQ(g.TextMatrix(kulu, selitys), QStringLiteral("Paperi"));
    // Both keys are read before anything is written, because a deleted entry's row can no longer
    // be relied on for its other fields.
    const QString vienti = g.TextMatrix(kulu, sarake(g, QStringLiteral("Yksilöinti")));
    const QString toinen = g.TextMatrix(pankki, sarake(g, QStringLiteral("Yksilöinti")));
    // Written elsewhere: the rows read show the change, the selected month's query kept.
    sql(QStringLiteral("Update Vienti set Vientiselitys='Kynät' where Yksilöinti=") + vienti);
    // Nothing has run the selection again in between, so the grid itself must fetch the row afresh
    // after the write.
    EXPECT_EQ(g.TextMatrix(kulu, selitys), QStringLiteral("Kynät"));
    EXPECT_EQ(g.TextMatrix(pankki, sarake(g, QStringLiteral("Tilinro"))), QStringLiteral("1910"));
    // An entry gone shows nothing of it but its key.
    sql(QStringLiteral("Delete from Vienti where Yksilöinti=") + toinen);
    // The row of the deleted entry stays in its place with empty fields. The rows around it keep
    // their numbers, which is why kulu is still valid on the next line.
    EXPECT_EQ(g.TextMatrix(pankki, sarake(g, QStringLiteral("Tilinro"))), QString());
    EXPECT_EQ(g.TextMatrix(kulu, selitys), QStringLiteral("Kynät"));
}

TEST_F(Päiväkirja, UntickingEveryColumnStillListsTheEntries)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    for (int i = 1; i <= f.Kysely.KenttäJärjestys.size(); ++i)
        if (ui::Control* valinta = f.control(QStringLiteral("ValitaanMukaanCheck"), i))
            valinta->setValue(0);
    f.SuoritaValinta_Click();
    const grid::FlexGrid& g = f.vsFlexGrid1();
    EXPECT_EQ(g.Rows() - 1, 5);
    // No column is visible, yet the rows and the entry in the panel remain, because the hidden
    // identifiers are still selected and the panel finds its entry by them.
    EXPECT_TRUE(näkyvät(g).isEmpty());
    EXPECT_GT(f.VienninYksilöinti, 0);
}

TEST_F(Päiväkirja, DoubleClickOrdersByTheColumnFromTheSecondOn)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    // Double-clicks column s on the first data row. onDblClick is given the control but no
    // position, so a mouse press is sent to the cell's centre first to tell the grid which column
    // is meant.
    auto kaksoisnapsauta = [&](int s) {
        const QRect solu = g.visualRect(g.model()->index(1, s));
        QMouseEvent painallus(QEvent::MouseButtonPress, QPointF(solu.center()), QPointF(solu.center()), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &painallus);
        static_cast<ui::Form&>(f).onDblClick(*ui::Control::of(&g));
    };
    g.setColWidth(1, 1000);
    // A double-click on column 1 leaves the default order in force.
    kaksoisnapsauta(1);
    EXPECT_EQ(f.Kysely.KyselynJärjestys, PäiväkirjanOletusjärjestys);
    EXPECT_TRUE(ViimeisinSqlKysely.endsWith(Oletusjärjestys));
    const int tili = sarake(g, QStringLiteral("Tilinro"));
    // The account becomes the first sort key and the voucher number and date follow it, so entries
    // of one account stay in voucher order. The column also moves to position 1, and row 1 then
    // holds the lowest account, 1910.
    kaksoisnapsauta(tili);
    EXPECT_TRUE(f.Kysely.KyselynJärjestys.startsWith(QStringLiteral("Vienti.Tilinro,Tosite.Tositenumero,Tosite.Pvm")));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Tilinro"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1910"));
}

TEST_F(Päiväkirja, RedPassColoursNegativeEntriesAndTheGrandTotal)
{
    kytkin("Euro_käytössä", -1);
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 1, 15), QStringLiteral("Palautus"),
                       {{QStringLiteral("1910"), -30}, {QStringLiteral("6800"), 10}, {QStringLiteral("6800"), 20}});
    // The voucher as entered balances: -30 + 10 + 20 = 0. Changing -30 to -40 makes the grand
    // total -10, so the total row has a negative sum to colour.
    sql(QStringLiteral("Update Vienti set Vienti_euro=-40 where Tilinro='1910'"));
    // Stored before the form opens, since the form takes the red setting from the parameters when
    // it loads.
    asetus(QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"), QStringLiteral("-1"));
    PäiväkirjanSelaus& f = avaa();
    const grid::FlexGrid& g = f.vsFlexGrid1();
    const int viimeinen = g.Rows() - 1;
    ASSERT_TRUE(g.isSubtotalRow(viimeinen));
    EXPECT_EQ(g.cellValue(viimeinen, sarake(g, QStringLiteral("Vienti_euro"))).toDouble(), -10);
    // Checks both kinds of row the pass must colour, the negative entry and the total at the end.
    // The positive 6800 entry is checked after the loop to show that the colour is not given to
    // every row.
    for (int r : {rivi(g, QStringLiteral("1910")), viimeinen})
        EXPECT_EQ(g.cellForeColor(r, 1), QColor(255, 0, 0)) << r;
    EXPECT_NE(g.cellForeColor(rivi(g, QStringLiteral("6800")), 1), QColor(255, 0, 0));
}

TEST_F(Päiväkirja, StartingWhileOpenKeepsTheTypedCriteria)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    c(f, "TietoKenttä", 3).setText(QStringLiteral("=6800"));
    const QString kysely = ViimeisinSqlKysely;
    // Cleared so that any query run by the second start would leave its text here. The earlier
    // text is kept aside and checked at the end, which shows that a query did run at the first
    // opening.
    ViimeisinSqlKysely.clear();
    avaa();
    EXPECT_TRUE(ViimeisinSqlKysely.isEmpty());
    EXPECT_EQ(c(f, "TietoKenttä", 3).Text(), QStringLiteral("=6800"));
    // Still five rows: a typed criterion takes effect when the selection is run, not when it is
    // typed.
    EXPECT_EQ(f.vsFlexGrid1().Rows() - 1, 5);
    EXPECT_FALSE(kysely.isEmpty());
}

TEST_F(Päiväkirja, MovingAlongTheRowKeepsWhatWasTyped)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    f.Syöttökenttä(6).setText(QStringLiteral("Korjattu"));
    // A move within the row keeps the same entry, so the edited text stays and no question is
    // asked.
    g.setCurrentCell(g.currentRow(), 3);
    EXPECT_EQ(f.Syöttökenttä(6).Text(), QStringLiteral("Korjattu"));
    EXPECT_TRUE(ui.shown.isEmpty());
    // Another row asks first; dropped, the row's own entry is shown.
    ui.answers = {ui::MessageResult::No};
    g.setCurrentCell(1, 3);
    EXPECT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(f.Syöttökenttä(6).Text(), QStringLiteral("Käteismyynti"));
}

// The panel's close-up by the switches.
TEST_F(Päiväkirja, PanelClosesUpByTheSwitches)
{
    kaksiTositetta();
    // One combination of switches. nimi appears in failure traces and also picks the block of
    // checks in the loop, so renaming a case means changing the comparison there too.
    struct Tapaus {
        const char* nimi;
        QStringList päällä;
    };
    const Tapaus tapaukset[] = {
        {"marks off, euros on", {QStringLiteral("Euro_käytössä"), QStringLiteral("Saldoreskontra_käytössä")}},
        {"both amounts", {QStringLiteral("Euro_käytössä"), QStringLiteral("Mk_käytössä")}},
        {"cost objects without centres", {QStringLiteral("Laskentakohteet_käytössä"), QStringLiteral("Projektit_käytössä")}},
        {"nothing above the frames", {QStringLiteral("Projektit_käytössä"), QStringLiteral("Saldoreskontra_käytössä")}},
        {"balance ledger without projects", {QStringLiteral("Saldoreskontra_käytössä"), QStringLiteral("Kustannuspaikat_käytössä")}},
    };
    asetus(QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa"), QStringLiteral("-1"));
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Every switch is turned off before the case turns on its own, so nothing carries over
        // from the case before.
        kytkimet(0);
        for (const QString& k : t.päällä)
            sql(QStringLiteral("Update Parametrit set %1=-1").arg(k));
        PäiväkirjanSelaus& f = avaa();
        ui::Control& projekti = c(f, "ProjektiFrame");
        ui::Control& reskontra = c(f, "SaldoreskontraFrame");
        const QString nimi = QString::fromUtf8(t.nimi);
        if (nimi == QStringLiteral("marks off, euros on")) {
            // With marks off, the euro field moves into the marks field's place. The VAT box and
            // the description then follow from left to right with gaps of 100, and the description
            // widens to keep its right edge at 7920 + 3435 = 11355.
            EXPECT_PAIKKA(f.Syöttökenttä(14).Left(), f.Syöttökenttä(3).Left());
            ui::Control& alv = c(f, "AlvProsenttiCombo");
            EXPECT_PAIKKA(alv.Left(), f.Syöttökenttä(3).Left() + f.Syöttökenttä(3).Width() + 100);
            EXPECT_PAIKKA(f.Syöttökenttä(4).Left(), alv.Left() + alv.Width() + 100);
            EXPECT_PAIKKA(f.Syöttökenttä(4).Left() + f.Syöttökenttä(4).Width(), 7920 + 3435);
            EXPECT_PAIKKA(reskontra.Top(), c(f, "Label", 11).Top());
        } else if (nimi == QStringLiteral("both amounts")) {
            EXPECT_PAIKKA(f.Syöttökenttä(4).Left(), 7920);
            EXPECT_PAIKKA(c(f, "AlvProsenttiCombo").Left(), 6840);
        } else if (nimi == QStringLiteral("cost objects without centres")) {
            // With cost centres off, field 8 takes the place of field 7. The row itself is still
            // in use, so the frames below start at 1880 and do not move up.
            EXPECT_PAIKKA(f.Syöttökenttä(8).Left(), f.Syöttökenttä(7).Left());
            EXPECT_PAIKKA(projekti.Top(), 1880);
        } else if (nimi == QStringLiteral("nothing above the frames")) {
            // With nothing in the row above, the first frame rises to the level of label 11 and
            // the second is stacked directly below it. The heights follow: the inner area ends 50
            // below the last frame, the viewport is 100 higher than that, and the note sits 50
            // under the viewport.
            EXPECT_PAIKKA(projekti.Top(), c(f, "Label", 11).Top());
            EXPECT_PAIKKA(reskontra.Top(), projekti.Top() + projekti.Height());
            const int32_t virtuaalinen = reskontra.Top() + reskontra.Height() + 50;
            EXPECT_PAIKKA(c(f, "VSViewPort2Alue").Height(), virtuaalinen);
            EXPECT_PAIKKA(c(f, "VSViewPort2").Height(), virtuaalinen + 100);
            EXPECT_PAIKKA(c(f, "Huomautusteksti").Top(), c(f, "VSViewPort2").Top() + c(f, "VSViewPort2").Height() + 50);
        } else {
            EXPECT_FALSE(projekti.Visible());
            // The project frame is hidden, so the balance ledger frame takes the place at 1880
            // where the project frame stood in the case of cost objects.
            EXPECT_PAIKKA(reskontra.Top(), 1880);
        }
        // The layout is made when the form loads, and starting an open form would leave it as it
        // is. Without unloading, the next case would be checked against this one's layout.
        f.Unload();
    }
}

TEST_F(Päiväkirja, RedSettingSurvivesReopening)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    EXPECT_EQ(f.KreditSummatPunaisella, 0);
    f.KreditSummatPunaisella = -1;
    // Unloading is what writes the setting to the parameters, as the next check shows.
    f.Unload();
    EXPECT_EQ(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjausruutu"),
                                 QStringLiteral("KreditSummatPunaisella")),
              QStringLiteral("-1"));
    // Put back to 0 in memory, so the -1 expected after reopening can come from the stored
    // parameter alone and not from a value left in the form object.
    f.KreditSummatPunaisella = 0;
    avaa();
    EXPECT_EQ(f.KreditSummatPunaisella, -1);
}

TEST_F(Päiväkirja, AccountFieldSeeksThroughANumberAndMarksHeadings)
{
    kaksiTositetta();
    // The account and its entries are renumbered together. If either were left at 1910, the join
    // on the account number would drop those entries from the browser.
    sql(QStringLiteral("Update Tilit set Tilinro='100' where Tilinro='1910'"));
    sql(QStringLiteral("Update Vienti set Tilinro='100' where Tilinro='1910'"));
    PäiväkirjanSelaus& f = avaa();
    bool tarkastettu = false;
    // Stands in for the entry check and lets the save button follow TiliKelpaa, where -1 means the
    // account can be used. It refers to a local variable, so it must be removed before the test
    // ends.
    PäiväkirjanVientikorjaus.tarkasta = [&](PäiväkirjanSelaus& s) {
        tarkastettu = true;
        s.control(QStringLiteral("TalletaVienti"))->setEnabled(s.TiliKelpaa == -1);
    };
    // No account is stored as "0100". It is found as 100 when read as a number, which the account
    // name Pankkitili confirms.
    f.Syöttökenttä(2).setText(QStringLiteral("0100"));
    EXPECT_EQ(c(f, "TilinNimiLabel").Caption(), QStringLiteral("Pankkitili"));
    EXPECT_EQ(f.TiliKelpaa, -1);
    EXPECT_TRUE(tarkastettu);
    EXPECT_TRUE(c(f, "TalletaVienti").Enabled());

    f.Syöttökenttä(2).setText(QStringLiteral("1000"));
    EXPECT_EQ(c(f, "TilinNimiLabel").Caption(), QStringLiteral("VASTAAVAA"));
    EXPECT_EQ(c(f, "TilinNimiLabel").ForeColor(), Punainen);
    EXPECT_FALSE(c(f, "TalletaVienti").Enabled());

    f.Syöttökenttä(2).setText(QStringLiteral("5555"));
    // The unknown number gets its error text when the field is left. KenttääKäsitellään must be
    // back at 0 afterwards, or the field would still count as being handled.
    jätä(f, 2);
    EXPECT_EQ(c(f, "TilinNimiLabel").Caption(), QStringLiteral("VIRHEELLINEN TILINRO"));
    EXPECT_EQ(f.KenttääKäsitellään, 0);
    PäiväkirjanVientikorjaus = {};
}

TEST_F(Päiväkirja, AmountsConvertExceptWhileThePanelFills)
{
    kytkin("Euro_käytössä", -1);
    kytkin("Mk_käytössä", -1);
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    // Filling the panel shows the stored amounts as they are.
    sql(QStringLiteral("Update Vienti set Vienti_mk=1 where Tilinro='6800'"));
    grid::FlexGrid& g = f.vsFlexGrid1();
    g.setCurrentCell(rivi(g, QStringLiteral("6800")), 1);
    EXPECT_EQ(f.Syöttökenttä(3).Text(), QStringLiteral("1,00"));
    EXPECT_EQ(f.Syöttökenttä(14).Text(), QStringLiteral("50,00"));

    // At the fixed rate of 5.94573 marks to the euro, 100 / 5.94573 = 16.82 after rounding. The
    // way back gives 16.82 x 5.94573 = 100.01, so converting there and back does not restore the
    // first amount.
    f.Syöttökenttä(3).setText(QStringLiteral("100"));
    EXPECT_EQ(f.Syöttökenttä(14).Text(), QStringLiteral("16,82"));
    // The field already holds 16,82 from the conversion above. It is emptied first so that
    // entering the same text again is a change.
    f.Syöttökenttä(14).setText(QString());
    f.Syöttökenttä(14).setText(QStringLiteral("16,82"));
    EXPECT_EQ(f.Syöttökenttä(3).Text(), QStringLiteral("100,01"));
    f.Syöttökenttä(14).setText(QStringLiteral("0"));
    // A zero amount is judged on leaving the field, and it is reported in the note under the
    // panel, not in a message box.
    jätä(f, 14);
    EXPECT_EQ(viestit().value(0), QString());
    EXPECT_TRUE(c(f, "Huomautusteksti").Caption().contains(QStringLiteral("Vientisumma ei saa olla nolla euroa")));
}

TEST_F(Päiväkirja, KindBoxRules)
{
    kytkin("Saldoreskontra_käytössä", -1);
    const long lasku = yritys.lisääMyyntilasku(1, QDate(2011, 1, 10), 100);
    const long laskuvienti = yritys.reskontraMerkitse(lasku, QStringLiteral("1700"), 1, QStringLiteral("A1"));
    const long suoritus = yritys.lisääSuoritus(laskuvienti, QStringLiteral("M"), 2, QDate(2011, 1, 20), 124);
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    ui::Control& laji = c(f, "SaldoreskontratyyppiCombo");
    // Selects the row of the entry with the given identifier, since the account number alone does
    // not tell an invoice from its payment. A failed assertion in here ends the lambda, not the
    // test.
    auto näytä = [&](qint64 yksilöinti) {
        const int s = sarake(g, QStringLiteral("Yksilöinti"));
        for (int r = 1; r < g.Rows(); ++r)
            if (g.cellValue(r, s).toLongLong() == yksilöinti)
                g.setCurrentCell(r, 1);
        ASSERT_EQ(f.VienninYksilöinti, yksilöinti);
    };
    // A payment's kind cannot change: the one box, and back to the saved kind.
    näytä(suoritus);
    // Reads and drops the messages gathered so far, so that the next comparison sees just the one
    // caused by the choice.
    viestit();
    laji.setListIndex(4);
    EXPECT_EQ(viestit(), QStringList{QStringLiteral(
                             "Saldoreskontraviennin tyyppiä ei saa vaihtaa. Sen voi poistaa ja sitten kohdistaa uudestaan.")});
    EXPECT_EQ(laji.ListIndex(), 3);
    // Entries without a kind: the account decides.
    const struct {
        const char* tili;
        int laji;
        const char* viesti;
    } tapaukset[] = {
        {"1700", 3, nullptr},
        {"2870", 3, "Ostoreskontratili => voidaan kirjata vain ostoreskontratapahtumia"},
        {"1700", 2, "Myyntisaamistili => voidaan kirjata vain myyntisaamistapahtumia"},
        {"1910", 1, "Ei ole saldoreskontratili, ei voi muuttaa saldoreskontramääritystä"},
    };
    const int pankki = rivi(g, QStringLiteral("1910"));
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tili);
        // The case before is dropped at the question.
        ui.answers = {ui::MessageResult::No};
        // Going to the bank entry, away from it and back loads the stored entry afresh, so each
        // case starts from kind 0. An answer not needed on the way is cleared afterwards, so it
        // cannot answer a later question.
        g.setCurrentCell(pankki, 1);
        g.setCurrentCell(pankki == 1 ? 2 : 1, 1);
        g.setCurrentCell(pankki, 1);
        ui.answers.clear();
        ASSERT_EQ(f.AlkuperäinenSaldoreskontratyyppi, 0);
        f.Syöttökenttä(2).setText(QString::fromUtf8(t.tili));
        viestit();
        laji.setListIndex(t.laji);
        if (t.viesti) {
            EXPECT_EQ(viestit(), QStringList{QString::fromUtf8(t.viesti)});
            // A refused choice falls back to kind 0, and label 6 stays disabled. It becomes
            // enabled only for the accepted kind.
            EXPECT_EQ(laji.ListIndex(), 0);
            EXPECT_FALSE(c(f, "Selauslabel", 6).Enabled());
        } else {
            EXPECT_TRUE(viestit().isEmpty());
            EXPECT_TRUE(c(f, "Selauslabel", 6).Enabled());
        }
    }
    // Enter in the party field of an unallocated payment opens the allocation window.
    f.Syöttökenttä(2).setText(QStringLiteral("1700"));
    laji.setListIndex(3);
    // An empty action lets the allocation window open and close with nothing chosen in it.
    ui.modalActions.push_back([](QWidget&) {});
    int16_t enter = 13;
    static_cast<ui::Form&>(f).onKeyPress(f.Syöttökenttä(12), enter);
    // The key is passed by reference, and setting it to 0 consumes it, so Enter has no further
    // effect in the field.
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(ui.modalsRun.size(), 1);
    // "0=ei" is always allowed and empties the party.
    f.Syöttökenttä(12).setText(QStringLiteral("A1"));
    laji.setListIndex(0);
    EXPECT_TRUE(f.Syöttökenttä(12).Text().isEmpty());
}

TEST_F(Päiväkirja, InvoiceLabelNamesItsPayments)
{
    kytkin("Saldoreskontra_käytössä", -1);
    sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
    const long lasku = yritys.lisääMyyntilasku(1, QDate(2011, 1, 10), 100);
    const long vienti = yritys.reskontraMerkitse(lasku, QStringLiteral("1700"), 1, QStringLiteral("A1"));
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    ui::Control& kuvaus = c(f, "SaldoreskontravastavientiLabel");
    // Runs the selection again and goes to the invoice by way of row 1. The change of row makes
    // the panel load the invoice anew, with the payments written in the meantime.
    auto näytäLasku = [&] {
        f.SuoritaValinta_Click();
        g.setCurrentCell(1, 1);
        g.setCurrentCell(rivi(g, QStringLiteral("1700")), 1);
    };
    näytäLasku();
    EXPECT_EQ(kuvaus.Caption(),
              QStringLiteral("Lasku 124,00 euro, suoritettu 0,00 euro, avoinna 124,00 euro\r\nEi suoritusvientejä"));
    EXPECT_TRUE(kuvaus.widget()->toolTip().isEmpty());

    yritys.lisääSuoritus(vienti, QStringLiteral("M"), 5, QDate(2011, 1, 20), 24);
    näytäLasku();
    // One payment is named in the singular with its voucher number. The tooltip adds its date and
    // amount, with the payment shown as negative.
    EXPECT_TRUE(kuvaus.Caption().endsWith(QStringLiteral("\r\nSuoritus kirjattu tositteella 5")));
    EXPECT_EQ(kuvaus.widget()->toolTip(), QStringLiteral("Tosite 5, 20.01.2011, suoritus -24,00 euro"));

    yritys.lisääSuoritus(vienti, QStringLiteral("M"), 6, QDate(2011, 1, 25), 100);
    // The payments now come to 24 + 100 = 124, so nothing is open. The words "loppuun suoritettu"
    // go with the state 2 set here by hand.
    sql(QStringLiteral("Update Vienti set Saldoreskontratila=2 where Yksilöinti=%1").arg(vienti));
    näytäLasku();
    EXPECT_EQ(kuvaus.Caption(), QStringLiteral("Lasku 124,00 euro, suoritettu -124,00 euro, avoinna 0,00 euro, loppuun "
                                               "suoritettu\r\nSuorituksia kirjattu tositteilla 5, 6"));
    // A payment without an invoice link shows nothing of the invoice shown before.
    sql(QStringLiteral("Update Vienti set Saldoreskontratos_yksilöinti=0 where Saldoreskontratyyppi=3"));
    // Shows the invoice first, so its caption is in the label and the payment without a link has
    // something to clear.
    g.setCurrentCell(rivi(g, QStringLiteral("1700")) + 0, 1);
    const int s = sarake(g, QStringLiteral("Tositenumero"));
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, s) == QStringLiteral("5") && g.TextMatrix(r, sarake(g, QStringLiteral("Tilinro"))) == QStringLiteral("1700"))
            g.setCurrentCell(r, 1);
    EXPECT_EQ(f.AlkuperäinenSaldoreskontratyyppi, 3);
    EXPECT_TRUE(kuvaus.Caption().isEmpty());
    EXPECT_FALSE(c(f, "TalletaVienti").Enabled());
}

TEST_F(Päiväkirja, AllocatedPaymentFollowsEveryAmountChange)
{
    kytkin("Saldoreskontra_käytössä", -1);
    kytkin("Euro_käytössä", -1);
    const long lasku = yritys.lisääMyyntilasku(1, QDate(2011, 1, 10), 100);
    const long vienti = yritys.reskontraMerkitse(lasku, QStringLiteral("1700"), 1, QStringLiteral("A1"));
    const long suoritus = yritys.lisääSuoritus(vienti, QStringLiteral("M"), 2, QDate(2011, 1, 20), 24);
    sql(QStringLiteral("Update Parametrit set Käsittelyvaluutta=1"));
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    const int s = sarake(g, QStringLiteral("Yksilöinti"));
    for (int r = 1; r < g.Rows(); ++r)
        if (g.cellValue(r, s).toLongLong() == suoritus)
            g.setCurrentCell(r, 1);
    ASSERT_EQ(f.KohdistettavaVienti, vienti);
    ui::Control& kuvaus = c(f, "SaldoreskontravastavientiLabel");
    // The sum is 124 - 24 = 100 open. The two commas in a row after the date enclose a part that
    // is empty for this invoice.
    EXPECT_EQ(kuvaus.Caption(), QStringLiteral("Laskun tosite 1, 10.01.2011, , lasku 124,00 euro, suoritettu -24,00 euro, "
                                               "avoinna 100,00 euro"));
    f.Syöttökenttä(12).setText(QStringLiteral("ZZ"));
    // Changes the paid amount in the database while the panel is open. The caption expected below
    // can appear only if the amount change reads the invoice again.
    sql(QStringLiteral("Update Vienti set Saldoreskontra_suoritettu_euro=0 where Yksilöinti=%1").arg(vienti));
    f.Syöttökenttä(14).setText(QStringLiteral("-20"));
    // The typed party ZZ gives way to the invoice's A1, because an allocated payment takes its
    // party from the invoice it is allocated to.
    EXPECT_EQ(f.Syöttökenttä(12).Text(), QStringLiteral("A1"));
    // An invoice with nothing paid is described without the paid and open parts.
    EXPECT_EQ(kuvaus.Caption(), QStringLiteral("Laskun tosite 1, 10.01.2011, , lasku 124,00 euro"));
}

TEST_F(Päiväkirja, BankStatementButtonAndRichDescriptions)
{
    kaksiTositetta();
    // The voucher's description is plain text in the rich field, and the entry's is real RTF. The
    // two boxes must show either form as readable text.
    sql(QStringLiteral("Update Tosite set Tito='T00322', Tositeselitys_rtf='Vanha selitys' where Tositenumero=1"));
    sql(QStringLiteral("Update Vienti set Vientiselitys_rtf='{\\rtf1\\ansi Lihava}' where Tositenumero=1"));
    TekstimuotoilutKäytössä = -1;
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    g.setCurrentCell(1, 1);
    EXPECT_TRUE(c(f, "TitoTulosta").Visible());
    EXPECT_EQ(f.TitoMemo, QStringLiteral("T00322"));
    auto* selitys = c(f, "TXTextControl", 6).widgetAs<QTextEdit>();
    auto* vienti = c(f, "TXTextControl", 4).widgetAs<QTextEdit>();
    EXPECT_EQ(selitys->toPlainText(), QStringLiteral("Vanha selitys"));
    EXPECT_EQ(vienti->toPlainText(), QStringLiteral("Lihava"));
    // With text formatting on, the rich box replaces the plain description field, so just one of
    // the two is visible at a time.
    EXPECT_TRUE(c(f, "TXTextControl", 4).Visible());
    EXPECT_FALSE(f.Syöttökenttä(4).Visible());
    // F6 in a description box: the font dialog for the selection, the key itself goes no further.
    ui::FontChoice lihava;
    lihava.name = vienti->currentFont().family();
    lihava.size = 12;
    lihava.bold = true;
    ui.fontAnswers.push_back(lihava);
    vienti->setFocus();
    vienti->selectAll();
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(vienti, &f6);
    // The queued answer has been used, so the key did open the font dialog. The format checks that
    // follow show its choice applied to the selection with the text unchanged.
    EXPECT_TRUE(ui.fontAnswers.empty());
    EXPECT_TRUE(vienti->textCursor().charFormat().font().bold());
    EXPECT_DOUBLE_EQ(vienti->textCursor().charFormat().fontPointSize(), 12);
    EXPECT_EQ(vienti->toPlainText(), QStringLiteral("Lihava"));
    g.setCurrentCell(rivi(g, QStringLiteral("6800")), 1);
    EXPECT_FALSE(c(f, "TitoTulosta").Visible());
    // This switch is global and outlives the form, so leaving it on would carry rich descriptions
    // into tests run later.
    TekstimuotoilutKäytössä = 0;
}

// "Tallenna tiedot levylle" of the right-click menu writes the listed entries, a heading line of
// field names and one line per entry, into the file named in the file name dialog.
TEST_F(Päiväkirja, TheRightClickMenuSavesTheListedEntriesToAFile)
{
    TiedostonimiDialogiAsenna();
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    ASSERT_EQ(g.Rows() - 1, 5);
    QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("viennit.csv"));
    // Queued before the click, because the dialog is modal and runs inside the menu command. The
    // action fills in the path and presses Ok; the path is captured by value, so the stored action
    // has its own copy.
    ui.modalActions.push_back([polku](QWidget&) {
        ui::Form& dialogi = *ui::forms().instance(TiedostonimiDialogiNimi);
        dialogi.control(QStringLiteral("TiedostonNimi"))->setText(polku);
        dialogi.control(QStringLiteral("Ok"))->Click();
    });
    ui.popupChoices = {QStringLiteral("Tallenna tiedot levylle")};
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, g.visualRect(g.model()->index(1, 1)).center());
    // Lets events still waiting in the queue be handled before the menu and the file are examined.
    QCoreApplication::processEvents();
    ASSERT_FALSE(ui.popupMenusShown.isEmpty());
    EXPECT_TRUE(ui.popupMenusShown.last().contains(QStringLiteral("Tallenna tiedot levylle")));
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    // The file is Latin-1 text with CRLF line ends and tab-separated fields. Empty parts are
    // skipped, so a line end after the last entry does not count as a line: one heading and five
    // entries make six.
    const QStringList rivit = QString::fromLatin1(tiedosto.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rivit.size(), 6) << rivit.join(u'|').toStdString();
    EXPECT_TRUE(rivit.front().split(u'\t').contains(QStringLiteral("Tilinro"))) << rivit.front().toStdString();
    // The account column is found by its heading, so the check holds whatever the order of the
    // columns. Sorting the values below likewise leaves the row order out of it.
    const int tili = rivit.front().split(u'\t').indexOf(QStringLiteral("Tilinro"));
    QStringList tilit;
    for (qsizetype i = 1; i < rivit.size(); ++i)
        tilit << rivit[i].split(u'\t').value(tili);
    tilit.sort();
    EXPECT_EQ(tilit, (QStringList{"1910", "1910", "2939", "3000", "6800"}));
}


// The grid's own items of the right-click menu run in the journal browser as in the other browses.
TEST_F(Päiväkirja, TheGridsOwnRightClickCommandsRun)
{
    kaksiTositetta();
    PäiväkirjanSelaus& f = avaa();
    grid::FlexGrid& g = f.vsFlexGrid1();
    QStringList ajetut;
    // Both hooks just record that they were called, so no printing or export takes place. They
    // refer to the local list and are cleared after the loop, before it goes out of scope.
    flexValikkoKoukut().tulosta = [&](const QString&, grid::FlexGrid&) { ajetut << QStringLiteral("Tulosta"); };
    flexValikkoKoukut().exceliin = [&](jet::Recordset&) { ajetut << QStringLiteral("Excel"); };
    for (const char* valinta : {"Tulosta", "Siirrä tiedot Exceliin"}) {
        ui.popupChoices = {QString::fromUtf8(valinta)};
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, g.visualRect(g.model()->index(1, 1)).center());
        QCoreApplication::processEvents();
    }
    flexValikkoKoukut().tulosta = nullptr;
    flexValikkoKoukut().exceliin = nullptr;
    EXPECT_EQ(ajetut, (QStringList{"Tulosta", "Excel"}));
}

}  // namespace
}  // namespace zelvo
