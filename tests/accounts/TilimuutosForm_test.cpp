// The window that keeps three test companies' charts in step: the company list, the range filter
// on the numeric sort key, a missing account marked and created, a change typed for one company,
// the company choice emptied, a failed company reported and left unchanged, and the program ended
// when the window closes.

#include "Ohjelmasalasana.h"
#include "Tilikanta.h"

#include "accounts/TilimuutosForm.h"
#include "session/yritysvalinta.h"
#include "core/kysymykset.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/tiedostot.h"
#include "database/lopetus.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QFile>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Tilikanta;
using test::Yritysaineisto;

// A right-click menu that records its items and chooses "Poista yritysvalinnat".
class ValikkoValitsee : public PopupIsäntä {
public:
    // Captions of the visible entries in menu order, kept so that a test can check what was
    // offered after the menu has gone.
    QStringList näytetyt;
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t&) override
    {
        // The choice is handed back as a one-based place in the whole menu, hidden entries
        // included: the entry at index 2 gives 3 even if index 0 is hidden. Without a matching
        // caption valittu keeps the value the caller gave it.
        for (size_t i = 0; i < valikko.size(); ++i) {
            if (!valikko[i].näkyvä)
                continue;
            näytetyt << valikko[i].teksti;
            if (valikko[i].teksti == QStringLiteral("Poista yritysvalinnat"))
                valittu = int16_t(i + 1);
        }
        return true;
    }
};

class TilimuutosFormTest : public ::testing::Test {
protected:
    // The order matters: accounts, folder links, company list and the program-end hook are all in
    // place before Aloitus opens the window. A failed ASSERT returns from here early, so the
    // window may never have been opened when TearDown runs.
    void SetUp() override
    {
        // Company 001 (the program's own) has two five-digit accounts that the others lack.
        kanta.sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu, Alv_koodi) "
                                 "values ('31001', 'Myynti EU', -1, 3100.1, 22)"));
        kanta.sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ('40001', 'Ostot EU', -1, 4000.1)"));
        // The two other companies are closed here, and the tests then read and change them through
        // the window's own connections in YritysTietokannat.
        muut[0].sulje();
        muut[1].sulje();
        const QStringList kansiot{kanta.yritys.kansio(), muut[0].kansio(), muut[1].kansio()};
        // Links each data folder under the name the company list uses: i = 0 gives Kp001 for the
        // program's own company, i = 2 gives Kp003. The numbers here and in YrityksetLista have to
        // agree.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(QFile::link(kansiot[i], aloitus.filePath(QStringLiteral("Kp00%1").arg(i + 1))));
        Käynnistyshakemisto = aloitus.path();
        YrityksetLista = QStringLiteral("Kp001 Yksi Oy\r\nKp002 Kaksi Oy\r\nKp003 Kolme Oy\r\n");
        // The hook captures this fixture, so it must not outlive it; TearDown takes it away.
        // Counting the calls lets a test close the window without ending the test run.
        OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen&) { ++päättymiset; };
        f.Aloitus();
    }
    void TearDown() override
    {
        // Some tests have already unloaded the window. Unloading comes before the hook is cleared,
        // because closing the window calls the hook.
        if (f.isLoaded())
            f.Unload();
        OhjelmanPäättymisKoukku = nullptr;
        YrityksetLista.clear();
    }

    ui::Control& c(const QString& nimi, int i = ui::NoIndex) { return *f.control(nimi, i); }
    grid::DataGrid& master() { return f.PääyritysTilitaulukko(); }
    grid::DataGrid& arvot() { return f.YritystenTiliTDBGrid(); }
    // Makes the account's row current, as a user moving in the grid would. An account that is not
    // listed, for example because of the range filter, leaves the current row where it was.
    void tiliin(const QString& tilinro)
    {
        for (int r = 0; r < master().model()->rowCount(); ++r)
            if (master().cellText(r, 0) == tilinro)
                master().setCurrentIndex(master().model()->index(r, 0));
    }
    QStringList masterinTilit()
    {
        QStringList tilit;
        for (int r = 0; r < master().model()->rowCount(); ++r)
            tilit << master().cellText(r, 0);
        return tilit;
    }
    // Runs a menu command without showing the menu: the caption goes into PopupKomento and the
    // form acts on it, so the text must match the form's caption exactly.
    void komento(const QString& teksti)
    {
        PopupKomento = teksti;
        f.PopupToimintoSuorita();
    }
    // Reads the stored value from the company's database, not from a grid, so a test sees what was
    // really written. The index is zero-based: 1 is company 002. A missing account gives an
    // invalid QVariant, which is how the tests check that an account does not exist. The window
    // must be loaded and the company's database open.
    QVariant arvo(int yritys, const QString& tilinro, const QString& kenttä)
    {
        jet::Database& k = *f.YritysTietokannat.at(size_t(yritys)).kanta;
        auto rs = k.openRecordset(QStringLiteral("Select [%1] from Tilit where Tilinro = ?").arg(kenttä), {tilinro});
        return rs && rs->hasCurrentRecord() ? rs->value(0).value_or(QVariant()) : QVariant();
    }
    // Background of a cell in the values grid. Tests compare it with a cell of company 001 and so
    // do not depend on the actual colours.
    QColor tausta(int rivi, int sarake)
    {
        return arvot().model()->index(rivi, sarake).data(Qt::BackgroundRole).value<QColor>();
    }

    Tilikanta kanta;
    Yritysaineisto muut[2];
    QTemporaryDir aloitus;
    int päättymiset = 0;
    // The window is fetched by reference and not owned by the fixture, so each test has to leave
    // it unloaded for the next.
    TilimuutosForm& f = TilimuutosFormIkkuna();
};

TEST_F(TilimuutosFormTest, CompaniesListedAndChosenAndRangeFilterTakesTheSortKey)
{
    EXPECT_EQ(f.Caption(), QStringLiteral("Tilimuutos useille yrityksille"));
    EXPECT_EQ(c(QStringLiteral("PääyritysCombo")).Text(), QStringLiteral("Kp001 Yksi Oy"));
    // The choice is kept as one text, each company number with a slash before it; at the start all
    // three are chosen.
    EXPECT_EQ(f.ValitutYritykset, QStringLiteral("/001/002/003"));
    EXPECT_EQ(f.TDBGrid1().cellText(1, 2), QStringLiteral("Kaksi Oy"));

    // The filter compares the sort key, not the number: 31001 has the key 3100.1 and falls inside
    // 3000..3999, while 40001 with 4000.1 stays outside. Compared as a plain number, 31001 would
    // be left out.
    c(QStringLiteral("Rajausarvot"), 0).setText(QStringLiteral("3000..3999"));
    c(QStringLiteral("SuoritaRajausarvojenKäsittely")).Click();
    EXPECT_EQ(masterinTilit(), (QStringList{QStringLiteral("3000"), QStringLiteral("3010"), QStringLiteral("31001")}));
}

TEST_F(TilimuutosFormTest, MissingAccountMarkedNameCopyLeavesItAndCopyCreatesIt)
{
    c(QStringLiteral("ValitutKentätCheck"), 3).Click();  // Alv-koodi
    tiliin(QStringLiteral("31001"));
    EXPECT_EQ(c(QStringLiteral("KentänArvo"), 1).Text(), QStringLiteral("Myynti EU"));
    // One row for each chosen company in list order: row 0 is 001, which has the account, and row
    // 1 is 002, which lacks it.
    ASSERT_EQ(arvot().model()->rowCount(), 3);
    EXPECT_EQ(arvot().cellText(1, 1), QStringLiteral("<ei ole>"));
    EXPECT_NE(tausta(1, 1), tausta(0, 1));

    // Copying only the name must not create the account, so asking for its number in 002 still
    // finds no record.
    komento(QStringLiteral("Kopioi tilin nimi valituille yrityksille"));
    EXPECT_FALSE(arvo(1, QStringLiteral("31001"), QStringLiteral("Tilinro")).isValid());

    komento(QStringLiteral("Kopio (myös avaa) tilin tiedot valituille yrityksille"));
    // Companies 002 and 003. The created account must also carry the type and the sort key, or it
    // would be listed in the wrong place and miss the range filter that finds it in 001.
    for (int yritys : {1, 2}) {
        EXPECT_EQ(arvo(yritys, QStringLiteral("31001"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Myynti EU"));
        EXPECT_EQ(arvo(yritys, QStringLiteral("31001"), QStringLiteral("Alv_koodi")).toInt(), 22);
        EXPECT_EQ(arvo(yritys, QStringLiteral("31001"), QStringLiteral("Tyyppi")).toInt(), -1);
        // 3100.1 has no exact binary form, so the key is compared within 0.001.
        EXPECT_NEAR(arvo(yritys, QStringLiteral("31001"), QStringLiteral("Tilinrolajittelu")).toDouble(), 3100.1, 1e-3);
    }
    // The values grid has to follow the copy by itself: the marker gives way to the name and the
    // row gets the same background as 001.
    EXPECT_EQ(arvot().cellText(1, 2), QStringLiteral("Myynti EU"));
    EXPECT_EQ(tausta(1, 1), tausta(0, 1));
}

TEST_F(TilimuutosFormTest, ValueTypedForOneCompanyReachesOnlyItAndEmptyChoiceWritesNothing)
{
    // Only 002 and 003 chosen: the first row of the values grid is company 002.
    QTest::mouseClick(f.TDBGrid1().viewport(), Qt::LeftButton, {}, f.TDBGrid1().visualRect(f.TDBGrid1().model()->index(0, 0)).center());
    // The click on the first row took 001 out of the choice, which moves the rows of the values
    // grid up by one.
    EXPECT_EQ(f.ValitutYritykset, QStringLiteral("/002/003"));
    tiliin(QStringLiteral("6800"));
    ASSERT_EQ(arvot().cellText(0, 0), QStringLiteral("002"));
    // The first argument is a row of the values grid, not a company index. With 001 left out, row
    // 0 is company 002, whose database has index 1; the check above makes sure of that before
    // anything is written.
    f.PäivitäTietoKäsiteltäväänYritykseen(0, QStringLiteral("6800"), QStringLiteral("Tilin_nimi"), QStringLiteral("Toimisto"));
    EXPECT_EQ(arvo(1, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimisto"));
    EXPECT_EQ(arvo(2, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimistokulut"));
    EXPECT_EQ(arvo(0, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimistokulut"));

    // The company choice's own right-click menu, shown although the program's database is closed.
    ValikkoValitsee valikko;
    // The menu object is local, so the pointer to it is taken back right after the click. While it
    // is set, the right click is answered by näytä and nothing waits for a user.
    PopupIsäntäAseta(&valikko);
    QTest::mousePress(f.TDBGrid1().viewport(), Qt::RightButton, {}, QPoint(5, 5));
    PopupIsäntäAseta(nullptr);
    EXPECT_TRUE(valikko.näytetyt.contains(QStringLiteral("Valitse kaikki yritykset")));
    EXPECT_TRUE(f.ValitutYritykset.isEmpty());
    // With no company chosen the values grid has no rows, and the copy command below finds nobody
    // to write to: 31001 still does not exist in 002.
    EXPECT_EQ(arvot().model()->rowCount(), 0);
    tiliin(QStringLiteral("31001"));
    komento(QStringLiteral("Kopio (myös avaa) tilin tiedot valituille yrityksille"));
    EXPECT_FALSE(arvo(1, QStringLiteral("31001"), QStringLiteral("Tilinro")).isValid());
}

TEST_F(TilimuutosFormTest, AChangeTheMasterRefusesIsNotCopiedAndTheGridShowsWhatIsStored)
{
    // The balance in 001 is what makes the master refuse the new type below. It is written
    // straight to the database, past the form's own checks.
    ASSERT_TRUE(f.YritysTietokannat.at(0).kanta->execute(QStringLiteral("Update Tilit set Vuosisaldo_euro=100 where Tilinro='3000'")));
    // only in 001
    c(QStringLiteral("ValitutKentätCheck"), 2).Click();  // Tyyppi
    // Finds a column of the master grid by its heading, so the test does not depend on the column
    // order; -1 means that it is not shown.
    auto sarake = [&](const QString& otsikko) {
        for (int i = 0; i < master().model()->columnCount(); ++i)
            if (master().model()->headerData(i, Qt::Horizontal).toString() == otsikko)
                return i;
        return -1;
    };
    const int tyyppi = sarake(QStringLiteral("Tyyppi"));
    ASSERT_GE(tyyppi, 0);
    tiliin(QStringLiteral("3000"));
    const int rivi = master().currentIndex().row();
    // Reading the messages also empties them. The result is dropped here so that the next reading
    // holds only what the edit caused.
    kanta.viestit();
    master().model()->setData(master().model()->index(rivi, tyyppi), QStringLiteral("1"), Qt::EditRole);
    const QStringList viestit = kanta.viestit();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].endsWith(QStringLiteral("TILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI"))) << viestit[0].toStdString();
    // The type must stay -1 in 002 and 003 too, although the balance is only in 001: the master's
    // refusal stops the copy before any company is written.
    for (int yritys : {0, 1, 2})
        EXPECT_EQ(arvo(yritys, QStringLiteral("3000"), QStringLiteral("Tyyppi")).toInt(), -1) << yritys;
    // The grid has to go back to the stored -1 and not keep the typed 1.
    EXPECT_EQ(master().cellText(rivi, tyyppi), QStringLiteral("-1"));

    // A change the master stores reaches the chosen companies.
    tiliin(QStringLiteral("6800"));
    master().model()->setData(master().model()->index(master().currentIndex().row(), sarake(QStringLiteral("Tilin_nimi"))),
                              QStringLiteral("Toimisto"), Qt::EditRole);
    for (int yritys : {0, 1, 2})
        EXPECT_EQ(arvo(yritys, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimisto")) << yritys;
    EXPECT_TRUE(kanta.viestit().isEmpty());
}

// An edit that ends once the grid already stands on another row (as a cell left by a click
// elsewhere does) is stored for the row edited.
TEST_F(TilimuutosFormTest, AnEditEndedOnAnotherRowIsStoredForTheRowEdited)
{
    int nimi = -1;
    for (int i = 0; i < master().model()->columnCount(); ++i)
        if (master().model()->headerData(i, Qt::Horizontal).toString() == QStringLiteral("Tilin_nimi"))
            nimi = i;
    ASSERT_GE(nimi, 0);
    // masterinTilit lists the accounts in row order, so a place in that list is also the grid's
    // row.
    const int rivi = int(masterinTilit().indexOf(QStringLiteral("6800")));
    ASSERT_GE(rivi, 0);
    // The current row is 3000 while the edit arrives for the row of 6800. If the form went by the
    // current row, the name would land on 3000, which the loop below rules out.
    tiliin(QStringLiteral("3000"));
    master().model()->setData(master().model()->index(rivi, nimi), QStringLiteral("Kulut"), Qt::EditRole);
    for (int yritys : {0, 1, 2}) {
        EXPECT_EQ(arvo(yritys, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Kulut")) << yritys;
        EXPECT_EQ(arvo(yritys, QStringLiteral("3000"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Myynti")) << yritys;
    }

    // In the values grid, the company edited.
    tiliin(QStringLiteral("6800"));
    ASSERT_EQ(arvot().model()->rowCount(), 3);
    // The same in the values grid: the current cell is on row 2, company 003, while the edited
    // index is on row 1, company 002.
    arvot().setCurrentCell(2, 2);
    arvot().model()->setData(arvot().model()->index(1, 2), QStringLiteral("Toimisto"), Qt::EditRole);
    EXPECT_EQ(arvo(1, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimisto"));
    EXPECT_EQ(arvo(2, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Kulut"));
}

TEST_F(TilimuutosFormTest, FailureInOneCompanyLeavesItUnchangedAndIsReported)
{
    // Company 003 refuses every change of its accounts.
    jet::Database& kolmas = *f.YritysTietokannat.at(2).kanta;
    // This has to come before the trigger, which would refuse this update as well. The odd name
    // makes it plain later that 003 kept its own value.
    ASSERT_TRUE(kolmas.execute(QStringLiteral("Update Tilit set Tilin_nimi = 'Vanha' where Tilinro = '6800'")));
    // raise(abort) undoes the statement and returns an error. The trigger is added through the
    // window's open connection, after Aloitus has done its dropping of foreign triggers, so it is
    // still there when the copy writes.
    ASSERT_EQ(sqlite3_exec(kolmas.handle(), "create trigger esto before update on Tilit begin select raise(abort, 'estetty'); end",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    tiliin(QStringLiteral("6800"));
    kanta.viestit();
    f.PäivitäTietoMuihinYrityksiin(QStringLiteral("6800"), QStringLiteral("Tilin_nimi"), QStringLiteral("Toimisto"));
    // The failure in 003 does not hold back 002, which gets the new name.
    EXPECT_EQ(arvo(1, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimisto"));
    EXPECT_EQ(arvo(2, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Vanha"));
    const QStringList viestit = kanta.viestit();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].startsWith(QStringLiteral("Kp003 Kolme Oy: "))) << viestit[0].toStdString();
    EXPECT_TRUE(viestit[0].endsWith(QStringLiteral("(yritystä ei muutettu)")));
}

// Another company's file with a trigger of its own: the window drops it, and says so, before the
// copy writes that company, so the write runs nothing of it.
TEST_F(TilimuutosFormTest, AnotherCompanysOwnTriggerIsDroppedWithAMessageBeforeTheCopyWrites)
{
    // The window is closed first so that the trigger is already in the file when Aloitus opens it
    // again.
    f.Unload();
    // Runs one statement on a connection of its own and returns the first column of the first row,
    // or -1 when there is no row, as after a create. The statement is finalized before closing,
    // since sqlite3_close refuses while one is still open.
    const auto sql = [this](const char* lause) {
        sqlite3* yhteys = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(muut[0].polku()).constData(), &yhteys), SQLITE_OK);
        sqlite3_stmt* kysely = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(yhteys, lause, -1, &kysely, nullptr), SQLITE_OK) << sqlite3_errmsg(yhteys);
        const int tulos = sqlite3_step(kysely) == SQLITE_ROW ? sqlite3_column_int(kysely, 0) : -1;
        sqlite3_finalize(kysely);
        sqlite3_close(yhteys);
        return tulos;
    };
    // The table is the witness: the trigger would add a row to it for each updated account, so a
    // count of 0 at the end shows that it never ran.
    sql("create table loki(x)");
    sql("create trigger zz_tilit after update on Tilit begin insert into loki values(new.Tilinro); end");
    kanta.viestit();
    f.Aloitus();
    const QStringList viestit = kanta.viestit();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0], aloitus.filePath(QStringLiteral("Kp002/Zelvo.mdb")) + QStringLiteral(":\r\nTietokannasta poistettiin ohjelmaan kuulumattomat triggerit ja "
                                                           "näkymät: trigger zz_tilit"));

    tiliin(QStringLiteral("6800"));
    f.PäivitäTietoMuihinYrityksiin(QStringLiteral("6800"), QStringLiteral("Tilin_nimi"), QStringLiteral("Toimisto"));
    EXPECT_EQ(arvo(1, QStringLiteral("6800"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Toimisto"));
    // Closes the window's connections before the file is looked at from outside.
    f.Unload();
    EXPECT_EQ(sql("select count(*) from loki"), 0);
    EXPECT_EQ(sql("select count(*) from sqlite_master where type = 'trigger'"), 0);
}

TEST_F(TilimuutosFormTest, EnterInTheNameFilterFindsTheMastersAccountAndTheVatBoxTakesDigitsAndCommas)
{
    ui::Control& nimi = c(QStringLiteral("Rajausarvot"), 1);
    // Lower case on purpose: the search finds "Ostot EU" whatever the case, and the filter box
    // keeps the text as typed.
    nimi.setText(QStringLiteral("ostot eu"));
    QTest::keyClick(nimi.widget(), Qt::Key_Return);
    EXPECT_EQ(master().cellText(master().row(), 0), QStringLiteral("40001"));
    EXPECT_EQ(c(QStringLiteral("KentänArvo"), 1).Text(), QStringLiteral("Ostot EU"));  // the account shown
    EXPECT_EQ(nimi.Text(), QStringLiteral("ostot eu"));

    c(QStringLiteral("ValitutKentätCheck"), 4).Click();  // Alv-prosentit
    ui::Control& prosentit = c(QStringLiteral("KentänArvo"), 4);
    prosentit.setText(QString());
    // The letters x and a are dropped as they are typed, which leaves 24,14.
    QTest::keyClicks(prosentit.widget(), "24,x14a");
    EXPECT_EQ(prosentit.Text(), QStringLiteral("24,14"));
    EXPECT_EQ(LaskinKohde.get(), &c(QStringLiteral("SuoritaRajausarvojenKäsittely")));
}

TEST_F(TilimuutosFormTest, ClosingTheWindowEndsTheProgram)
{
    f.Unload();
    // Exactly one call for one closing. TearDown then finds the window unloaded and does not close
    // it again.
    EXPECT_EQ(päättymiset, 1);
}

// Companies other than the one in use open to their own program password only: 002 is given its
// password after a wrong one, 003's question is cancelled, and 003 is left out with a message, so
// a copy creates the account in 002 but never opens or writes 003: not even the trigger of 003's
// file is dropped.
TEST_F(TilimuutosFormTest, AnotherCompanysPasswordIsAskedAndACancelledOneLeavesItOut)
{
    // The passwords and the trigger are put into closed files, so that the next Aloitus meets them
    // as it opens the companies.
    f.Unload();
    const QString kolmannenPolku = muut[1].polku();
    test::OhjelmasalasanaAseta(muut[0].polku(), QStringLiteral("KAKSI"));
    test::OhjelmasalasanaAseta(kolmannenPolku, QStringLiteral("KOLME"));
    {
        sqlite3* yhteys = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(kolmannenPolku).constData(), &yhteys), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(yhteys, "create trigger zz_tilit after update on Tilit begin select 1; end", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(yhteys);
    }
    const auto tiedostonTavut = [](const QString& polku) {
        QFile tiedosto(polku);
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
    };
    // Taken after the trigger and the password are in place, so any later difference comes from
    // the window.
    const QByteArray kolmasEnnen = tiedostonTavut(kolmannenPolku);
    QStringList kysymykset;
    const auto vastaa = [&](const std::optional<QString>& vastaus) {
        test::SalasanakysymysVastaa(kanta.ui, kysymykset, vastaus);
    };
    // The answers are queued in the order of the questions: a wrong one and the right one for 002,
    // then nullopt, which cancels the question for 003. The password KAKSI is accepted typed in
    // small letters.
    vastaa(QStringLiteral("väärä"));
    vastaa(QStringLiteral("kaksi"));
    vastaa(std::nullopt);
    kanta.viestit();
    f.Aloitus();
    EXPECT_EQ(kysymykset, (QStringList{QStringLiteral("Anna yrityksen Kp002 Kaksi Oy salasana:"),
                                       QStringLiteral("Anna yrityksen Kp002 Kaksi Oy salasana:"),
                                       QStringLiteral("Anna yrityksen Kp003 Kolme Oy salasana:")}));
    EXPECT_TRUE(kanta.viestit().contains(QStringLiteral("Yrityksen salasanaa ei annettu, yritys jätetään pois:\r\nKp003 Kolme Oy")));
    EXPECT_EQ(c(QStringLiteral("PääyritysCombo")).ListCount(), 2);
    EXPECT_EQ(f.ValitutYritykset, QStringLiteral("/001/002"));
    // The company left out keeps its place in YritysTietokannat without a database, so arvo must
    // not be called for index 2 here.
    EXPECT_FALSE(f.YritysTietokannat.at(2).kanta);
    EXPECT_TRUE(KysymysVastaus.isEmpty());

    tiliin(QStringLiteral("31001"));
    komento(QStringLiteral("Kopio (myös avaa) tilin tiedot valituille yrityksille"));
    EXPECT_EQ(arvo(1, QStringLiteral("31001"), QStringLiteral("Tilin_nimi")).toString(), QStringLiteral("Myynti EU"));
    // The comparison waits until the window is closed, so that a write made on closing would show
    // as well.
    f.Unload();
    EXPECT_EQ(tiedostonTavut(kolmannenPolku), kolmasEnnen);
}

}  // namespace
}  // namespace zelvo
