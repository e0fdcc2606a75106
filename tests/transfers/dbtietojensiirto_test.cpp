// The transfer from an outside database: opening by the file's ending, the mapping made by drops
// and its query, a dBASE table with a memo, a Paradox table, the transfer, and its undo when a row
// fails.

#include "transfers/DbTietojenSiirto.h"

#include "DbfTiedosto.h"
#include "Ohjelmasalasana.h"
#include "ParadoxTiedosto.h"
#include "ScriptedUiServices.h"
#include "Sisarkanta.h"
#include "Yritysaineisto.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "database/tietokanta.h"
#include "forms/kysymysruutu.h"
#include "forms/popupvalikko.h"
#include "platform/dynlib/ChildProcess.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sqlite3.h>

namespace zelvo {
namespace {

// The choice list answers with its first row.
class EnsimmäinenValinta : public ui::Form, public ui::ValintalistaSuoritus {
public:
    // Takes the name of the program's own choice list, so code that opens that form through the
    // registry gets this one instead.
    EnsimmäinenValinta() : Form(ValintalistaFormNimi) {}
    // Keeps the question and the offered rows for the tests, then gives the chosen row both
    // through valinta and as the result. Row numbers start at 1, and 0 stands for a cancelled
    // list.
    int32_t ValintalistaSuorita(const QString& kysymys, QString&, int32_t& valinta, QString& lista, QString&) override
    {
        kysymykset << kysymys;
        listat << lista;
        valinta = vastaus;
        return vastaus;
    }
    // Static because the registry makes the form, so a test has no object of its own to set an
    // answer on or read the questions from.
    inline static QStringList kysymykset;
    inline static QStringList listat;
    inline static int32_t vastaus = 1;
};

class DbTietojenSiirtoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<EnsimmäinenValinta>(); });
        // These lists and the answer are static and outlive a test, so each test starts by
        // resetting them.
        EnsimmäinenValinta::kysymykset.clear();
        EnsimmäinenValinta::listat.clear();
        EnsimmäinenValinta::vastaus = 1;
        yritys.ohjelmalleAvaa();
    }
    void TearDown() override
    {
        for (const QString& nimi : {DbTietojenSiirtoNimi, ValintalistaFormNimi}) {
            // A test may not have opened both forms, so a null is passed over. A loaded form is
            // unloaded before it is released, and both are gone before the company is closed
            // beneath them.
            if (ui::Form* lomake = ui::forms().peek(nimi)) {
                if (lomake->isLoaded())
                    lomake->Unload();
                ui::forms().release(*lomake);
            }
        }
        yritys.ohjelmaltaSulje();
    }

    // An SQLite file of another program: numbers with names, one name twice when `kahdesti`.
    QString ulkoinenKanta(bool kahdesti = false)
    {
        // The ending .db is shared with Paradox tables, so this file must be told apart by its
        // content.
        const QString polku = yritys.kansio() + QStringLiteral("/ulko.db");
        sqlite3* db = nullptr;
        sqlite3_open(polku.toUtf8().constData(), &db);
        // The column Nimi]x cannot be put in square brackets in a query, and kustannuspaikka
        // differs from its target column only in its first letter's case. Both show in the query
        // text checked later.
        test::SqliteRivit(db, QStringLiteral("CREATE TABLE Asiakkaat (Numero TEXT, \"Nimi]x\" TEXT, kustannuspaikka TEXT)"));
        for (const char* rivi : {"('P1', 'Eka', 'k')", "('P2', 'Toka', 'l')", "('P1', 'Kolmas', 'm')"}) {
            // The third row repeats the key P1 and is left out unless a test wants a transfer that
            // fails.
            if (std::string_view(rivi).starts_with("('P1', 'Kolmas'") && !kahdesti)
                continue;
            test::SqliteRivit(db, QStringLiteral("INSERT INTO Asiakkaat VALUES ") + QLatin1String(rivi));
        }
        sqlite3_close(db);
        return polku;
    }

    // Finds a column by its caption, as the drops need its position. A missing name fails the test
    // and gives -1 instead of stopping it here.
    int sarake(int ruudukko, const QString& nimi)
    {
        grid::DataGrid& g = ikkuna().TDBGrid(ruudukko);
        for (int i = 0; i < g.ColumnsCount(); ++i) {
            if (g.columnCaption(i) == nimi)
                return i;
        }
        ADD_FAILURE() << "no column " << nimi.toStdString();
        return -1;
    }

    DbTietojenSiirto& ikkuna() { return ui::forms().instance<DbTietojenSiirto>(); }

    // Does what a drag from the source grid to the target grid does. Both tables must have been
    // chosen first, or the captions are not there to be found.
    void yhdistä(const QString& lähde, const QString& kohde) { ikkuna().Pudota(sarake(1, lähde), sarake(2, kohde)); }

    QList<QVariantList> kustannuspaikat()
    {
        return yritys.rivit(QStringLiteral("SELECT Kustannuspaikka, Kustannuspaikan_nimi FROM Kustannuspaikka ORDER BY 1"));
    }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

TEST_F(DbTietojenSiirtoTest, OpeningByTheFilesEnding)
{
    const QString kansio = yritys.kansio();
    QFile jet(kansio + QStringLiteral("/vanha.mdb"));
    ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
    // The length 20 is given because the text holds zero bytes and would otherwise end at the
    // first one. The file starts like an Access database, but the rest is zeros and cannot be
    // read.
    jet.write(QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(2000, '\0'));
    jet.close();
    QFile paradox(kansio + QStringLiteral("/taulu.db"));
    ASSERT_TRUE(paradox.open(QIODevice::WriteOnly));
    paradox.write(QByteArray(2048, '\x02'));
    paradox.close();
    // The .txt and .DDF files are never created, so those two are refused by their ending alone.
    // The other two exist and are refused after their content has been looked at.
    const struct {
        QString tiedosto;
        QString viesti;
    } tapaukset[] = {
        {kansio + QStringLiteral("/muistio.txt"), QStringLiteral("Virhe tiedoston avauksessa: Käsiteltävää tietokantaa ei tunnisteta")},
        {kansio + QStringLiteral("/taulu.db"), QStringLiteral("Virhe tiedoston avauksessa: Paradox-taulua '%1/taulu.db' ei voi "
                                                              "lukea.").arg(kansio)},
        {kansio + QStringLiteral("/FILE.DDF"), QStringLiteral("Ei löydy asennettua ISAM-määritystä")},
        {kansio + QStringLiteral("/vanha.mdb"), QStringLiteral("Virhe tiedoston avauksessa: Access-tietokantaa '%1/vanha.mdb' ei voi "
                                                              "lukea: tiedosto on vioittunut tai se ei ole Access-tietokanta.").arg(kansio)},
    };
    for (const auto& t : tapaukset) {
        ui.shown.clear();
        EXPECT_FALSE(ikkuna().OpenFile(t.tiedosto));
        EXPECT_EQ(ikkuna().TietokantaAvattu(), 0);
        EXPECT_FALSE(ikkuna().TDBGrid(1).isVisible());
        ASSERT_EQ(ui.shown.size(), 1) << t.tiedosto.toStdString();
        // Only the start is compared, as the message may go on with a further reason.
        EXPECT_TRUE(ui.shown[0].text.startsWith(t.viesti)) << ui.shown[0].text.toStdString();
    }
    // A cancelled table list shows nothing.
    EnsimmäinenValinta::vastaus = 0;
    ui.shown.clear();
    EXPECT_FALSE(ikkuna().OpenFile(ulkoinenKanta()));
    EXPECT_TRUE(ui.shown.isEmpty());
    // The list of questions was last emptied in SetUp, so a single entry also shows that none of
    // the refused files got as far as the table list.
    EXPECT_EQ(EnsimmäinenValinta::kysymykset, QStringList{QStringLiteral("Taululista")});
}

TEST_F(DbTietojenSiirtoTest, DropsBuildTheQueryAndTheTransferAddsTheRows)
{
    ikkuna().Show();
    ASSERT_TRUE(ikkuna().OpenFile(ulkoinenKanta()));
    EXPECT_EQ(ikkuna().LähdeTaulu(), QStringLiteral("Asiakkaat"));
    ikkuna().TauluValitse(QStringLiteral("Kustannuspaikka"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Taulussa Kustannuspaikka ei ole tällä hetkellä yhtään tietoa tallennettu"));
    ui::Control& siirrä = *ikkuna().control(QStringLiteral("SiirräTiedot"));
    // Nothing is mapped yet, so the transfer button stays hidden. It appears once a pair has given
    // a query.
    EXPECT_FALSE(siirrä.Visible());

    yhdistä(QStringLiteral("kustannuspaikka"), QStringLiteral("Kustannuspaikka"));
    yhdistä(QStringLiteral("Nimi]x"), QStringLiteral("Kustannuspaikan_nimi"));
    ASSERT_TRUE(ikkuna().Data(3));
    // A source name equal to its target apart from letter case needs no alias. Nimi]x goes between
    // back quotes, because the bracket in it would end a [name] too early, and it is renamed to
    // its target.
    EXPECT_EQ(ikkuna().Data(3)->name(),
              QStringLiteral("Select [kustannuspaikka], `Nimi]x` as [Kustannuspaikan_nimi] from [Asiakkaat]"));
    EXPECT_TRUE(siirrä.Visible());
    // A second pair onto a target in use is refused and freed again.
    ui.shown.clear();
    yhdistä(QStringLiteral("Numero"), QStringLiteral("Kustannuspaikka"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei voi siirtää seuraavasti: Numero ==> Kustannuspaikka"));
    // The refused drop had taken the next number, 3, and must give it back. Pairs 1 and 2 stay as
    // they were.
    EXPECT_EQ(ikkuna().parit().pari(3).lähde, QString());
    // Dropping a column off the preview, then mapping it again into the pair freed.
    ikkuna().popupKohta(3, 1);
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Poista sarake siirrettävistä"));
    // A chosen menu item is passed on through this shared variable, so setting it stands for the
    // user's click. The menu has one item here, so the whole list is the command.
    PopupKomento = PopupKomentolista;
    ikkuna().PopupToimintoSuorita();
    EXPECT_EQ(ikkuna().parit().pari(2).lähde, QString());
    EXPECT_EQ(ikkuna().Data(3)->name(), QStringLiteral("Select [kustannuspaikka] from [Asiakkaat]"));
    yhdistä(QStringLiteral("Nimi]x"), QStringLiteral("Kustannuspaikan_nimi"));
    // Pairs 2 and 3 are both free at this point, and the new pair goes to the lower one.
    EXPECT_EQ(ikkuna().parit().pari(2).lähde, QStringLiteral("Nimi]x"));

    ikkuna().SiirräTiedot_Click();
    EXPECT_FALSE(ikkuna().isLoaded());
    // Only the two mapped columns arrive. The closed window is the sign that the transfer went
    // through.
    EXPECT_EQ(kustannuspaikat(), (QList<QVariantList>{{"k", "Eka"}, {"l", "Toka"}}));
}

TEST_F(DbTietojenSiirtoTest, AFailingRowUndoesTheTransfer)
{
    ikkuna().Show();
    // With the doubled key the rows come as P1, P2, P1, so the transfer fails only after two rows
    // have been accepted.
    ASSERT_TRUE(ikkuna().OpenFile(ulkoinenKanta(true)));
    ikkuna().TauluValitse(QStringLiteral("Kustannuspaikka"));
    yhdistä(QStringLiteral("Numero"), QStringLiteral("Kustannuspaikka"));
    ui.shown.clear();
    ikkuna().SiirräTiedot_Click();
    QStringList viestit;
    for (const ui::MessageRequest& v : ui.shown)
        viestit << v.text;
    ASSERT_FALSE(viestit.isEmpty());
    EXPECT_EQ(viestit.last(), QStringLiteral("Tietojen siirto lopetetaan kesken"));
    // An empty table means that P1 and P2, written before the failing row, were taken back as
    // well.
    EXPECT_TRUE(kustannuspaikat().isEmpty()) << viestit.join(u'|').toStdString();
}

TEST_F(DbTietojenSiirtoTest, TheDialogsReadOnlyBoxOpensTheDatabaseSoThatNothingIsWritten)
{
    const QString polku = yritys.kansio() + QStringLiteral("/muu.mdb");
    {
        // The block ends the life of this database object, so the file is no longer held by it
        // when the window opens the same path.
        auto muu = jet::Database::create(polku);
        ASSERT_TRUE(muu);
        ASSERT_TRUE(muu->execute(QStringLiteral("Create table Asiakkaat (Numero text(10), Nimi text(40))")));
        ASSERT_TRUE(muu->execute(QStringLiteral("Insert into Asiakkaat (Numero, Nimi) values ('P1', 'Eka')")));
    }
    ikkuna().Show();
    // The same file is opened twice in one window, so the second opening also has to replace the
    // first, writable one.
    for (const bool vainLuku : {false, true}) {
        ui::FileDialogResult valittu;
        valittu.fileName = polku;
        valittu.readOnly = vainLuku;
        ui.fileAnswers.push_back(valittu);
        ikkuna().AvaaUlkopuolinenTietokanta_Click();
        EXPECT_EQ(ui.fileRequests.last().flags & ui::FileDialogHideReadOnly, 0);  // the box is offered
        ASSERT_TRUE(ikkuna().Data(1)) << ui.lastText().toStdString();
        EXPECT_EQ(ikkuna().LähdeKanta()->isReadOnly(), vainLuku);
        // edit() tells whether a change could be started, so it must succeed exactly when the box
        // was left unticked.
        EXPECT_EQ(ikkuna().Data(1)->edit(), !vainLuku);
        if (vainLuku) {
            // Read straight after the refused edit(), before the next statement can put another
            // error in its place.
            EXPECT_EQ(jet::lastError().number, jet::DatabaseReadOnly);
            EXPECT_FALSE(ikkuna().LähdeKanta()->execute(QStringLiteral("Delete * from Asiakkaat")));
        } else {
            // Drops the edit just started, so that no change is pending when the next round opens
            // the file again.
            ikkuna().Data(1)->cancelUpdate();
        }
    }
}

// Another company's books of this program open to that company's program password only, and only
// to be read: a cancelled question opens nothing, a wrong password is asked again, and the right
// one opens the books read-only although the read-only box is not ticked.
TEST_F(DbTietojenSiirtoTest, AnotherCompanysBooksOpenToTheirPasswordOnlyAndReadOnly)
{
    KysymysruutuAsenna();
    test::Yritysaineisto toinen;
    // The second company is closed first, since its file is then given a password and its hash
    // taken from outside the program.
    toinen.sulje();
    test::OhjelmasalasanaAseta(toinen.polku(), QStringLiteral("TOINEN"));
    const QByteArray ennen = toinen.tiiviste();
    QStringList kysymykset;
    // Queues one answer to the password question and collects the question's text. An empty
    // optional stands for cancelling.
    const auto vastaa = [&](const std::optional<QString>& vastaus) {
        test::SalasanakysymysVastaa(ui, kysymykset, vastaus);
    };
    const auto avaa = [&] {
        ui::FileDialogResult valittu;
        // Only the file name is set and the read-only box is left alone, so the read-only opening
        // checked below must come from the program itself.
        valittu.fileName = toinen.polku();
        ui.fileAnswers.push_back(valittu);
        ikkuna().AvaaUlkopuolinenTietokanta_Click();
    };
    ikkuna().Show();
    vastaa(std::nullopt);
    avaa();
    EXPECT_FALSE(ikkuna().LähdeKanta());
    EXPECT_FALSE(ikkuna().Data(1));

    vastaa(QStringLiteral("väärä"));
    // The password was set as TOINEN and is answered in small letters, so letter case does not
    // matter.
    vastaa(QStringLiteral("toinen"));
    avaa();
    const QString kysymys = QStringLiteral("Anna yrityksen ") + QDir(toinen.kansio()).dirName() + QStringLiteral(" Testiyritys Oy salasana:");
    // Three questions in all: the cancelled one, the one answered wrongly and its repeat. They
    // name the same company in the same words.
    EXPECT_EQ(kysymykset, (QStringList{kysymys, kysymys, kysymys}));
    ASSERT_TRUE(ikkuna().Data(1)) << ui.lastText().toStdString();
    EXPECT_TRUE(ikkuna().LähdeKanta()->isReadOnly());
    EXPECT_FALSE(ikkuna().Data(1)->edit());
    // The window lets go of the file before its hash is compared with the one taken at the start.
    ikkuna().Unload();
    EXPECT_EQ(toinen.tiiviste(), ennen);
}

TEST_F(DbTietojenSiirtoTest, ParadoxTableIsReadUnderItsBaseNameAndTransferred)
{
    test::ParadoxTiedosto px;
    // The number column is not mapped later, and its second value is empty. Neither may disturb
    // the reading of the two text columns.
    px.sarakkeet = {{"Koodi", 'A', 4}, {"Nimi", 'A', 20}, {"Luku", 'I'}};
    px.rivit = {{QStringLiteral("K1"), QStringLiteral("Hämeenlinna"), 3}, {QStringLiteral("K2"), QStringLiteral("Öljy"), QVariant()}};
    ASSERT_TRUE(px.kirjoita(yritys.kansio() + QStringLiteral("/KPAIKAT.DB")));
    ikkuna().Show();
    ASSERT_TRUE(ikkuna().OpenFile(yritys.kansio() + QStringLiteral("/KPAIKAT.DB")));
    // A Paradox file is a single table, so there is nothing to choose from and the table list is
    // not shown.
    EXPECT_TRUE(EnsimmäinenValinta::kysymykset.isEmpty());
    EXPECT_EQ(ikkuna().LähdeTaulu(), QStringLiteral("KPAIKAT"));
    EXPECT_TRUE(ikkuna().TDBGrid(1).isVisible());
    ASSERT_TRUE(ikkuna().Data(1));
    EXPECT_EQ(ikkuna().Data(1)->recordCount(), 2);

    ikkuna().TauluValitse(QStringLiteral("Kustannuspaikka"));
    yhdistä(QStringLiteral("Koodi"), QStringLiteral("Kustannuspaikka"));
    yhdistä(QStringLiteral("Nimi"), QStringLiteral("Kustannuspaikan_nimi"));
    ikkuna().SiirräTiedot_Click();
    EXPECT_EQ(kustannuspaikat(), (QList<QVariantList>{{"K1", "Hämeenlinna"}, {"K2", "Öljy"}}));
}

// A 2 kB table of no records and no blocks whose header names a first block: the library would
// follow that chain for ever. The window answers within the bound of a table read and names the file.
TEST_F(DbTietojenSiirtoTest, AParadoxTableWhoseReadWouldNotEndIsRefusedInTimeByName)
{
    const QString polku = yritys.kansio() + QStringLiteral("/SILMUKKA.DB");
    test::ParadoxTiedosto px;
    px.sarakkeet = {{"Koodi", 'A', 4}};
    px.rivit = {{QStringLiteral("K1")}};
    ASSERT_TRUE(px.kirjoita(polku));
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
    // The record count at 0x06, the block count at 0x0C and the first block at 0x0E.
    QByteArray tavut = tiedosto.readAll().left(2048);
    // The numbers are stored low byte first, so the four bytes at 0x0C read as block count 0 and
    // first block 1. Each replacement is as long as what it replaces, which keeps the later
    // positions in place.
    tavut.replace(0x06, 4, QByteArray(4, '\0')).replace(0x0C, 4, QByteArray("\x00\x00\x01\x00", 4));
    // The file is emptied before writing, so that only the 2048 changed bytes are left and nothing
    // of the old data block follows them.
    ASSERT_TRUE(tiedosto.resize(0));
    tiedosto.write(tavut);
    tiedosto.close();

    ikkuna().Show();
    // The time allowed for a read depends on the file's size, so it is asked for with the size of
    // the cut file.
    const dynlib::ChildBound raja = dynlib::fileReadBound(tavut.size());
    // Read in a child of the test's own, so that a read without end fails the test instead of stopping it.
    const dynlib::ChildResult luku = dynlib::runInChild(
        [&] {
            // What the window shows in the child process is not seen in this one, so the outcome
            // is returned as text. Opening the file or showing no message gives (avattu), which
            // fails the comparison below.
            ui.shown.clear();
            const bool avattu = ikkuna().OpenFile(polku);
            return (avattu || ui.shown.isEmpty() ? QStringLiteral("(avattu)") : ui.shown.last().text).toStdString();
        },
        raja.time + std::chrono::seconds(5));
    // The child gets five seconds more than the read itself may take. Done therefore means that
    // the window gave up by its own limit and answered.
    ASSERT_EQ(luku.end, dynlib::ChildEnd::Done);
    EXPECT_TRUE(QString::fromStdString(luku.output)
                    .startsWith(QStringLiteral("Virhe tiedoston avauksessa: Paradox-taulua '%1' ei voi lukea.").arg(polku)))
        << luku.output;
}

// fruit.mdb, an Access database made by another program, copied into the company's folder under
// `nimi`, its bytes given by `muuta`.
QString accessKopio(const QString& kansio, const QString& nimi, const std::function<QByteArray(QByteArray)>& muuta = {})
{
    // The original is opened only for reading. Tests work on the copy, whose bytes can be changed
    // without spoiling the data for others.
    QFile lähde(qEnvironmentVariable("ZELVO_TEST_DATA") + QStringLiteral("/access/fruit.mdb"));
    EXPECT_TRUE(lähde.open(QIODevice::ReadOnly));
    const QByteArray tavut = lähde.readAll();
    QFile kopio(kansio + u'/' + nimi);
    EXPECT_TRUE(kopio.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kopio.write(muuta ? muuta(tavut) : tavut);
    // The copy is closed when the function returns, so its bytes are on disk before the caller
    // opens the path.
    return kopio.fileName();
}

// Hashes the file's content, so that comparing the values from before and after a test shows
// whether a byte was changed.
QByteArray tiiviste(const QString& polku)
{
    QFile f(polku);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST_F(DbTietojenSiirtoTest, AnAccessDatabaseOfAnotherProgramListsItsTablesAndItsRowsAreTransferred)
{
    const QString polku = accessKopio(yritys.kansio(), QStringLiteral("Hedelmät.mdb"));
    const QByteArray ennen = tiiviste(polku);
    ikkuna().Show();
    ASSERT_TRUE(ikkuna().OpenFile(polku)) << ui.lastText().toStdString();
    EXPECT_EQ(EnsimmäinenValinta::kysymykset, QStringList{QStringLiteral("Taululista")});
    // Each row of the list ends in a line end, the last one too. Fruit is the first row and
    // therefore the one chosen.
    EXPECT_EQ(EnsimmäinenValinta::listat, QStringList{QStringLiteral("Fruit\r\nFruit Salad\r\nVeggie Salad\r\nMuffin/Bread\r\nDried\r\n")});
    EXPECT_EQ(ikkuna().LähdeTaulu(), QStringLiteral("Fruit"));
    EXPECT_TRUE(ikkuna().TDBGrid(1).isVisible());
    ASSERT_TRUE(ikkuna().Data(1));
    EXPECT_EQ(ikkuna().Data(1)->recordCount(), 37);

    ikkuna().TauluValitse(QStringLiteral("Vertailusummat"));
    yhdistä(QStringLiteral("Fruit"), QStringLiteral("Laskentakaava"));
    yhdistä(QStringLiteral("Vit E"), QStringLiteral("Määrä"));
    ikkuna().SiirräTiedot_Click();
    // The two columns as mdb-export prints them: an empty value is left empty.
    const QStringList vientirivit{
        "\"Apple\",0", "\"Apricot\",0", "\"Avocado\",3", "\"Banana\",0", "\"Blackberry\",1", "\"Blueberry\",2",
        "\"Carrots\",0", "\"Cherry\",0", "\"Cranberry\",0", "\"Date\",1", "\"Fig\",", "\"Gooseberry\",0",
        "\"Grapefruit, Red\",0", "\"Grapes\",1", "\"Guava\",", "\"Kiwi\",2", "\"Kumquat\",", "\"Lemon\",1", "\"Lime\",",
        "\"Lychee\",", "\"Mandarin/Tangerine\",0", "\"Mango\",1", "\"Melon, cantaloupe\",0", "\"Melon, Red Water\",",
        "\"Olive\",2", "\"Orange\",0", "\"Papaya\",", "\"Passion Fruit\",0", "\"Peach\",0", "\"Pear\",0",
        "\"Pepper, Red Bell\",6", "\"Persimmon\",", "\"Pineapple\",0", "\"Plum\",1", "\"Pomegranate\",",
        "\"Strawberry\",0", "\"Tomato\",1"};
    QStringList siirretyt;
    // Sorting by Yksilöinti gives the rows in the order they were added. A null is written as
    // nothing after the comma and zero as 0, so an empty source value that turned into zero would
    // be noticed.
    for (const QVariantList& r : yritys.rivit(QStringLiteral("SELECT Laskentakaava, Määrä FROM Vertailusummat ORDER BY Yksilöinti")))
        siirretyt << u'"' + r[0].toString() + QStringLiteral("\",") + (r[1].isNull() ? QString() : QString::number(r[1].toDouble()));
    EXPECT_EQ(siirretyt, vientirivit);
    EXPECT_EQ(tiiviste(polku), ennen);
}

TEST_F(DbTietojenSiirtoTest, ADamagedOrTruncatedAccessDatabaseIsRefusedAndTheCompanyStaysAsItWas)
{
    // Taken once, before the first case, and compared after each one, so no refusal may leave a
    // trace in the company's file.
    const QByteArray ennen = yritys.tiiviste();
    const QString lukematon = QStringLiteral("Access-tietokantaa '%1' ei voi lukea: tiedosto on vioittunut tai se ei ole Access-tietokanta.");
    // 300000 bytes is 73 whole pages of 4096 and a part of the next, so the first file breaks off
    // inside a page. The second keeps its full size but only its first page of content. The third
    // fails later than these, when the rows of the chosen table are read.
    const struct {
        const char* nimi;
        std::function<QByteArray(QByteArray)> muuta;
        int32_t taulu;  // the row chosen from the table list
        QString syy;
    } tapaukset[] = {
        {"katkennut.mdb", [](QByteArray t) { return t.left(300000); }, 1, lukematon},
        {"nollattu.mdb", [](QByteArray t) { return t.left(4096) + QByteArray(t.size() - 4096, '\0'); }, 1, lukematon},
        // Cut at a page's end: the list reads, the second table's rows are gone.
        {"sivuittain.mdb", [](QByteArray t) { return t.left(40 * 4096); }, 2,
         QStringLiteral("Access-tietokannan '%1' taulua 'Fruit Salad' ei voi lukea. Siitä luettiin 0 riviä 18:sta.")},
    };
    ikkuna().Show();
    for (const auto& t : tapaukset) {
        const QString polku = accessKopio(yritys.kansio(), QString::fromLatin1(t.nimi), t.muuta);
        EnsimmäinenValinta::vastaus = t.taulu;
        ui.shown.clear();
        EXPECT_FALSE(ikkuna().OpenFile(polku)) << t.nimi;
        EXPECT_EQ(ikkuna().TietokantaAvattu(), 0);
        ASSERT_EQ(ui.shown.size(), 1) << t.nimi;
        // The message must name the copy by its full path, which is put in place of %1, and with a
        // single table lost it names that table too.
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("Virhe tiedoston avauksessa: ") + t.syy.arg(polku)) << t.nimi;
        EXPECT_EQ(yritys.tiiviste(), ennen) << t.nimi;
    }
}

TEST_F(DbTietojenSiirtoTest, DbaseTableWithAMemoSortsAndShowsTheMemo)
{
    test::DbfTiedosto dbf;
    dbf.foxpro = true;
    dbf.sarakkeet = {{"KOODI", 'C', 4}, {"NIMI", 'C', 20}, {"OHJE", 'M', 10}};
    // X2 stands before X1 so that sorting changes the order, and only X2 has a memo text. The byte
    // \xe4 is ä and must be shown as such.
    dbf.rivit = {{"X2", "Toinen", "Pitk\xe4 ohje\r\nrivill\xe4"}, {"X1", "Eka", ""}};
    dbf.kirjoita(yritys.kansio() + QStringLiteral("/KOODIT"));
    ikkuna().Show();
    ASSERT_TRUE(ikkuna().OpenFile(yritys.kansio() + QStringLiteral("/KOODIT.dbf")));
    // For a dBASE file the choice list is used to ask for the format instead of a table, and the
    // first row is taken again.
    EXPECT_EQ(EnsimmäinenValinta::kysymykset, QStringList{QStringLiteral("dBASE formaatti")});
    EXPECT_EQ(ikkuna().LähdeTaulu(), QStringLiteral("KOODIT"));
    ASSERT_TRUE(ikkuna().Data(1));
    EXPECT_EQ(ikkuna().Data(1)->recordCount(), 2);

    ikkuna().popupKohta(1, 1);
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Lajittele"));
    ikkuna().popupKohta(1, 2);
    // The memo command is offered on the memo column only. The commands of one menu are separated
    // by a slash.
    EXPECT_EQ(PopupKomentolista, QStringLiteral("Lajittele/Näytä memo-kentän arvo"));
    PopupKomento = QStringLiteral("Näytä memo-kentän arvo");
    // Moves to X2, the row with a memo, since the command shows the value of the current row.
    ikkuna().Data(1)->moveFirst();
    ikkuna().PopupToimintoSuorita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kenttä 'OHJE' :\r\nPitkä ohje\r\nrivillä"));

    ikkuna().popupKohta(1, 0);
    PopupKomento = QStringLiteral("Lajittele");
    ikkuna().PopupToimintoSuorita();
    // Sorting replaces the opened table with a query on it, ordered by the clicked column, here
    // column 0.
    EXPECT_EQ(ikkuna().Data(1)->name(), QStringLiteral("Select * From [KOODIT] order by [koodi]"));
    ikkuna().Data(1)->moveFirst();
    EXPECT_EQ(ikkuna().Data(1)->value(0).value_or(QVariant()).toString(), QStringLiteral("X1"));
}

TEST(Kenttäparit, QueryOfThePairs)
{
    const QStringList lähde{QStringLiteral("Nimi"), QStringLiteral("a]b"), QStringLiteral("Kpl")};
    const QStringList kohde{QStringLiteral("NIMI"), QStringLiteral("Määrä")};
    Kenttäparit parit;
    // No pairs give an empty text, which differs from the missing result given for pairs that
    // cannot be used.
    EXPECT_EQ(KenttäparitKysely(parit, QStringLiteral("T"), lähde, kohde), QString());
    EXPECT_EQ(parit.lisää(QStringLiteral("Nimi"), QStringLiteral("NIMI")), 1);
    EXPECT_EQ(parit.lisää(QStringLiteral("a]b"), QStringLiteral("Määrä")), 2);
    // The bracket rule holds for the table's name as well as for the columns: Tau]lu goes between
    // back quotes.
    EXPECT_EQ(KenttäparitKysely(parit, QStringLiteral("Tau]lu"), lähde, kohde),
              QStringLiteral("Select [Nimi], `a]b` as [Määrä] from `Tau]lu`"));
    // A name with both a bracket and a back quote can be written in neither way, so no query is
    // given.
    EXPECT_FALSE(KenttäparitKysely(parit, QStringLiteral("T]`"), lähde, kohde));
    // Names that are none of the columns, and a target twice, never reach the text.
    Kenttäparit väärät;
    väärät.lisää(QStringLiteral("Nimi] from x; --"), QStringLiteral("NIMI"));
    EXPECT_FALSE(KenttäparitKysely(väärät, QStringLiteral("T"), lähde, kohde));
    parit.lisää(QStringLiteral("Kpl"), QStringLiteral("Määrä"));
    // lisää() accepted the third pair although Määrä was already a target. The doubled target is
    // found only when the query is built.
    EXPECT_FALSE(KenttäparitKysely(parit, QStringLiteral("T"), lähde, kohde));
    // A freed pair is reused; with all 200 in use a drop changes nothing.
    parit.vapauta(1);
    EXPECT_EQ(parit.lisää(QStringLiteral("Kpl"), QStringLiteral("NIMI")), 1);
    // Adds the same pair until 0 comes back, the sign that no pair is free. The numbering starts
    // at 1, so the last pair has the number Pareja.
    while (parit.lisää(QStringLiteral("Nimi"), QStringLiteral("NIMI")) != 0) {
    }
    EXPECT_EQ(parit.pari(Kenttäparit::Pareja).lähde, QStringLiteral("Nimi"));
    EXPECT_EQ(parit.lisää(QStringLiteral("Nimi"), QStringLiteral("NIMI")), 0);
}

}  // namespace
}  // namespace zelvo
