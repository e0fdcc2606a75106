// The group-name maintenance window on the test company: opening each table from the menu,
// fetching and preparing new codes, the key filters, moving with unsaved changes, saving,
// deleting (also a delete the database refuses), the balance-ledger customer's extra fields and
// the hand-over of codes between linked fields.

#include "Parametrikanta.h"

#include "app/paavalikot_toiminnot.h"
#include "session/postinumerot.h"
#include "database/selaus.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/kytketytkentat.h"
#include "parameters/RyhmanimienYllapitoForm.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using test::Parametrikanta;

// The menu entries of the window, in the order of the maintenance menu.
enum Valikko { Tositelajit, Kustannuspaikat, Laskentakohteet, Projektit, Työkohteet, Työlajit, Saldoreskontra };

// Searches the loaded forms for one of this window type whose table matches, and gives null when
// the table has no window open. The type alone is not enough, as several tables can have their
// windows open at once.
RyhmänimienYlläpitoForm* Ikkuna(const QString& taulu)
{
    for (ui::Form* f : ui::forms().loaded())
        if (auto* r = dynamic_cast<RyhmänimienYlläpitoForm*>(f); r && r->taulu() == taulu)
            return r;
    return nullptr;
}

// Goes through the menu function, which returns no window here, and then finds the window by its
// table. The menu entry and the table name must therefore belong together.
RyhmänimienYlläpitoForm& Avaa(Valikko valikko, const QString& taulu)
{
    RyhmänimienYlläpitoValikko(valikko);
    RyhmänimienYlläpitoForm* f = Ikkuna(taulu);
    EXPECT_NE(f, nullptr) << taulu.toStdString();
    return *f;
}

// The index picks one member of a control array such as Ryhmäteksti; single controls such as
// Talleta are asked for without it.
ui::Control& C(RyhmänimienYlläpitoForm& f, const QString& nimi, int indeksi = ui::NoIndex)
{
    return *f.control(nimi, indeksi);
}

// A key typed into the key field and the field left.
void Hae(RyhmänimienYlläpitoForm& f, const QString& avain)
{
    // Setting the text does not stand for leaving the field, so the fetch is called separately.
    f.TietoKenttä(0).setText(avain);
    f.HaeTietue();
}

QString Huomautus(RyhmänimienYlläpitoForm& f)
{
    return C(f, QStringLiteral("Huomautusteksti")).Caption();
}

// Gives -1 when the query fails or returns no row, so a broken statement cannot pass for a count
// of 0.
int Lukumäärä(const QString& lause)
{
    auto rivi = Tietokanta->openRecordset(lause, jet::RecordsetType::Dynaset);
    return rivi && rivi->hasCurrentRecord() ? rivi->value(0).value_or(QVariant()).toInt() : -1;
}

// Another window's field linked under a table and its key field.
class Linkkiruutu : public ui::Form {
public:
    Linkkiruutu() : Form(QStringLiteral("Linkkiruutu")) {}

protected:
    // The text box is made here and not in the constructor, so the form has to be loaded before
    // the control is asked for.
    void build() override { addControl(ui::ControlKind::TextBox, QStringLiteral("Kenttä")); }
};

// The windows are left open from one case to the next, which lets the end of the test count them
// and check that a repeated menu choice reuses one.
TEST(RyhmanimienYllapito, EveryTableOpensWithItsFieldsLabelsAndTag)
{
    Parametrikanta kanta;
    struct Tapaus {
        Valikko valikko;
        const char* taulu;
        const char* nimitys;
        const char* kentät;
        const char* nimiotsikko;
    };
    // The field lists are separated by slashes and start with the key field. The position in the
    // list is also the index of the TietoKenttä control, so Pnro in the last row is field 4.
    const Tapaus tapaukset[] = {
        {Tositelajit, "Tositelaji", "Tositeryhmien ylläpito", "Tositelaji/Tositelajin_nimi", "Tositelajin nimi"},
        {Kustannuspaikat, "Kustannuspaikka", "Kustannuspaikkojen ylläpito", "Kustannuspaikka/Kustannuspaikan_nimi",
         "Kustannuspaikan nimi"},
        {Laskentakohteet, "Laskentakohde", "Laskentakohteiden ylläpito", "Laskentakohde/Laskentakohteen_nimi",
         "Laskentakohteen nimi"},
        {Projektit, "Projekti", "Projektien nimien ylläpito", "Projekti/Projektin_nimi", "Projektin nimi"},
        {Työkohteet, "Työkohde", "Työkohteiden nimien ylläpito", "Työkohde/Työkohteen_nimi", "Työkohteen nimi"},
        {Työlajit, "Työlaji", "Työlajien nimien ylläpito", "Työlaji/Työlajin_nimi", "Työlajin nimi"},
        {Saldoreskontra, "Saldoreskontra", "Saldoreskontra-asiakkaiden nimien ylläpito",
         "Asnro/Yritys/Yhteyshenkilö/Osoite/Pnro/Selitystekstiä", "Yrityksen nimi"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.taulu);
        RyhmänimienYlläpitoForm& f = Avaa(t.valikko, QString::fromUtf8(t.taulu));
        EXPECT_EQ(f.Tag, QString::fromUtf8(t.nimitys));
        EXPECT_EQ(f.kentät(), QString::fromUtf8(t.kentät));
        EXPECT_EQ(C(f, QStringLiteral("Ryhmäteksti"), 1).Caption(), QString::fromUtf8(t.nimiotsikko));
        // The key's label is the first part of the field list: "Tositelaji/Tositelajin_nimi" gives
        // "Tositelaji", and the balance-ledger list gives "Asnro".
        EXPECT_EQ(C(f, QStringLiteral("RyhmänroTeksti"), 0).Caption(), f.kentät().section(u'/', 0, 0));
        // Six tables use just fields 0 and 1. Fields 2 and 5 are the first and last of the extra
        // ones, so checking both ends shows whether the block is hidden or shown.
        EXPECT_EQ(f.TietoKenttä(2).Visible(), t.valikko == Saldoreskontra);
        EXPECT_EQ(f.TietoKenttä(5).Visible(), t.valikko == Saldoreskontra);
    }
    // Asking again for an open table brings its window back; one window per table.
    RyhmänimienYlläpitoForm* kustannuspaikat = Ikkuna(QStringLiteral("Kustannuspaikka"));
    RyhmänimienYlläpitoValikko(Kustannuspaikat);
    EXPECT_EQ(Ikkuna(QStringLiteral("Kustannuspaikka")), kustannuspaikat);
    // Seven tables were opened and one of them was asked for twice, so a count of 8 would mean
    // that the second request made a new window.
    int auki = 0;
    for (ui::Form* form : ui::forms().loaded())
        auki += dynamic_cast<RyhmänimienYlläpitoForm*>(form) ? 1 : 0;
    EXPECT_EQ(auki, 7);
    // The labels of the balance-ledger customer's extra fields.
    RyhmänimienYlläpitoForm& asiakkaat = *Ikkuna(QStringLiteral("Saldoreskontra"));
    EXPECT_EQ(C(asiakkaat, QStringLiteral("Ryhmäteksti"), 2).Caption(), QStringLiteral("Yhteyshenkilö"));
    EXPECT_EQ(C(asiakkaat, QStringLiteral("Ryhmäteksti"), 4).Caption(), QStringLiteral("Pnro"));
    EXPECT_EQ(asiakkaat.TietoKenttä(1).Text(), QStringLiteral("Asiakas Oy"));  // its first record
}

TEST(RyhmanimienYllapito, EmptyTableNewCodeSavedAndShownAsStored)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Kustannuspaikat_käytössä=True"));
    RyhmänimienYlläpitoForm& f = Avaa(Kustannuspaikat, QStringLiteral("Kustannuspaikka"));
    // With no record to show, the window opens on an empty key and says so in its remark text
    // instead of a message box.
    EXPECT_EQ(Huomautus(f), QStringLiteral("Avainkenttä ei saa olla tyhjä"));

    // The spaces around the key are trimmed before the search, so " K1 " is sought and shown as
    // "K1". The code is not in the table, so a new record is prepared with the default name "Uusi
    // " followed by the table name.
    Hae(f, QStringLiteral(" K1 "));
    EXPECT_TRUE(f.uusiTietue());
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("K1"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Uusi Kustannuspaikka"));
    // A prepared record does not count as a change: saving stays off until something is edited,
    // and there is nothing stored to delete yet.
    EXPECT_FALSE(C(f, QStringLiteral("Talleta")).Enabled());
    EXPECT_FALSE(C(f, QStringLiteral("Poista")).Enabled());

    f.TietoKenttä(1).setText(QStringLiteral("Myymälä"));
    EXPECT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    int päivitykset = 0;
    // The installed hook is copied and wrapped, so requests are counted and still reach the
    // program. It is put back right after the click, because the wrapper refers to local variables
    // of this test and must not outlive them.
    const auto sovellus = SovellusToimintoKoukku;
    SovellusToimintoKoukku = [&](QString& pyyntö) {
        päivitykset += pyyntö.contains(QStringLiteral("TableUpdate")) ? 1 : 0;
        return sovellus(pyyntö);
    };
    C(f, QStringLiteral("Talleta")).Click();
    SovellusToimintoKoukku = sovellus;
    // One save sends exactly one request that contains TableUpdate.
    EXPECT_EQ(päivitykset, 1);
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Kustannuspaikka where Kustannuspaikka='K1' "
                                       "and Kustannuspaikan_nimi='Myymälä' and Luontipvm is not null")),
              1);
    // The window now treats the record as stored, so deleting is allowed at once without a new
    // fetch, while saving waits for the next change.
    EXPECT_FALSE(f.uusiTietue());
    EXPECT_TRUE(C(f, QStringLiteral("Poista")).Enabled());
    EXPECT_FALSE(C(f, QStringLiteral("Talleta")).Enabled());

    // A changed name is stored into the same record.
    f.TietoKenttä(1).setText(QStringLiteral("Myymälä 2"));
    C(f, QStringLiteral("Talleta")).Click();
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Kustannuspaikka where Kustannuspaikan_nimi='Myymälä 2' "
                                       "and Muutospvm is not null")),
              1);
    // The total shows that the second save updated the row; an insert would have left two.
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Kustannuspaikka")), 1);
    // Neither the new code nor the two saves may raise a box.
    EXPECT_TRUE(kanta.viestit().isEmpty());
}

TEST(RyhmanimienYllapito, KeyFiltersAndBadKeys)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=True"));
    RyhmänimienYlläpitoForm& f = Avaa(Tositelajit, QStringLiteral("Tositelaji"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("M"));
    f.TietoKenttä(0).setText(QString());
    // Real key presses are sent, since the filter works on typing. The letters a to d arrive as
    // capitals, and the fifth key is refused with a single message, leaving "ABCD".
    QTest::keyClicks(f.TietoKenttä(0).widget(), QStringLiteral("abcde"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("ABCD"));  // capitals, four characters
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Kenttään yritettiin syöttää liikaa merkkejä (max 4 merkkiä)")});

    // A minus followed by a digit is refused as a key before any search, so the name of the record
    // fetched earlier is still on the screen.
    Hae(f, QStringLiteral("-1X"));
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Virheellinen avaintieto")});
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Muistiotositteet"));  // screen unchanged
    Hae(f, QStringLiteral("-"));  // no digit after the minus: a key like any other
    EXPECT_TRUE(f.uusiTietue());
    EXPECT_TRUE(kanta.viestit().isEmpty());
}

TEST(RyhmanimienYllapito, MovingWithChangesAsksAndStopsAtTheEnds)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=True"));
    // With the company's own M, the rows A and Z give the record a neighbour on both sides, so
    // each end of the table can be reached by moving.
    kanta.sql(QStringLiteral("Insert into Tositelaji (Tositelaji, Tositelajin_nimi) values ('A', 'Alku')"));
    kanta.sql(QStringLiteral("Insert into Tositelaji (Tositelaji, Tositelajin_nimi) values ('Z', 'Loppu')"));
    RyhmänimienYlläpitoForm& f = Avaa(Tositelajit, QStringLiteral("Tositelaji"));
    Hae(f, QStringLiteral("M"));

    f.TietoKenttä(1).setText(QStringLiteral("Muutettu"));
    // The answer has to be queued before the move, because the question is asked inside it. No
    // cancels the move and keeps both the key and the edited name.
    kanta.ui.answers.push_back(ui::MessageResult::No);
    f.SelButton_Click(SelaaSeuraava);
    EXPECT_EQ(kanta.viestit(),
              QStringList{QStringLiteral("Ruudussa olevaa tietoa (Tositelaji) on muutettu,\r\nhylätäänkö muutos (=ei tallenneta)?")});
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("M"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Muutettu"));

    // Yes drops the edit and carries out the move. The single message is the question itself, and
    // the count below shows that the edited name was not written.
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    f.SelButton_Click(SelaaSeuraava);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("Z"));
    EXPECT_EQ(kanta.viestit().size(), 1);
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Tositelaji where Tositelajin_nimi='Muutettu'")), 0);
    // Moving past the last record keeps Z on the screen and tells of the end in the remark text.
    // The same holds before the first record, A.
    f.SelButton_Click(SelaaSeuraava);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("Z"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Viimeinen Tositelaji"));
    f.SelButton_Click(SelaaEnsimmäinen);
    f.SelButton_Click(SelaaEdellinen);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("A"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Ensimmäinen Tositelaji"));
}

TEST(RyhmanimienYllapito, DeleteMovesBackAndARefusedDeleteStays)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=True"));
    kanta.sql(QStringLiteral("Insert into Tositelaji (Tositelaji, Tositelajin_nimi) values ('A', 'Alku')"));
    RyhmänimienYlläpitoForm& f = Avaa(Tositelajit, QStringLiteral("Tositelaji"));
    Hae(f, QStringLiteral("M"));

    // No leaves the row in place. The question names the record by its key and name.
    kanta.ui.answers.push_back(ui::MessageResult::No);
    f.Poista_Click();
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Tositelaji where Tositelaji='M'")), 1);
    EXPECT_EQ(kanta.viestit(), QStringList{QStringLiteral("Poistetaanko M Muistiotositteet?")});

    // The trigger makes the database itself refuse the delete, which the window cannot foresee.
    // RAISE(ABORT) fails the statement and undoes its changes, so the row stays.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "CREATE TRIGGER Lukitus BEFORE DELETE ON Tositelaji BEGIN SELECT RAISE(ABORT, 'lukittu'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    f.Poista_Click();
    const QStringList viestit = kanta.viestit();
    // Two boxes are expected, the question and then the error. The size is asserted first because
    // the next line reads the second text by its index.
    ASSERT_EQ(viestit.size(), 2);
    EXPECT_TRUE(viestit[1].contains(QStringLiteral("Virhenro"))) << viestit[1].toStdString();
    // After a refusal the window must stay on M and must not claim that the record was deleted.
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("M"));
    EXPECT_FALSE(Huomautus(f).contains(QStringLiteral("poistettu")));
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Tositelaji where Tositelaji='M'")), 1);
    // The trigger has to go before the next attempt, or that delete would be refused as well.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TRIGGER Lukitus", nullptr, nullptr, nullptr), SQLITE_OK);

    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    f.Poista_Click();
    // With M gone the window moves back to the previous record, A, while the remark still names
    // the deleted one.
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Tositelaji where Tositelaji='M'")), 0);
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("A"));
    EXPECT_EQ(Huomautus(f), QStringLiteral("M Muistiotositteet poistettu"));
}

TEST(RyhmanimienYllapito, DeletingACodeThatEntriesCarryWarnsAndTheEntriesKeepIt)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Kustannuspaikat_käytössä=True, Projektit_käytössä=True"));
    kanta.sql(QStringLiteral("Insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('K0', 'Toimisto')"));
    kanta.sql(QStringLiteral("Insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('K1', 'Myymälä')"));
    kanta.sql(QStringLiteral("Insert into Projekti (Projekti, Projektin_nimi) values ('P1', 'Remontti')"));
    // Three entries are made: two carry K1, one of them also P1, and the third carries K2. The
    // warning should therefore count 2 for K1 and 1 for P1; the K2 entry shows that other codes
    // are left out.
    for (const char* rivi : {"'6800', 40, 'K1', 'P1'", "'6800', 35.5, 'K1', ''", "'6800', 24.5, 'K2', ''"})
        kanta.sql(QStringLiteral("Insert into Vienti (Tilinro, Vienti_euro, Kustannuspaikka, Projekti) values (%1)")
                      .arg(QString::fromLatin1(rivi)));
    RyhmänimienYlläpitoForm& f = Avaa(Kustannuspaikat, QStringLiteral("Kustannuspaikka"));
    Hae(f, QStringLiteral("K1"));
    // Boxes from opening and fetching are dropped, so the comparison covers the delete alone.
    kanta.viestit();
    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    f.Poista_Click();
    EXPECT_EQ(kanta.viestit(),
              QStringList{QStringLiteral("Koodi K1 on 2 viennillä, jotka säilyttävät koodin.\r\nPoistetaanko K1 Myymälä?")});
    // The code goes from its own table, but the entries are not touched: both still carry K1
    // afterwards.
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Kustannuspaikka where Kustannuspaikka='K1'")), 0);
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Vienti where Kustannuspaikka='K1'")), 2);

    // The same warning is checked for another table and column, this time with No, which keeps the
    // project.
    RyhmänimienYlläpitoForm& projektit = Avaa(Projektit, QStringLiteral("Projekti"));
    Hae(projektit, QStringLiteral("P1"));
    kanta.ui.answers.push_back(ui::MessageResult::No);
    projektit.Poista_Click();
    EXPECT_EQ(kanta.viestit(),
              QStringList{QStringLiteral("Koodi P1 on 1 viennillä, jotka säilyttävät koodin.\r\nPoistetaanko P1 Remontti?")});
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Projekti where Projekti='P1'")), 1);
}

TEST(RyhmanimienYllapito, LinkedFieldsOpenTheWindowOnTheirCodeAndReceiveTheShownCode)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set ParPäivRuudutAutom=True"));
    kanta.sql(QStringLiteral("Insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('K1', 'Yksi')"));
    kanta.sql(QStringLiteral("Insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('K2', 'Kaksi')"));
    Linkkiruutu& toinen = ui::forms().create<Linkkiruutu>();
    toinen.Load();
    ui::Control& linkki = *toinen.control(QStringLiteral("Kenttä"));
    // The field is registered under the table and key field that the window maintains; this is how
    // the two find each other.
    KytketytKentätRekisteröi(&toinen, 0, QStringLiteral("Kustannuspaikka"), QStringLiteral("Kustannuspaikka"), &linkki);
    // The field holds K2 before the window opens. Without the link the window would open on the
    // first record, K1, so the name "Kaksi" proves that the code was taken from the field.
    linkki.setText(QStringLiteral("K2"));

    RyhmänimienYlläpitoForm& f = Avaa(Kustannuspaikat, QStringLiteral("Kustannuspaikka"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Kaksi"));
    // The link also works the other way: moving to K1 in the window writes K1 into the field of
    // the other form.
    f.SelButton_Click(SelaaEnsimmäinen);
    EXPECT_EQ(linkki.Text(), QStringLiteral("K1"));  // the shown code reaches the linked field

    // A code handed to the window's return field is fetched, unless the screen holds changes.
    C(f, QStringLiteral("AutoPalautuskenttä")).setText(QStringLiteral("K2"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Kaksi"));
    // The unsaved "Kesken" blocks the next hand-over: K1 is not fetched, and the key and the
    // edited name both stay.
    f.TietoKenttä(1).setText(QStringLiteral("Kesken"));
    C(f, QStringLiteral("AutoPalautuskenttä")).setText(QStringLiteral("K1"));
    EXPECT_EQ(f.TietoKenttä(0).Text(), QStringLiteral("K2"));
    EXPECT_EQ(f.TietoKenttä(1).Text(), QStringLiteral("Kesken"));
}

// A name typed and not saved is not dropped without a question: Sulje asks as the window's other
// ways of closing do, and No keeps the window with its text.
TEST(RyhmanimienYllapito, SuljeAsksBeforeDroppingAnUnsavedName)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('K1', 'Yksi')"));
    RyhmänimienYlläpitoForm& f = Avaa(Kustannuspaikat, QStringLiteral("Kustannuspaikka"));
    QWidget* nimi = f.TietoKenttä(1).widget();
    // The change is made with a key press in the focused field, so it reaches the window as typing
    // does and turns the save button on.
    nimi->setFocus();
    QTest::keyClick(nimi, Qt::Key_X);
    ASSERT_TRUE(C(f, QStringLiteral("Talleta")).Enabled());
    // The text is read back instead of being written out here, because where the X lands depends
    // on the cursor and selection in the field.
    const QString kirjoitettu = f.TietoKenttä(1).Text();
    kanta.viestit();
    kanta.ui.answers.push_back(ui::MessageResult::No);
    f.Sulje_Click();
    // This is the same question, opened by the window's caption, that the closing of all windows
    // asks.
    EXPECT_EQ(kanta.viestit(), QStringList{f.Caption() + QStringLiteral("- ruudussa olevaa tietoa on muutettu\r\n"
                                                                         "hylätäänkö muutos (=poistutaan tallentamatta)?")});
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.TietoKenttä(1).Text(), kirjoitettu);

    kanta.ui.answers.push_back(ui::MessageResult::Yes);
    f.Sulje_Click();
    EXPECT_FALSE(f.isLoaded());
    // Yes closes the window without saving, so the stored name is still the original one.
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Kustannuspaikka where Kustannuspaikan_nimi='Yksi'")), 1);
}

TEST(RyhmanimienYllapito, BalanceLedgerCustomerKeepsItsExtraFieldsAndCompletesThePostalCode)
{
    Parametrikanta kanta;
    // Postal codes left open by an earlier test are closed first, so that the lookup below uses
    // the file written here.
    PostinumerotSulje();
    QFile pnro(QStringLiteral("PnroPak.Dat"));
    ASSERT_TRUE(pnro.open(QIODevice::WriteOnly));
    // The file holds one record, which makes 33100 the known code and 99999 an unknown one.
    pnro.write(test::PnroTietue("33100", "TAMPERE"));
    pnro.close();
    RyhmänimienYlläpitoForm& f = Avaa(Saldoreskontra, QStringLiteral("Saldoreskontra"));
    Hae(f, QStringLiteral("900"));
    ASSERT_TRUE(f.uusiTietue());
    f.TietoKenttä(1).setText(QStringLiteral("Uusi asiakas Oy"));
    f.TietoKenttä(2).setText(QStringLiteral("Maija"));
    f.TietoKenttä(3).setText(QStringLiteral("Katu 1"));
    f.TietoKenttä(4).setText(QStringLiteral("99999"));
    f.TietoKenttä(5).setText(QStringLiteral("Muistio"));
    // Setting the text moves no focus, so leaving the field is signalled by hand; the postal code
    // is looked up at that point.
    static_cast<ui::Form&>(f).onLostFocus(f.TietoKenttä(4));
    EXPECT_EQ(Huomautus(f), QStringLiteral("Virheellinen postinumero"));
    EXPECT_EQ(f.TietoKenttä(4).Text(), QStringLiteral("99999"));  // an unknown code stays as typed
    f.TietoKenttä(4).setText(QStringLiteral("33100"));
    static_cast<ui::Form&>(f).onLostFocus(f.TietoKenttä(4));
    // A known code is completed with a space and its post office, with the padding of the file
    // record removed. The completed text is also what gets stored in Pnro.
    EXPECT_EQ(f.TietoKenttä(4).Text(), QStringLiteral("33100 TAMPERE"));
    C(f, QStringLiteral("Talleta")).Click();
    EXPECT_EQ(Lukumäärä(QStringLiteral("Select count(*) from Saldoreskontra where Asnro='900' and Yhteyshenkilö='Maija' "
                                       "and Osoite='Katu 1' and Pnro='33100 TAMPERE' and Selitystekstiä='Muistio'")),
              1);
    // Moving to the first record and fetching 900 again makes the memo text come from the stored
    // record and not from what was left on the screen.
    f.SelButton_Click(SelaaEnsimmäinen);
    Hae(f, QStringLiteral("900"));
    EXPECT_EQ(f.TietoKenttä(5).Text(), QStringLiteral("Muistio"));
    // Closed again so that later tests do not go on with this one-record file open.
    PostinumerotSulje();
}

}  // namespace
}  // namespace zelvo
