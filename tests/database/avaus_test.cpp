// The company database's life from creation through its upgrade, and the opening's error cases.

#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/rakenne.h"
#include "database/rakennetarkastus.h"
#include "database/rakennemuutostekstit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "database/tiivistys.h"
#include "platform/jet/Database.h"
#include "yritystietokanta_testikanta.h"
#include "Vierasobjektit.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace zelvo {
namespace {

using test::Yritystietokanta;
using ui::MessageResult;

// Every table with its fields (name, type, size) and indexes, in the engine's order.
QStringList Rakenne(jet::Database& tietokanta)
{
    // Plain text rows let two structures be compared with one ==, and a failed comparison prints
    // the rows. The order counts too: the same fields in another order are a different structure.
    QStringList rivit;
    for (const QString& taulu : tietokanta.tableNames()) {
        const jet::TableSchema* t = tietokanta.table(taulu);
        // The size is the effective one, and the marks at the end tell a field that allows empty
        // text (z) and a counter (a). A change in any of these therefore shows as a changed row.
        for (const jet::FieldDef& k : t->fields)
            rivit << taulu + u'.' + k.name + u' ' + QString::number(int(k.type)) + u' ' + QString::number(k.effectiveSize())
                    + (k.allowZeroLength ? QStringLiteral(" z") : QString()) + (k.autoIncrement() ? QStringLiteral(" a") : QString());
        // Index rows carry P for primary and U for unique, so an index that is rebuilt without its
        // uniqueness is noticed.
        for (const jet::IndexDef& i : t->indexes)
            rivit << taulu + QStringLiteral(" index ") + i.name + u' ' + i.fieldsText() + (i.primary ? QStringLiteral(" P") : QString())
                    + (i.isUnique() ? QStringLiteral(" U") : QString());
    }
    return rivit;
}

QString Versio()
{
    // The table slot's record position is shared with the rest of the program, so it is moved to
    // the first row before reading. The tables must be open: the slot is used without a null
    // check.
    TaulupaikanTietue(ParametritNro)->moveFirst();
    return KenttäLue(ParametritNro, QStringLiteral("Versionro")).toString();
}

// A database of the first structure, as an earlier edition left it, opened once: its parameter
// record is made at version 1.00.
void EnsimmäisenRakenteenKantaAvaa()
{
    {
        // The inner block ends this handle's life before TietokantaAvaa opens the same file.
        auto vanha = jet::Database::create(Tietokantatiedosto, jet::FinnishLocale);
        QString ominaisuudet;
        // A failed ASSERT leaves only this helper and the calling test goes on, so a test that
        // relies on the open has to check TietokantaAuki itself.
        ASSERT_TRUE(vanha && TietokantarakenneRakenna(*vanha, TietokantarakenneTeksti(), ominaisuudet));
    }
    TietokantaAvaa(0);
}

// Three ways must lead to one structure: a database created now, one of the first structure
// upgraded at its next start, and one built with all the steps applied at once. The first gives
// the list that the other two are compared with.
TEST(TietokannanElinkaari, LuotuKantaOnHetiUusintaRakennettaJaVanhaPaivitetaanSamaksi)
{
    Yritystietokanta kanta;
    // Answers the offer to create the missing file.
    kanta.ui.answers = {MessageResult::Yes};
    TietokantaAvaa(0);
    ASSERT_TRUE(QFileInfo::exists(Tietokantatiedosto));
    EXPECT_TRUE(kanta.ui.shown.first().text.contains(QStringLiteral("ei löydy, luodaanko tietokanta?")));
    // Stops here if the open failed, since Versio and Rakenne below use the open tables and the
    // database handle.
    ASSERT_EQ(TietokantaAuki, -1);
    // The version steps came with the new structure: no upgrade and no restart are needed.
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
    EXPECT_EQ(Versio(), QStringLiteral("1.16"));
    EXPECT_TRUE(TallennettuVersio.isEmpty());
    const QStringList luotu = Rakenne(*Tietokanta);
    TietokantaObjektiSulje();
    // A second start finds nothing to do.
    TietokantaAvaa(0);
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
    EXPECT_EQ(TietokantaAuki, -1);
    TietokantaObjektiSulje();

    // A database of the first structure is upgraded at its next start, to the same structure.
    Tietokantatiedosto = kanta.polku(QStringLiteral("Vanha.mdb"));
    EnsimmäisenRakenteenKantaAvaa();
    // The first open of an old file only makes its parameter record, at 1.00. The upgrade comes at
    // the open after that, which is why the database is closed and opened once more below.
    ASSERT_EQ(TietokantaAuki, -1);
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
    EXPECT_EQ(Versio(), QStringLiteral("1.00"));
    TietokantaObjektiSulje();
    TietokantaAvaa(0);
    // The end of the program is recorded here instead of carried out, so the test can go on and
    // look at the file. After an upgrade the end asks for a restart.
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    EXPECT_TRUE(kanta.päättymiset[0].uudelleenkäynnistys);
    EXPECT_TRUE(kanta.päättymiset[0].argumentit.contains(QStringLiteral("/Uudelleenkäynnistys")));
    EXPECT_TRUE(kanta.ui.lastText().contains(QStringLiteral("Ohjelman tietokanta päivitetty versioon 1.16")));
    // The upgrade finishes with a request to restart, so the test opens the upgraded database
    // itself, as the restarted program would.
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    EXPECT_EQ(Versio(), QStringLiteral("1.16"));
    EXPECT_EQ(Rakenne(*Tietokanta), luotu);
    // The upgraded file is still of the program's own structure, for the next open to take, and so
    // are an earlier year's copies made as the year-end makes them (a SELECT INTO keeps no counter).
    EXPECT_EQ(YrityskannanRakennepoikkeamat(Tietokanta->handle()), QStringList());
    // The copies are named after their table and the last day of the year, for example
    // Tilit_20251231. The structure check must accept them although their counter field has become
    // an ordinary number.
    for (const char* taulu : {"Tilit", "Tosite", "Vienti"})
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("select * into %1_20251231 from %1").arg(QLatin1String(taulu)),
                                        jet::FailOnError));
    EXPECT_EQ(YrityskannanRakennepoikkeamat(Tietokanta->handle()), QStringList());
    TietokantaObjektiSulje();

    // The same structure built in one go.
    Tietokantatiedosto = kanta.polku(QStringLiteral("Kerralla.mdb"));
    {
        auto uusi = jet::Database::create(Tietokantatiedosto);
        QString ominaisuudet;
        ASSERT_TRUE(TietokantarakenneRakenna(*uusi, TietokantarakenneTeksti(), ominaisuudet));
    }
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    QString uusiVersio;
    // The empty last argument stands where the failing-step test passes the new version. Here only
    // the structure matters, and the version number is checked from the value that
    // VersioaskeleidenKomennot hands back.
    ASSERT_TRUE(RakennemuutoksetSovella(1, VersioaskeleidenKomennot(QStringLiteral("1.00"), uusiVersio), QString(), QString()));
    EXPECT_EQ(uusiVersio, QStringLiteral("1.16"));
    EXPECT_EQ(Rakenne(*Tietokanta), luotu);
    // This file holds no yearly copies, so the number is that of the program's own tables.
    EXPECT_EQ(Tietokanta->tableNames().size(), 14);
}

TEST(TietokannanElinkaari, UudempiVersioTorjutaan)
{
    Yritystietokanta kanta;
    kanta.ui.answers = {MessageResult::Yes};
    TietokantaAvaa(0);
    jet::Recordset* p = TaulupaikanTietue(ParametritNro);
    p->moveFirst();
    p->edit();
    // One step above the newest version this program knows, 1.16, as a later program would have
    // left it.
    p->setValue(QStringLiteral("Versionro"), QStringLiteral("1.17"));
    p->update();
    // All fields of 1.16, so that no step asks for anything.
    QString v;
    RakennemuutoksetSovella(1, VersioaskeleidenKomennot(QStringLiteral("1.00"), v), QString(), QString());
    TietokantaObjektiSulje();
    kanta.ui.shown.clear();
    TietokantaAvaa(0);
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    // No restart is asked for: the same program would meet the same too new file again.
    EXPECT_FALSE(kanta.päättymiset[0].uudelleenkäynnistys);
    EXPECT_EQ(kanta.ui.lastText(),
              QStringLiteral("Ohjelma vaatii uudemman ohjelmaversion kirjanpidosta. Päivitä ohjelma ja käynnistä ohjelma uudestaan"));
}

TEST(TietokannanElinkaari, EpaonnistunutVaiheJattaaTietokannanEnnalleen)
{
    Yritystietokanta kanta;
    EnsimmäisenRakenteenKantaAvaa();
    const QStringList ennen = Rakenne(*Tietokanta);
    // Tells the version that the database had before the steps, as the helper's open has left it
    // at 1.00.
    TallennettuVersio = QStringLiteral("1.00");
    QString uusiVersio;
    // The faulty command asks for an index on a field that Vienti does not have. It stands last,
    // after all the proper version steps, so the failure comes when there are changes to undo.
    const QString komennot = VersioaskeleidenKomennot(QStringLiteral("1.00"), uusiVersio)
        + Kenttälisäyskomento(QStringLiteral("Huono,EiOleKenttää"), KomentoUusiIndeksi, VientiNro, 0);
    EXPECT_FALSE(RakennemuutoksetSovella(0, komennot, QString(), uusiVersio));
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    EXPECT_FALSE(kanta.päättymiset[0].uudelleenkäynnistys);
    // The structure and the version are read from a fresh open, so they show what the file holds
    // and not what was left in memory.
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    EXPECT_EQ(Versio(), QStringLiteral("1.00"));
    EXPECT_EQ(Rakenne(*Tietokanta), ennen);
}

TEST(TietokannanElinkaari, MuutostiedostoLisaaKentanJaSiirtyySivuun)
{
    Yritystietokanta kanta;
    kanta.ui.answers = {MessageResult::Yes};
    TietokantaAvaa(0);
    QString v;
    // The steps and the version number are put in place by hand, so that the next open has only
    // the change file left to act on.
    RakennemuutoksetSovella(1, VersioaskeleidenKomennot(QStringLiteral("1.00"), v), QString(), QString());
    jet::Recordset* p = TaulupaikanTietue(ParametritNro);
    p->moveFirst();
    p->edit();
    p->setValue(QStringLiteral("Versionro"), QStringLiteral("1.16"));
    p->update();
    TietokantaObjektiSulje();
    // The lines cover a new field with a remark after the apostrophe, a property for it, an
    // unknown type, a new field in another table, a wider existing field (marked with +), and a
    // parameter value for a known and an unknown table. The file is written as Latin-1, since the
    // keywords contain ä.
    kanta.tiedosto(QStringLiteral("TkMuuta.Dat"),
                   QStringLiteral("lisää=Tilit,Oma_koodi,text,10 ' oma kenttä\r\nominaisuus=Tilit,Oma_koodi,Muoto,@@\r\n"
                                  "lisää=Tilit,Huono,sana,5\r\n"
                                  "lisää=Parametrit,Oma_asetus,long\r\n"
                                  "lisää=Tilit,+Tilinro,text,8\r\n"
                                  "parametriarvo=Parametrit,ParametriMemo,Oma,Avain,Arvo 1\r\n"
                                  "parametriarvo=EiOle,ParametriMemo,Oma,Avain,Arvo 2\r\n")
                       .toLatin1());
    TietokantaAvaa(0);
    // The whole file is kept under the .BAK name, while a new TkMuuta.Dat is left with the refused
    // lines alone.
    EXPECT_TRUE(QFileInfo::exists(kanta.polku(QStringLiteral("TkMuuta.BAK"))));
    // The refused lines stay to be read again; the rest of the file is done.
    QFile jäljellä(kanta.polku(QStringLiteral("TkMuuta.Dat")));
    ASSERT_TRUE(jäljellä.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(jäljellä.readAll()),
              QStringLiteral("lisää=Tilit,Huono,sana,5\r\nparametriarvo=EiOle,ParametriMemo,Oma,Avain,Arvo 2\r\n"));
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    EXPECT_TRUE(kanta.ui.lastText().contains(QStringLiteral("Tietokantaan lisätty automaattisesti uusia kenttiä")));
    bool huonoIlmoitettu = false;
    // Every box is searched, because the complaint about the bad line is followed by others and
    // its place among them is not part of the rule.
    for (const auto& r : kanta.ui.shown)
        huonoIlmoitettu |= r.text.startsWith(QStringLiteral("Virheellinen määritys automaattisessa kentän lisäyksessä:"));
    EXPECT_TRUE(huonoIlmoitettu);
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    const jet::FieldDef* kenttä = Tietokanta->table(QStringLiteral("Tilit"))->field(QStringLiteral("Oma_koodi"));
    ASSERT_TRUE(kenttä);
    EXPECT_EQ(kenttä->effectiveSize(), 10);
    EXPECT_TRUE(Tietokanta->table(QStringLiteral("Parametrit"))->field(QStringLiteral("Oma_asetus")));
    // The widened account number keeps its index: the accounts are found by number.
    const jet::TableSchema* tilit = Tietokanta->table(QStringLiteral("Tilit"));
    EXPECT_EQ(tilit->field(QStringLiteral("Tilinro"))->effectiveSize(), 8);
    // Widening a field must bring its index along; indexIndex gives a position from 0 up when the
    // index is found.
    EXPECT_GE(tilit->indexIndex(QStringLiteral("Tilinro")), 0);
    jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
    ASSERT_TRUE(parametrit && parametrit->moveFirst());
    // The value goes into the memo as group, key and quoted value: Oma, Avain and Arvo 1 become
    // {Oma=[Avain="Arvo 1"]}.
    EXPECT_EQ(parametrit->value(QStringLiteral("ParametriMemo"))->toString(), QStringLiteral("{Oma=[Avain=\"Arvo 1\"]}"));
    EXPECT_EQ(Versio(), QStringLiteral("1.16"));
}

// A no to the offer must leave no file behind, not even an empty one, and the program ends with
// the database marked as closed.
TEST(TietokannanAvaus, PuuttuvaTiedostoJaKieltavaVastausLopettaa)
{
    Yritystietokanta kanta;
    kanta.ui.answers = {MessageResult::No};
    TietokantaAvaa(0);
    EXPECT_FALSE(QFileInfo::exists(Tietokantatiedosto));
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    EXPECT_EQ(TietokantaAuki, 0);
}

TEST(TietokannanAvaus, VainLukuTiedostoVapautetaanJaOhjelmaLoppuu)
{
    // File permissions do not bind the superuser, so the file would never appear read-only and the
    // case could not arise.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    Yritystietokanta kanta;
    kanta.ui.answers = {MessageResult::Yes};
    TietokantaAvaa(0);
    TietokantaObjektiSulje();
    QFile::setPermissions(Tietokantatiedosto, QFileDevice::ReadOwner);
    kanta.ui.shown.clear();
    // The first two answers close the two notices checked below; the no is there for a question
    // that may follow them.
    kanta.ui.answers = {MessageResult::Ok, MessageResult::Ok, MessageResult::No};
    TietokantaAvaa(0);
    // The program ends even though the protection has been removed. The file is writable for the
    // next start.
    ASSERT_EQ(kanta.päättymiset.size(), 1);
    ASSERT_GE(kanta.ui.shown.size(), 2);
    EXPECT_TRUE(kanta.ui.shown[0].text.startsWith(QStringLiteral("Tietokanta Zelvo.mdb on 'Vain luku' -muodossa")));
    EXPECT_TRUE(kanta.ui.shown[1].text.startsWith(QStringLiteral("Ohjelma poisti nyt 'Vain luku' (ReadOnly)-määrityksen")));
    EXPECT_TRUE(QFileInfo(Tietokantatiedosto).isWritable());
}

TEST(TietokannanAvaus, TiedostoJokaEiOleTietokantaVieErikoistoimintoihin)
{
    Yritystietokanta kanta;
    // The file exists, so the open does not offer to create one. It has to recognise from the
    // content that this is no database, and say so in a stop box before the program ends.
    kanta.tiedosto(QStringLiteral("Zelvo.mdb"), QByteArray("tämä ei ole tietokanta, vaan tekstiä"));
    TietokantaAvaa(0);
    ASSERT_FALSE(kanta.ui.shown.isEmpty());
    EXPECT_TRUE(kanta.ui.shown[0].text.startsWith(QStringLiteral("Virhe tietokannan avauksessa:\r\n")));
    EXPECT_TRUE(kanta.ui.shown[0].text.contains(QStringLiteral("ei ole tämän ohjelman tietokanta")));
    EXPECT_EQ(kanta.ui.shown[0].icon, ui::MessageIcon::Stop);
    EXPECT_FALSE(kanta.päättymiset.isEmpty());
}

// A company file from elsewhere with a trigger that deletes each new entry, and a view: the open
// drops both and says so, and the entries written afterwards stay.
TEST(TietokannanAvaus, VieraatTriggeritJaNakymatPoistetaanEnnenKuinMitaanKirjoitetaan)
{
    Yritystietokanta kanta;
    kanta.ui.answers = {MessageResult::Yes};
    TietokantaAvaa(0);
    // The program's own connection is closed first, so that the file can be changed from outside
    // and the next open reads the changed schema.
    TietokantaObjektiSulje();
    {
        sqlite3* yhteys = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Tietokantatiedosto).constData(), &yhteys), SQLITE_OK);
        // The trigger's name holds a quotation mark, doubled in the SQL: the real name is Poista
        // "viennit, as in the message below. A drop that put the name between quotes without
        // doubling the mark would fail on it.
        for (const char* sql : {"CREATE TRIGGER \"Poista \"\"viennit\" AFTER INSERT ON Vienti BEGIN DELETE FROM Vienti WHERE rowid = new.rowid; END",
                                "CREATE VIEW Kaikki AS SELECT * FROM Vienti"})
            EXPECT_EQ(sqlite3_exec(yhteys, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(yhteys);
        sqlite3_close(yhteys);
    }
    kanta.ui.shown.clear();
    TietokantaAvaa(0);
    ASSERT_TRUE(Tietokanta);
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
    ASSERT_FALSE(kanta.ui.shown.isEmpty());
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Tietokannasta poistettiin ohjelmaan kuulumattomat triggerit ja näkymät: "
                                                     "trigger Poista \"viennit, view Kaikki"));
    // Two entries are written after the open. With the trigger still in place each would be
    // deleted as soon as it was inserted, and the count below would be 0 instead of 2.
    ASSERT_TRUE(Tietokanta->beginTrans());
    for (const char* tili : {"1910", "3000"})
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Vienti (Tositelaji, Tositenumero, Tilinro) VALUES ('M', 1, '%1')")
                                            .arg(QLatin1String(tili))));
    ASSERT_TRUE(Tietokanta->commitTrans());
    auto viennit = Tietokanta->openRecordset(QStringLiteral("SELECT count(*) AS n FROM Vienti"));
    ASSERT_TRUE(viennit);
    EXPECT_EQ(viennit->value(0).value_or(QVariant()).toInt(), 2);
}

// A company file from elsewhere that the drop cannot make the program's own: a trigger whose type
// is written in capitals (SQLite runs it, and drops only a schema row written as SQLite writes
// it), rules in the entry table that replace, drop or refuse entries. The open names what differs
// in a stop box and the program ends.
TEST(TietokannanAvaus, TiedostoJonkaRakenneEiOleOhjelmanOmaTorjutaanNimeten)
{
    // Makes a change function out of a table rule. It captures the bare pointer, which is enough
    // as the rules are string literals and live as long as the program.
    const auto sääntö = [](const char* s) {
        return [s](const QString& polku) { test::TauluunSääntöLisää(polku, QStringLiteral("Vienti"), QString::fromUtf8(s)); };
    };
    // Each case has a name for the failure message, a change made to the closed file, and the text
    // that the stop box must contain.
    const struct {
        const char* mikä;
        std::function<void(const QString&)> muuta;
        const char* nimetty;
    } tapaukset[] = {
        {"a trigger written in capitals",
         [](const QString& polku) {
             sqlite3* yhteys = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(polku).constData(), &yhteys), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(yhteys, "CREATE TRIGGER Poista AFTER INSERT ON Vienti BEGIN DELETE FROM Vienti WHERE rowid = new.rowid; END",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(yhteys);
             // Done after the trigger has been created in the ordinary way, as the capitals can
             // only come from rewriting the schema row itself.
             test::VieraidenTyypitKirjoita(polku, QStringLiteral("TRIGGER"), QStringLiteral("view"));
         },
         "joita ei voitu poistaa: trigger Poista"},
        {"a rule that replaces entries", sääntö("UNIQUE(Tilinro) ON CONFLICT REPLACE"),
         "taulu Vienti: ylimääräinen määritys UNIQUE(Tilinro) ON CONFLICT REPLACE"},
        {"a rule that drops entries", sääntö("UNIQUE(Tositenumero) ON CONFLICT IGNORE"),
         "taulu Vienti: ylimääräinen määritys UNIQUE(Tositenumero) ON CONFLICT IGNORE"},
        {"a check", sääntö("CHECK (Vienti_euro <> 0)"), "taulu Vienti: ylimääräinen määritys CHECK (Vienti_euro <> 0)"},
        // Made through the engine: what the company schema does not make.
        {"a unique index on the entries' account",
         [](const QString& polku) {
             auto kanta = jet::Database::open(polku);
             // A unique index on the account would allow a single entry for each account, so
             // ordinary bookkeeping would be refused.
             ASSERT_TRUE(kanta && kanta->appendIndex(QStringLiteral("Vienti"), {QStringLiteral("Tili"), {{QStringLiteral("Tilinro")}}, false, true}));
         },
         "taulu Vienti: yksilöivä indeksi Tili (+Tilinro)"},
        {"an amount kept as text",
         [](const QString& polku) {
             // The field is removed and added again under the same name, so only its type tells
             // the difference. Amounts kept as text would no longer be sorted and compared as
             // numbers.
             auto kanta = jet::Database::open(polku);
             ASSERT_TRUE(kanta && kanta->deleteField(QStringLiteral("Vienti"), QStringLiteral("Vienti_euro"))
                         && kanta->appendField(QStringLiteral("Vienti"), {QStringLiteral("Vienti_euro"), jet::DataType::Text, 20}));
         },
         "taulu Vienti: kentän Vienti_euro tyyppi TEXT(20) COLLATE FI (ohjelman oma CURRENCY)"},
        // The table and its description agree, but the entries' voucher link is the counter: the
        // entries of one voucher cannot share it.
        {"the counter moved to another field",
         [](const QString& polku) {
             sqlite3* yhteys = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(polku).constData(), &yhteys), SQLITE_OK);
             // The counter is moved in both places that describe it. The two replacements in the
             // stored CREATE TABLE text give the counter to Tositteen_yksilöinti and take it from
             // Yksilöinti; then bit 16 of Attributes in MSysFields is set for the first and
             // cleared for the second. With both places in agreement, only a comparison with the
             // program's own structure reveals the change.
             EXPECT_EQ(sqlite3_exec(yhteys,
                                    "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql=replace(replace(sql, "
                                    "'\"Tositteen_yksilöinti\" INTEGER', '\"Tositteen_yksilöinti\" INTEGER PRIMARY KEY AUTOINCREMENT'), "
                                    "'\"Yksilöinti\" INTEGER PRIMARY KEY AUTOINCREMENT', '\"Yksilöinti\" INTEGER') WHERE name='Vienti'; "
                                    "PRAGMA writable_schema=OFF; UPDATE MSysFields SET Attributes=CASE Name WHEN 'Yksilöinti' "
                                    "THEN Attributes & ~16 ELSE Attributes | 16 END "
                                    "WHERE TableName='Vienti' AND Name IN ('Tositteen_yksilöinti', 'Yksilöinti');",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(yhteys);
         },
         "taulu Vienti: kentän Tositteen_yksilöinti tyyppi INTEGER PRIMARY KEY AUTOINCREMENT (ohjelman oma INTEGER)"},
    };
    for (const auto& t : tapaukset) {
        // A new test folder and database for each case, so that a change made to one file cannot
        // reach the next.
        Yritystietokanta kanta;
        kanta.ui.answers = {MessageResult::Yes};
        TietokantaAvaa(0);
        TietokantaObjektiSulje();
        t.muuta(Tietokantatiedosto);
        // Clears the boxes from creating the database, so that the search below sees only those of
        // the second open.
        kanta.ui.shown.clear();
        TietokantaAvaa(0);
        EXPECT_FALSE(kanta.päättymiset.isEmpty()) << t.mikä;
        // The icon and the text must be found in the same box. Other boxes may come before or
        // after it, so the last one alone would not do.
        EXPECT_TRUE(std::any_of(kanta.ui.shown.begin(), kanta.ui.shown.end(), [&t](const ui::MessageRequest& m) {
            return m.icon == ui::MessageIcon::Stop && m.text.contains(QString::fromUtf8(t.nimetty));
        })) << t.mikä << ": " << kanta.ui.lastText().toStdString();
    }
}

TEST(TietokannanHuolto, EheytysJattaaToimivanTietokannanJaBakin)
{
    Yritystietokanta kanta;
    kanta.ui.answers = {MessageResult::Yes};
    TietokantaAvaa(0);
    // The repair is started with the database open. It must leave the earlier file as Zelvo.Bak
    // and the repaired database open in Tietokanta.
    TietokantaKorjaa(2);
    EXPECT_TRUE(QFileInfo::exists(kanta.polku(QStringLiteral("Zelvo.Bak"))));
    ASSERT_TRUE(Tietokanta);
    // The sort order belongs to the database file, so a repair that copies the content into a new
    // file has to carry it over, or Finnish names would sort differently.
    EXPECT_EQ(Tietokanta->collatingOrder(), jet::SortFinnish);
    // The version is read through a table slot, so the tables are opened before Versio is called.
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    EXPECT_EQ(Versio(), QStringLiteral("1.16"));
    EXPECT_TRUE(kanta.päättymiset.isEmpty());
}

}  // namespace
}  // namespace zelvo
