// The analysis browse on a small journal: selection fields in columns of five, the query run with
// the join kept, the grand totals and sub-totals, the right-click list, opening by name and the
// narrowing by label, the editable grid; and the small SQL analysis grid with its merged cells.

#include "AnalyysiTesti.h"

#include "browse/analyysi/analyysiruudukko.h"
#include "browse/analyysi/analyysiselaus.h"
#include "browse/analyysi/analyysiselausavaus.h"
#include "core/luvut.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "forms/ruudukot_flex.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/ListGrid.h"
#include "platform/grid/ListModel.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace zelvo::test {

namespace {

// The last column is computed and belongs to no table, which makes it differ from the others when
// selection fields are made.
const QString Liitos = QStringLiteral(
    "select Tilit.Tilinro, Tilit.Nimi, Vienti.Selite, Vienti.Vienti_euro, Vienti.Määrä, Vienti.Vienti_euro*2 as "
    "Tuplana from Tilit, Vienti where Tilit.Tilinro=Vienti.Tilinro order by Tilit.Tilinro");

// Builds the request that opens or finds a window by name. The second setting is written only when
// it has a value, so the default request does not ask for the old window to be closed.
QString parametrit(const QString& nimi, const QString& lisä = {})
{
    QString teksti;
    ToimintopyyntöAseta(teksti, QStringLiteral("Analyysiselaus"), QStringLiteral("Nimitys"), nimi);
    if (!lisä.isEmpty())
        ToimintopyyntöAseta(teksti, QStringLiteral("Analyysiselaus"), QStringLiteral("SuljeEnsinJosOnKäytössä"), lisä);
    return teksti;
}

class AnalyysiselausTest : public AnalyysiTesti {
protected:
    // The base set-up has to come first, because the database file is created in its temporary
    // folder. The tables hold three entries: the amounts add up to 10,10 + 20,25 - 5,35 = 25,00
    // and the quantities to 1,5 + 2 + 3,25 = 6,75. Laaja stays empty and serves only the layout
    // test.
    void SetUp() override
    {
        AnalyysiTesti::SetUp();
        Tietokanta = jet::Database::create(kansio.filePath(QStringLiteral("Zelvo.mdb")));
        ASSERT_TRUE(Tietokanta);
        for (const char* sql : {
                 "create table Tilit (Tilinro text(6), Nimi text(50))",
                 "create table Vienti (Tilinro text(6), Selite text(50), Vienti_euro currency, Määrä double)",
                 "create table Laaja (K1 long, K2 long, K3 long, K4 long, K5 long, K6 long, K7 long, K8 long, "
                 "K9 long, K10 long, K11 long, K12 long)",
                 "insert into Tilit values ('1910', 'Kassa')",
                 "insert into Tilit values ('3000', 'Myynti')",
                 "insert into Vienti values ('1910', 'Käteinen', 10.10, 1.5)",
                 "insert into Vienti values ('1910', 'Käteinen', 20.25, 2)",
                 "insert into Vienti values ('3000', 'Myynti', -5.35, 3.25)",
             })
            ASSERT_TRUE(Tietokanta->execute(QString::fromUtf8(sql))) << sql << jet::lastError().description.toStdString();
        FlexMuotoilijaAsenna();
        pyynnöt.clear();
        // Records the sub-action of each request the windows send, in order, and answers 0.
        SovellusToimintoKoukku = [this](QString& pyyntö) {
            pyynnöt << ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Alatoiminto"));
            return int16_t(0);
        };
    }
    void TearDown() override
    {
        // The order matters: the hook points to this test and goes first, the windows go next, and
        // the database is released after the windows that read from it.
        SovellusToimintoKoukku = nullptr;
        AnalyysiTesti::TearDown();
        Tietokanta.reset();
    }
    // Opens through the opener's registered name, as a menu or another window would, and then
    // finds the window by its caption. A window that was already open is returned in the same way.
    OmaAnalyysiselausformi& avaa(const QString& sql = Liitos, const QString& nimi = QStringLiteral("Päiväkirjan_analyysiselaus"),
                                 const QString& lisä = {})
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("AnalyysiselausAvaa"), {sql, parametrit(nimi, lisä)}));
        return nimellä(nimi);
    }
    // The caption is compared without regard to case. If several windows match, the last one in
    // the list is taken.
    static OmaAnalyysiselausformi& nimellä(const QString& nimi)
    {
        ui::Form* löytynyt = nullptr;
        for (ui::Form* form : ui::forms().loaded())
            if (form->Caption().compare(nimi, Qt::CaseInsensitive) == 0)
                löytynyt = form;
        EXPECT_NE(löytynyt, nullptr);
        return dynamic_cast<OmaAnalyysiselausformi&>(*löytynyt);
    }
    // Column 0 is left out, so the first text of the list is that of grid column 1.
    static QStringList rivi(const grid::GridCells& t, int r)
    {
        QStringList tekstit;
        for (int c = 1; c < t.Cols(); ++c)
            tekstit << t.TextMatrix(r, c);
        return tekstit;
    }
    static int analyysiIkkunoita()
    {
        int määrä = 0;
        for (ui::Form* form : ui::forms().loaded())
            määrä += dynamic_cast<OmaAnalyysiselausformi*>(form) ? 1 : 0;
        return määrä;
    }
    // Writes a text into a grid cell as its editor would.
    static void kirjoita(grid::ListGrid& t, int rivi, int sarake, const QString& teksti)
    {
        // The model counts data rows from 0, while the grid's row 0 is the heading. Grid row 3 is
        // therefore model row 2. The columns have the same numbers in both.
        t.listModel().setData(t.listModel().index(rivi - 1, sarake), teksti);
    }
    QStringList pyynnöt;
};

TEST_F(AnalyysiselausTest, TwelveFieldsGetTwelveSelectionFieldsInColumnsOfFive)
{
    OmaAnalyysiselausformi& ikkuna = avaa(QStringLiteral("select * from Laaja"), QStringLiteral("Laaja"));
    ASSERT_EQ(ikkuna.ValintakenttienLkm(), 12);
    auto otsake = [&](int k) { return ikkuna.control(QStringLiteral("TekstiLabel"), k); };
    auto kenttä = [&](int k) { return ikkuna.control(QStringLiteral("TietoKenttä"), k); };
    // With five to a column, fields 6 and 11 begin the second and third columns, so they stand
    // level with field 1.
    for (int k : {6, 11}) {
        EXPECT_EQ(otsake(k)->Top(), otsake(1)->Top()) << k;
        // Twips go through whole pixels of 15 twips.
        EXPECT_NEAR(otsake(k)->Left(), kenttä(k - 1)->Left() + kenttä(k - 1)->Width() + 100, 15) << k;
        EXPECT_GT(kenttä(k)->Left(), otsake(k)->Left());
    }
    EXPECT_EQ(otsake(5)->Left(), otsake(1)->Left());
    // The fifth label is four steps below the first, each a label height plus 100 twips. Each step
    // may be rounded by up to one pixel, hence the allowance of 4 * 15.
    EXPECT_NEAR(otsake(5)->Top(), otsake(1)->Top() + 4 * (otsake(1)->Height() + 100), 4 * 15);
    // Field 12 is the second of its column, as field 7 is of the one before.
    EXPECT_EQ(otsake(12)->Top(), otsake(7)->Top());
    EXPECT_EQ(kenttä(12)->Top(), otsake(12)->Top());
    // The tag keeps the column's name with its table, ready for a condition, while the label shows
    // only the bare name.
    EXPECT_EQ(otsake(12)->Tag, QStringLiteral("Laaja.K12"));
    EXPECT_EQ(otsake(12)->Caption(), QStringLiteral("K12"));
}

TEST_F(AnalyysiselausTest, TheJoinIsKeptAndTotalsStandUnderTheMoneyAndNumberColumns)
{
    OmaAnalyysiselausformi& ikkuna = avaa();
    // The query has six columns, and the computed Tuplana is the one left out.
    EXPECT_EQ(ikkuna.ValintakenttienLkm(), 5) << "the computed column gets no selection field";
    EXPECT_EQ(ikkuna.control(QStringLiteral("TekstiLabel"), 1)->Tag, QStringLiteral("Tilit.Tilinro"));
    grid::ListGrid& t = ikkuna.taulukko();
    // The grid keeps one grand-total row and gives it each summed column's sum.
    ASSERT_EQ(t.Rows(), 1 + 3 + 1) << "three rows and the grand total";
    EXPECT_EQ(ikkuna.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("3 riviä"));
    const int viimeinen = t.Rows() - 1;
    bool euroSumma = false;
    bool määräSumma = false;
    // With five rows the loop runs once, for row 4. The flags collect the sums over whatever total
    // rows stand below the data.
    for (int r = 4; r <= viimeinen; ++r) {  // the grand total
        EXPECT_TRUE(t.isSubtotalRow(r));
        EXPECT_TRUE(rivi(t, r).contains(QStringLiteral("Kaikki yhteensä")));
        // Column 4 is the money, 10,10 + 20,25 - 5,35 = 25,00, and column 6 is the same doubled,
        // 50,00.
        euroSumma = euroSumma ||
                    (t.TextMatrix(r, 4) == QStringLiteral("25,00") && t.TextMatrix(r, 6) == QStringLiteral("50,00"));
        // The quantities add up to 6,75, which the column shows without decimals as 7.
        määräSumma = määräSumma || t.TextMatrix(r, 5) == QStringLiteral("7");
    }
    EXPECT_TRUE(euroSumma) << rivi(t, viimeinen).join(u'|').toStdString();
    EXPECT_TRUE(määräSumma) << rivi(t, viimeinen).join(u'|').toStdString();
    EXPECT_TRUE(pyynnöt.contains(QStringLiteral("SqlKyselyTehty")));
    // The click is made by sending the grid's own signal, and the window has to pass it on as its
    // latest request.
    emit t.cellClicked(1, 1);
    EXPECT_EQ(pyynnöt.last(), QStringLiteral("Click"));

    // Changing a field enables the run button, and running the query disables it again until the
    // next change.
    ikkuna.control(QStringLiteral("TietoKenttä"), 1)->setText(QStringLiteral("1910"));
    EXPECT_TRUE(ikkuna.control(QStringLiteral("SuoritaValinta"))->Enabled());
    ikkuna.control(QStringLiteral("SuoritaValinta"))->Click();
    EXPECT_FALSE(ikkuna.control(QStringLiteral("SuoritaValinta"))->Enabled());
    const QString sql = ikkuna.NykyinenSqlKysely().simplified();
    EXPECT_TRUE(sql.contains(QStringLiteral("Where Tilit.Tilinro=Vienti.Tilinro and (Tilit.Tilinro")))
        << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral("Order by Tilit.Tilinro")));
    EXPECT_EQ(ikkuna.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("2 riviä"));
    EXPECT_EQ(t.TextMatrix(1, 2), QStringLiteral("Kassa"));
    EXPECT_EQ(t.Rows(), 1 + 2 + 1);
    EXPECT_EQ(t.ColFormat(4), RahaMuoto) << "the money column keeps its format over the new query";
    // Only the two entries of account 1910 are left: 10,10 + 20,25 = 30,35. A total kept from the
    // first query would still read 25,00.
    EXPECT_EQ(t.TextMatrix(3, 4), QStringLiteral("30,35")) << "the total of the narrowed rows";
}

TEST_F(AnalyysiselausTest, AnImpossibleDateInADateFieldIsRefusedWithItsMessage)
{
    // Date literals in the SQL have the month first, so #2/28/2011# is 28 February. The dates
    // typed into the field below have the day first.
    for (const char* sql : {"create table Päiväkirja (Pvm datetime, Selite text(20), Summa currency)",
                            "insert into Päiväkirja values (#1/15/2011#, 'Myynti', 10.10)",
                            "insert into Päiväkirja values (#2/28/2011#, 'Osto', -5.35)"})
        ASSERT_TRUE(Tietokanta->execute(QString::fromUtf8(sql))) << sql << jet::lastError().description.toStdString();
    OmaAnalyysiselausformi& ikkuna = avaa(QStringLiteral("select Pvm, Selite, Summa from Päiväkirja order by Pvm"),
                                          QStringLiteral("Päivät"));
    ASSERT_EQ(ikkuna.control(QStringLiteral("TekstiLabel"), 1)->Caption(), QStringLiteral("Pvm"));
    ui::Control& pvm = *ikkuna.control(QStringLiteral("TietoKenttä"), 1);
    grid::ListGrid& t = ikkuna.taulukko();

    pvm.setText(QStringLiteral("28.2.2011"));
    ikkuna.control(QStringLiteral("SuoritaValinta"))->Click();
    EXPECT_EQ(ikkuna.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("1 riviä"));
    EXPECT_EQ(t.TextMatrix(1, 2), QStringLiteral("Osto"));

    // Earlier messages are forgotten, so what is found below comes from the impossible date.
    ui.shown.clear();
    pvm.setText(QStringLiteral("31.2.2011"));
    ikkuna.control(QStringLiteral("SuoritaValinta"))->Click();
    ASSERT_FALSE(ui.shown.isEmpty()) << "the grid went empty without a word";
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen pvm-ehto: 31.2.2011"));
    // The condition is refused before the grid is touched, so the row found for 28 February is
    // still there.
    EXPECT_EQ(t.TextMatrix(1, 2), QStringLiteral("Osto")) << "the rows of the last query stay";
}

TEST_F(AnalyysiselausTest, SubTotalColumnsAreAddedOfferedForRemovalAndRemoved)
{
    OmaAnalyysiselausformi& ikkuna = avaa();
    grid::ListGrid& t = ikkuna.taulukko();
    // Starting without sub-total columns, the menu must offer to add one but nothing to remove.
    ikkuna.Välisummasarakkeet.clear();
    // The command list is a global, so it is emptied before each build. Otherwise the checks could
    // find entries from the build before.
    PopupKomentolista.clear();
    ikkuna.PopupListaTee();
    EXPECT_TRUE(PopupKomentolista.startsWith(QStringLiteral("/Tulosta/Tallenna tiedot levylle/Graafinen tulostus")));
    EXPECT_TRUE(PopupKomentolista.contains(QStringLiteral("/Välisummasarake")));
    EXPECT_FALSE(PopupKomentolista.contains(QStringLiteral("Ei välisummia")));
    EXPECT_TRUE(pyynnöt.contains(QStringLiteral("MouseDown")));

    // The right press over the account column: the grid remembers where the mouse was.
    QMouseEvent painallus(QEvent::MouseMove, QPointF(t.columnViewportPosition(1) + 2, t.rowViewportPosition(0) + 2),
                          QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The move is sent to the viewport, which is where a scrolling widget gets its mouse events.
    // The point lies two pixels inside column 1 on the heading row, and the next line makes sure
    // that the grid took it.
    QCoreApplication::sendEvent(t.viewport(), &painallus);
    ASSERT_EQ(t.MouseCol(), 1);
    PopupKomentolista.clear();
    ikkuna.PopupListaTee();
    // The chosen command travels in a global. PopupToimintoSuorita reads it and clears it
    // afterwards, as checked below, so that one choice is not carried out twice.
    PopupKomento = QStringLiteral("Välisummasarake");
    ikkuna.PopupToimintoSuorita();
    // Each column is stored as a comma and its bare name, so the list begins with a comma even for
    // a single column.
    EXPECT_EQ(ikkuna.Välisummasarakkeet, QStringLiteral(",Tilinro"));
    int välisummia = 0;
    // Counts the rows that have "yhteensä" in them but are not the grand total. Accounts 1910 and
    // 3000 should give at least one each.
    for (int r = 1; r < t.Rows(); ++r)
        välisummia += rivi(t, r).join(u'|').contains(QStringLiteral("yhteensä")) &&
                              !rivi(t, r).contains(QStringLiteral("Kaikki yhteensä"))
                          ? 1
                          : 0;
    EXPECT_GE(välisummia, 2) << "a sub-total under each account";
    EXPECT_TRUE(PopupKomento.isEmpty());
    EXPECT_EQ(PopupValittu, 0);

    PopupKomentolista.clear();
    ikkuna.PopupListaTee();
    EXPECT_TRUE(PopupKomentolista.contains(QStringLiteral("/Poista välisummasarake/Ei välisummia")));
    PopupKomento = QStringLiteral("Poista välisummasarake");
    ikkuna.PopupToimintoSuorita();
    EXPECT_TRUE(ikkuna.Välisummasarakkeet.isEmpty());
    // When the last sub-total column goes, its rows go too: the heading, three entries and the
    // grand total are left.
    EXPECT_EQ(t.Rows(), 1 + 3 + 1);
}

TEST_F(AnalyysiselausTest, AnOpenWindowOfTheNameGetsTheFocusOrIsReplacedWhenAsked)
{
    OmaAnalyysiselausformi& ensimmäinen = avaa();
    // The name in capitals still means the window that is open, so the new query is not used.
    avaa(QStringLiteral("select Tilinro, Nimi from Tilit order by Tilinro"), QStringLiteral("PÄIVÄKIRJAN_ANALYYSISELAUS"));
    EXPECT_EQ(analyysiIkkunoita(), 1);
    // Twenty characters are enough to tell the queries apart: the old one begins "select
    // Tilit.Tilinro" and the new one "select Tilinro, Nimi".
    EXPECT_EQ(ensimmäinen.NykyinenSqlKysely().simplified().left(20), Liitos.left(20)) << "the old query stays";

    // The setting closes the old window before the new one is opened, so the reference ensimmäinen
    // must not be used from here on.
    OmaAnalyysiselausformi& uusi = avaa(QStringLiteral("select Tilinro, Nimi from Tilit order by Tilinro"),
                                        QStringLiteral("Päiväkirjan_analyysiselaus"), QStringLiteral("1"));
    EXPECT_EQ(analyysiIkkunoita(), 1);
    EXPECT_TRUE(uusi.NykyinenSqlKysely().startsWith(QStringLiteral("select Tilinro, Nimi from Tilit")));
    avaa(Liitos, QStringLiteral("Toinen"));
    EXPECT_EQ(analyysiIkkunoita(), 2);
}

TEST_F(AnalyysiselausTest, SelectionValuesFindTheirFieldsByLabelAndRunTheQueryAgain)
{
    OmaAnalyysiselausformi& ikkuna = avaa();
    auto kenttä = [&](int k) { return ikkuna.control(QStringLiteral("TietoKenttä"), k)->Text(); };
    QString pyyntö = parametrit(QStringLiteral("päiväkirjan_analyysiselaus"));
    // Each line is a label, a TAB and a value, and lines end in CR LF. Labels match without regard
    // to case, with or without the table's name. EiOle fits no field and is passed over without
    // stopping the lines after it.
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Rajausarvot"),
                        QStringLiteral("Tilit.tilinro\t3000\r\nVIENTI.Selite\tMyy*\r\nEiOle\t1\r\nNimi"));
    EXPECT_EQ(AnalyysiselausAutomaatti(pyyntö), -1);
    EXPECT_EQ(kenttä(1), QStringLiteral("3000"));
    EXPECT_EQ(kenttä(3), QStringLiteral("Myy*"));
    EXPECT_EQ(kenttä(2), QString()) << "a line without a TAB empties the field";
    // Account 3000 together with the pattern Myy* leaves the single sales entry, which shows that
    // both values reached the query.
    EXPECT_EQ(ikkuna.taulukko().TextMatrix(1, 2), QStringLiteral("Myynti"));
    EXPECT_EQ(ikkuna.control(QStringLiteral("Huomautusteksti"))->Caption(), QStringLiteral("1 riviä"));

    // Both lines name the same field and are applied in order, so 1910 is overwritten by 3000.
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Analyysiselaus"), QStringLiteral("Rajausarvot"),
                        QStringLiteral("Tilinro\t1910\r\nTilinro\t3000"));
    EXPECT_EQ(AnalyysiselausAutomaatti(pyyntö), -1);
    EXPECT_EQ(kenttä(1), QStringLiteral("3000")) << "the later line wins";

    // The result 0 means that no window took the request, and -1 that one did. A window that is
    // loaded but hidden counts as not open, as the lines below show.
    EXPECT_EQ(AnalyysiselausAutomaatti(parametrit(QStringLiteral("Ei auki"))), 0);
    ikkuna.Hide();
    EXPECT_EQ(AnalyysiselausAutomaatti(pyyntö), 0);
}

TEST_F(AnalyysiselausTest, AnEditableGridSavesTheTypedCellsAndKeepsTheMoneyAndTotalsRight)
{
    // Sorted by text, the two Käteinen entries are rows 1 and 2 and Myynti is row 3. The grand
    // total is row 4, and the steps below rely on these numbers.
    const QString viennit = QStringLiteral("select Selite, Vienti_euro, Määrä from Vienti order by Selite");
    OmaAnalyysiselausformi& luettava = avaa(viennit, QStringLiteral("Luettava"));
    grid::ListGrid& vain = luettava.taulukko();
    // Without the Editable setting the grid must be read-only both in its own property and in the
    // model's flags.
    EXPECT_FALSE(vain.AllowUpdate());
    EXPECT_FALSE(vain.listModel().flags(vain.listModel().index(0, 1)) & Qt::ItemIsEditable);

    QString muokattava = parametrit(QStringLiteral("Muokattava"));
    ToimintopyyntöAseta(muokattava, QStringLiteral("Analyysiselaus"), QStringLiteral("Editable"), QStringLiteral("1"));
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("AnalyysiselausAvaa"), {viennit, muokattava}));
    grid::ListGrid& t = nimellä(QStringLiteral("Muokattava")).taulukko();
    ASSERT_TRUE(t.AllowUpdate());
    // Reads the first value straight from the database, past the grid, so the checks see what was
    // really saved. A query without rows gives an empty value.
    auto arvo = [](const QString& sql) {
        auto rs = Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset);
        return rs && rs->hasCurrentRecord() ? rs->value(0).value_or(QVariant()) : QVariant();
    };
    // The cell's editor (a double click or F2); Enter saves the text into the record.
    t.setCurrentCell(3, 1);
    QLineEdit* editori = t.openCellEditor();
    ASSERT_NE(editori, nullptr);
    editori->setText(QStringLiteral("Kortti"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editori, &enter);
    // Lets queued events run before the database is looked at, so work put off when the editor
    // closes is done by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Selite='Kortti'")).toInt(), 1);
    // The edited row keeps its place although the query sorts by this column, so row 3 is still
    // the right one for the next step.
    EXPECT_EQ(t.TextMatrix(3, 1), QStringLiteral("Kortti"));

    // A summed number column: its total follows the change.
    kirjoita(t, 3, 3, QStringLiteral("10,25"));
    // The cell was typed with a decimal comma, and the record must hold the number 10.25.
    EXPECT_DOUBLE_EQ(arvo(QStringLiteral("select Määrä from Vienti where Selite='Kortti'")).toDouble(), 10.25);
    // The sum is 13.75, shown without decimals as 14.
    EXPECT_EQ(t.TextMatrix(4, 3), QStringLiteral("14")) << "1.5 + 2 + 10.25";

    // The entry amounts stay as they are, and the total row is no record.
    const int näytetty = int(ui.shown.size());
    kirjoita(t, 1, 2, QStringLiteral("99"));
    ASSERT_EQ(int(ui.shown.size()), näytetty + 1);
    EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Kirjanpidon rahakenttää 'Vienti_euro'")));
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Vienti_euro=99")).toInt(), 0);
    // Model row 3 is grid row 4, the grand total. The next line checks the grid's leading column,
    // which cannot be edited even on a data row.
    EXPECT_FALSE(t.listModel().flags(t.listModel().index(3, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(t.listModel().flags(t.listModel().index(0, 0)) & Qt::ItemIsEditable);

    // A key typed on a cell opens its editor with that key in place of the cell's text.
    t.setCurrentCell(2, 1);
    t.setFocus();
    // The event carries the text "K" besides the key code, as a real key press does. It goes to
    // the grid, since no editor is open yet.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_K, Qt::ShiftModifier, QStringLiteral("K"));
    QCoreApplication::sendEvent(&t, &k);
    QLineEdit* kirjoitettu = t.cellEditor();
    ASSERT_NE(kirjoitettu, nullptr);
    EXPECT_EQ(kirjoitettu->text(), QStringLiteral("K"));
    kirjoitettu->setText(QStringLiteral("Kassalipas"));
    // The same Enter event as before is sent again, now to the editor that the typed key opened.
    QCoreApplication::sendEvent(kirjoitettu, &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(arvo(QStringLiteral("select count(*) from Vienti where Selite='Kassalipas'")).toInt(), 1);
}

TEST_F(AnalyysiselausTest, SubTotalsOfAGroupColumnHoldTheCentsOfEachGroupAlsoForAnEmptyOne)
{
    // Käteinen 10,10 + 20,25 = 30,35; Myynti -5,35; an entry with no text 0,99 and -1,00 = -0,01.
    // All: 30,35 - 5,35 - 0,01 = 24,99.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Vienti values ('1910', Null, 0.99, 1)")));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Vienti values ('1910', Null, -1.00, 1)")));
    OmaAnalyysiselausformi& ikkuna =
        avaa(QStringLiteral("select Vienti.Selite, Vienti.Vienti_euro from Vienti order by Vienti.Selite"));
    grid::ListGrid& t = ikkuna.taulukko();
    // The column is set directly instead of through the menu, and the totals are then built by
    // hand. The name has no table in front although the query writes Vienti.Selite.
    ikkuna.Välisummasarakkeet = QStringLiteral(",Selite");
    ikkuna.TeeSummasarakkeet();
    QStringList rivit;
    for (int r = 1; r < t.Rows(); ++r)
        rivit << rivi(t, r).join(u'|');
    // The order matters as well as the sums. The entries without a text come first, and their
    // sub-total begins with a blank because the group's name in front of "yhteensä" is empty. They
    // must form a group of their own, or their -0,01 would be lost from the sub-totals.
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("|0,99"), QStringLiteral("|-1,00"), QStringLiteral(" yhteensä|-0,01"),
                                  QStringLiteral("Käteinen|10,10"), QStringLiteral("Käteinen|20,25"),
                                  QStringLiteral("Käteinen yhteensä|30,35"), QStringLiteral("Myynti|-5,35"),
                                  QStringLiteral("Myynti yhteensä|-5,35"), QStringLiteral("Kaikki yhteensä|24,99")}))
        << rivit.join(u'/').toStdString();
}

TEST_F(AnalyysiselausTest, TheSqlGridMergesEqualCellsOfItsFirstColumnsWhileChecked)
{
    QString parametrit;
    const QString osio = QStringLiteral("Analyysiselaus");
    ToimintopyyntöAseta(parametrit, osio, QStringLiteral("SQL"),
                        QStringLiteral("select Tilinro, Selite, Vienti_euro from Vienti order by Tilinro"));
    ToimintopyyntöAseta(parametrit, osio, QStringLiteral("Otsikko"), QStringLiteral("Viennit tileittäin"));
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("AnalyysiSelausForm.AnalyysiselausAloita"), {parametrit}));
    AnalyysiSelausForm& ikkuna = AnalyysiSelausFormi();
    ASSERT_TRUE(ikkuna.Visible());
    EXPECT_EQ(ikkuna.Caption(), QStringLiteral("Analyysiselaus"));
    grid::FlexGrid& t = ikkuna.taulukko();
    // A heading and three entries: this grid adds no total row.
    ASSERT_EQ(t.Rows(), 4);
    EXPECT_EQ(t.TextMatrix(2, 3), QStringLiteral("20,25")) << "money with two decimals";
    EXPECT_EQ(t.MergeCells(), int(grid::FlexGrid::MergeRestrictRows));
    // The span is counted from the first row of the group, so 2 means that rows 1 and 2 are drawn
    // as one cell.
    EXPECT_EQ(t.rowSpan(1, 1), 2) << "the account 1910 of two rows reads as one group";
    EXPECT_EQ(t.rowSpan(1, 2), 2) << "so does the equal text of the second column";
    // The box starts out checked, so the first click turns merging off and the second turns it on
    // again.
    ikkuna.control(QStringLiteral("YhdistäSamanarvoisetCheck"))->Click();
    EXPECT_EQ(t.MergeCells(), int(grid::FlexGrid::MergeNever));
    EXPECT_EQ(t.rowSpan(1, 1), 1);
    ikkuna.control(QStringLiteral("YhdistäSamanarvoisetCheck"))->Click();
    EXPECT_EQ(t.rowSpan(1, 1), 2);

    // The window is unloaded so that the new setting is read on a fresh start. The request keeps
    // its query and heading, and only MergeCol is added to it.
    ikkuna.Unload();
    ToimintopyyntöAseta(parametrit, osio, QStringLiteral("MergeCol"), QStringLiteral("0"));
    AnalyysiSelausFormi().AnalyysiselausAloita(parametrit);
    // MergeCol 0 lets no column merge, so the two rows of account 1910 stand apart although their
    // texts are equal.
    EXPECT_EQ(AnalyysiSelausFormi().taulukko().rowSpan(1, 1), 1) << "no column may merge";
}

TEST_F(AnalyysiselausTest, TheSqlGridShowsSumsOfMoneyToTheCent)
{
    // 1910: 10.10 + 20.25 = 30.35; 3000: -5.35; an entry without an account sums under an empty key.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Vienti values ('', 'Ilman tiliä', 1234.5, 0)")));
    QString parametrit;
    ToimintopyyntöAseta(parametrit, QStringLiteral("Analyysiselaus"), QStringLiteral("SQL"),
                        QStringLiteral("select Tilinro, sum(Vienti_euro) as Summa from Vienti group by Tilinro order by Tilinro"));
    AnalyysiSelausFormi().AnalyysiselausAloita(parametrit);
    const grid::FlexGrid& t = AnalyysiSelausFormi().taulukko();
    // Three groups and the heading. The ASSERT guards the loop below, which reads rows 1 to 3.
    ASSERT_EQ(t.Rows(), 4);
    // The empty account sorts first. The sum 1234.5 must show both decimals, and no thousands
    // separator is expected: 1234,50.
    const QList<std::pair<QString, QString>> odotetut{{"", "1234,50"}, {"1910", "30,35"}, {"3000", "-5,35"}};
    // Grid rows start after the heading while the list starts at 0, so row 1 is compared with the
    // first pair.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(t.TextMatrix(r, 1), odotetut[r - 1].first) << r;
        EXPECT_EQ(t.TextMatrix(r, 2), odotetut[r - 1].second) << r;
    }
}

}  // namespace

}  // namespace zelvo::test
