/*
 * Runs the program's start from Main to the main window, or to the point where it ends, for
 * different folders: one company, several, none, an old version, a broken database and a second
 * copy. Each test lays out the files, queues the answers to the lists, passwords and message boxes
 * in the order they will be asked, and then calls Main. Endings and restarts are merely recorded,
 * so a test of a restart plays it by hand: it drops the forms, releases the lock, passes the
 * recorded arguments on as the command line and calls Main again.
 */
#include "aloitus_kehys.h"

#include "app/MuvikForm.h"
#include "app/aloitus.h"
#include "session/salasana.h"
#include "session/uudelleenkaynnistys.h"
#include "session/yritysvalinta.h"
#include "session/yksikaytto.h"
#include "core/huomautus.h"
#include "core/loki.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/paivitys.h"
#include "database/tietokanta.h"
#include "forms/runkoyhteydet.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <thread>

namespace zelvo::test {

namespace {

class Aloitus : public Ohjelmakansio {
protected:
    // Null when the main window is not loaded, which is how the refused second copy is recognised.
    ui::Form* pääikkuna() const { return ui::forms().loadedForm(PääikkunaNimi); }
    // Also requires that no ending is recorded: the test process runs on after one, so the window
    // could still be showing.
    bool pääikkunaNäkyy() const
    {
        ui::Form* ikkuna = pääikkuna();
        return ikkuna && ikkuna->Visible() && ikkuna->Enabled() && !päättyi();
    }
    QStringList näytetytTekstit() const
    {
        QStringList tekstit;
        for (const auto& laatikko : ui.shown)
            tekstit << laatikko.text;
        return tekstit;
    }
    // Reads through a connection of its own, so the value is the one stored in the file and not
    // one held by the running program. A null field gives an empty string.
    QString kentänArvo(const QString& tiedosto, const QString& kenttä) const
    {
        auto kanta = jet::Database::open(polku(tiedosto));
        auto rivi = kanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        return rivi->value(kenttä).value_or(QVariant()).toString();
    }
    // The program started again with a wrong password typed first and then the right one: the main
    // window shows after one refusal.
    void aloitaUudelleenSalasanoin(const QString& väärä, const QString& oikea)
    {
        // The previous session's lock is still held by this process, and the new start would take
        // it for another copy. The command line is left alone, so a restart's arguments stay in
        // force.
        OhjelmaLukkoVapauta();
        päättymiset.clear();
        ui.shown.clear();
        // Answers are used in the order queued: the wrong password meets the first box and the
        // right one the second.
        vastaa(väärä);
        vastaa(oikea);
        Main();
        EXPECT_TRUE(pääikkunaNäkyy());
        // Exactly one refusal shows both that the wrong password was turned down and that the
        // right one was accepted at its first try.
        EXPECT_EQ(näytetytTekstit().count(QStringLiteral("Virheellinen salasana (ESC=peruutus)")), 1);
        ui::forms().reset();
        TietokantaObjektiSulje();
    }
};

TEST_F(Aloitus, SingleCompanyNeverShowsTheListAndWarnsAboutCompanyFolders)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Yksi Oy"));
    // A company folder next to a database in the start folder: the start must warn about it, yet
    // open the one database without asking.
    QDir().mkdir(polku(QStringLiteral("Kp001")));
    ui.defaultPrinter = QStringLiteral("Toimiston tulostin");
    // Emptied because the global could still hold a printer from an earlier test; the start then
    // has to fetch the desktop's default.
    KirjoitinNimi.clear();
    Main();
    ASSERT_TRUE(pääikkunaNäkyy());
    EXPECT_EQ(KirjoitinNimi, QStringLiteral("Toimiston tulostin"));
    EXPECT_EQ(pääikkuna()->Caption(), QStringLiteral("Zelvo-kirjanpito (versio 14d)."));
    EXPECT_TRUE(valintakysymykset.isEmpty());
    EXPECT_TRUE(näytetytTekstit().value(0).startsWith(QStringLiteral("Ohjelman käynnistyshakemistossa on tietokanta")));
    EXPECT_EQ(Datahakemisto, polku(QString()) + u'/');
    EXPECT_TRUE(Yrityshakemisto.isEmpty());
    // Peeks at the opening screen as it is: it must be unloaded by now, while its caption can
    // still be read.
    ui::Form* alkuruutu = ui::forms().peek(QStringLiteral("KäynnistysForm"));
    ASSERT_TRUE(alkuruutu);
    EXPECT_FALSE(alkuruutu->isLoaded());
    EXPECT_EQ(alkuruutu->Caption(), QStringLiteral("Zelvo-kirjanpito, versio 14d"));
    EXPECT_TRUE(OhjelmaLukittu());
}

TEST_F(Aloitus, MultiCompanyChoiceWrongThenRightPasswordAndTheOlderFormMigrated)
{
    // The password is stored as SALA in the older form and typed below as "sala", so the case of
    // the letters must not matter.
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"),
              {{QStringLiteral("Salasana"), SalasanaVanhaMuoto(QStringLiteral("SALA"))}});
    yritysLuo(QStringLiteral("Kp002/Zelvo.mdb"), QStringLiteral("Beta Oy"));
    valinnat = {1};
    vastaa(QStringLiteral("väärä"));
    vastaa(QStringLiteral("sala"));
    Main();
    ASSERT_TRUE(pääikkunaNäkyy());
    EXPECT_EQ(Yrityshakemisto, QStringLiteral("\\Kp001"));
    EXPECT_EQ(Datahakemisto, polku(QStringLiteral("Kp001")) + u'/');
    // The count is the index of the last company from 0: two companies give 1, as three give 2 in
    // the restart test.
    EXPECT_EQ(YrityksiäLkm, 1);
    EXPECT_TRUE(näytetytTekstit().contains(QStringLiteral("Virheellinen salasana (ESC=peruutus)")));
    EXPECT_EQ(pääikkuna()->control(QStringLiteral("KäsiteltäväYritysTeksti"))->Caption(),
              QStringLiteral("Käsiteltävä yritys: Alfa Oy"));
    ui::forms().reset();
    TietokantaObjektiSulje();
    // After the accepted password the field holds just the marker that the hash is in the
    // parameter memo; the older form is gone from it.
    EXPECT_EQ(kentänArvo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Salasana")), SalasanaMuistiossa);
}

// A PBKDF2 hash of an earlier version (salt 00 01 … 0f, 1000 rounds, the password "SALASANA1") is
// accepted as it is at the next start and stored as Argon2id, which the start after that verifies.
TEST_F(Aloitus, APbkdf2HashIsAcceptedOnceAndReplacedByArgon2id)
{
    const QString pbkdf2 = QStringLiteral("pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$"
                                          "KWSbLZM0iAU9D9OjJJDbAIWmN+jtS8sU7Q9GMcLjGrw=");
    QString muistio;
    QString arvo = pbkdf2;
    // Writes the hash into the memo text under its section and key. The same function with {Arvo}
    // reads it back further down.
    ParametriKäsittele(SalasanaOsio, SalasanaAvain, arvo, muistio, QStringLiteral("{Aseta}"));
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"),
              {{QStringLiteral("Salasana"), SalasanaMuistiossaPbkdf2}, {QStringLiteral("ParametriMemo"), muistio}});
    // Typed in small letters against a hash made of capitals, so the input has to be folded to
    // capitals before it is hashed.
    vastaa(QStringLiteral("salasana1"));
    Main();
    ASSERT_TRUE(pääikkunaNäkyy());
    ui::forms().reset();
    TietokantaObjektiSulje();
    EXPECT_EQ(kentänArvo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Salasana")), SalasanaMuistiossa);
    QString tallennettu;
    QString uusiMuistio = kentänArvo(QStringLiteral("Zelvo.mdb"), QStringLiteral("ParametriMemo"));
    ParametriKäsittele(SalasanaOsio, SalasanaAvain, tallennettu, uusiMuistio, QStringLiteral("{Arvo}"));
    EXPECT_TRUE(tallennettu.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << tallennettu.toStdString();
    // The new hash must replace the old one in the memo, not be added beside it.
    EXPECT_FALSE(uusiMuistio.contains(QStringLiteral("pbkdf2")));

    // A second start with no older hash left to fall back on, so the right password must pass
    // against the new one.
    aloitaUudelleenSalasanoin(QStringLiteral("salasana2"), QStringLiteral("SALASANA1"));
}

// A company folder without a database is told by its path on this system; declining to create
// the database there brings the company list back, and another company opens.
TEST_F(Aloitus, DecliningADatabaseForAnEmptyCompanyFolderReturnsToTheCompanyList)
{
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"));
    QDir().mkdir(polku(QStringLiteral("Kp002")));
    // The empty company is picked first; the 1 is used when the list comes back.
    valinnat = {2, 1};
    // One answer for each box in turn: the notice of the missing database, the offer to create it,
    // and the notice again as the list is built a second time.
    ui.answers = {ui::MessageResult::Ok, ui::MessageResult::No, ui::MessageResult::Ok};
    Main();
    ASSERT_TRUE(pääikkunaNäkyy()) << näytetytTekstit().join(u'|').toStdString();
    EXPECT_EQ(valintakysymykset.size(), 2);
    const QString puuttuu = QStringLiteral("Tietokantaa ") + polku(QStringLiteral("Kp002/Zelvo.mdb")) + QStringLiteral(" ei ole");
    EXPECT_EQ(näytetytTekstit().value(0), puuttuu);
    EXPECT_TRUE(näytetytTekstit().value(1).endsWith(QStringLiteral("ei löydy, luodaanko tietokanta?")));
    EXPECT_EQ(näytetytTekstit().value(2), puuttuu);
    EXPECT_EQ(Yrityshakemisto, QStringLiteral("\\Kp001"));
    EXPECT_EQ(pääikkuna()->control(QStringLiteral("KäsiteltäväYritysTeksti"))->Caption(),
              QStringLiteral("Käsiteltävä yritys: Alfa Oy"));
    // Declining must leave nothing behind, or the next start would find a database there.
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Kp002/Zelvo.mdb"))));
    ui::forms().reset();
    TietokantaObjektiSulje();
}

TEST_F(Aloitus, AnUpgradedDatabaseKeepsItsPassword)
{
    const QString tiiviste = SalasanaTiivistä(QStringLiteral("SALA"));
    QString muistio;
    QString arvo = tiiviste;
    ParametriKäsittele(SalasanaOsio, SalasanaAvain, arvo, muistio, QStringLiteral("{Aseta}"));
    // The structure is already the newest and just the version number is old, which is enough for
    // the start to run the upgrade.
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"),
              {{QStringLiteral("Versionro"), QStringLiteral("1.15")},
               {QStringLiteral("Salasana"), SalasanaMuistiossa},
               {QStringLiteral("ParametriMemo"), muistio}});
    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes, ui::MessageResult::Yes};
    Main();
    ASSERT_FALSE(päättymiset.isEmpty()) << "the upgrade restarts the program";
    ASSERT_TRUE(päättymiset.last().uudelleenkäynnistys);
    EXPECT_FALSE(pääikkunaNäkyy());
    EXPECT_EQ(kentänArvo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Versionro")), UusinVersio);
    EXPECT_EQ(kentänArvo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Salasana")), SalasanaMuistiossa);

    // Carries out the recorded restart: its arguments become the command line of the next Main.
    Komentorivi = päättymiset.last().argumentit.join(u' ');
    ui::forms().reset();
    aloitaUudelleenSalasanoin(QStringLiteral("väärä"), QStringLiteral("sala"));
}

// A restart that keeps the company (as the reset of the window places does) starts in it without the
// list, and the new session's company list, which the windows working on several companies take
// their set from, still holds every company.
TEST_F(Aloitus, ARestartInTheFirstCompanyKeepsEveryCompanyInTheList)
{
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"));
    yritysLuo(QStringLiteral("Kp002/Zelvo.mdb"), QStringLiteral("Beta Oy"));
    yritysLuo(QStringLiteral("Kp003/Zelvo.mdb"), QStringLiteral("Gamma Oy"));
    valinnat = {1};
    Main();
    ASSERT_TRUE(pääikkunaNäkyy());
    OhjelmaUudelleenkäynnistäRuudutSulkien(QStringLiteral("/EiKysymystä "));
    ASSERT_FALSE(päättymiset.isEmpty());
    ASSERT_TRUE(päättymiset.last().uudelleenkäynnistys);

    Komentorivi = päättymiset.last().argumentit.join(u' ');
    ui::forms().reset();
    OhjelmaLukkoVapauta();
    päättymiset.clear();
    valintakysymykset.clear();
    // Emptied so that the text checked below must have been built by the new session and not left
    // over from the first.
    YrityksetLista.clear();
    Main();
    ASSERT_TRUE(pääikkunaNäkyy());
    EXPECT_TRUE(valintakysymykset.isEmpty());
    EXPECT_EQ(Yrityshakemisto, QStringLiteral("\\Kp001"));
    // One line for each company, holding the folder, a space and the name, and ending in CR LF,
    // the last line too.
    EXPECT_EQ(YrityksetLista, QStringLiteral("Kp001 Alfa Oy\r\nKp002 Beta Oy\r\nKp003 Gamma Oy\r\n"));
    EXPECT_EQ(YrityksiäLkm, 2);
    ui::forms().reset();
    TietokantaObjektiSulje();
}

TEST_F(Aloitus, CancelledPasswordOrCompanyListEndsTheProgram)
{
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"),
              {{QStringLiteral("Salasana"), SalasanaVanhaMuoto(QStringLiteral("SALA"))}});
    valinnat = {1};
    // No text means that the password box is closed without Ok, which counts as giving up.
    vastaa(std::nullopt);
    Main();
    EXPECT_TRUE(päättyi());
    // The main form object exists although the start was broken off, so its own started flag is
    // what tells the difference.
    EXPECT_FALSE(static_cast<MuvikForm*>(Pääikkuna)->Aloitettu());

    ui::forms().reset();
    OhjelmaLukkoVapauta();
    // Forgotten here so that the check below sees the second start's ending and not this one.
    päättymiset.clear();
    Main();  // the list cancelled
    EXPECT_TRUE(päättyi());
    // The questions were not cleared in between: one list from each start. A single company in a
    // company folder is therefore still asked about.
    EXPECT_EQ(valintakysymykset.size(), 2);
}

TEST_F(Aloitus, NoDatabaseIsCreatedInTheStartFolderAndTheNewOneOpensWithEveryField)
{
    ui.answers = {ui::MessageResult::Yes};
    Main();
    EXPECT_TRUE(näytetytTekstit().value(0).contains(QStringLiteral("ei löydy, luodaanko tietokanta?")));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    // The data folder stays empty in the session that creates the database, unlike a start that
    // finds one already in the start folder.
    EXPECT_TRUE(Datahakemisto.isEmpty());
    // The first session has the whole structure: no field waits for an upgrade at the next start.
    EXPECT_TRUE(päättymiset.isEmpty());
    EXPECT_TRUE(pääikkunaNäkyy());
    EXPECT_TRUE(OnkoKenttää(QStringLiteral("Parametrit"), QStringLiteral("Tilikartan_tyyppi")));
    EXPECT_TRUE(OnkoKenttää(QStringLiteral("Parametrit"), QStringLiteral("Tulostusrajaukset")));
}

TEST_F(Aloitus, SecondCopyIsRefusedAlsoWithTheRestartSwitchInSmallLetters)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    QLockFile toinen(polku(YksikäyttöLukkotiedosto));
    // With 0 the lock never goes stale by age, so the start cannot take it over for being old.
    toinen.setStaleLockTime(0);
    ASSERT_TRUE(toinen.tryLock(0));
    // The switch makes the start wait for an old copy. This one never lets go, so the wait runs
    // out and the refusal must follow all the same.
    Komentorivi = QStringLiteral("/uudelleenkäynnistys");
    Main();
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Kirjanpito-ohjelma on jo käynnissä, ei voi käynnistää toista ohjelmaa"));
    EXPECT_EQ(ui.shown[0].caption, QStringLiteral("Kirjanpito-ohjelma"));
    // Refused through the immediate ending with an exit code, before the main window is loaded.
    EXPECT_EQ(lopetukset.size(), 1);
    EXPECT_FALSE(pääikkuna());
}

TEST_F(Aloitus, RestartWaitsForTheOldCopyAndTracesInOrder)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    auto vanha = std::make_unique<QLockFile>(polku(YksikäyttöLukkotiedosto));
    vanha->setStaleLockTime(0);
    ASSERT_TRUE(vanha->tryLock(0));
    // Plays the old copy closing down: the lock is freed after 300 ms, well within the fixture's
    // two seconds. The thread uses a local by reference, so it is joined right after Main, before
    // an assertion can leave the test.
    std::thread päättyy([&vanha] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        vanha->unlock();
    });
    Komentorivi = QStringLiteral("/Uudelleenkäynnistys loki");
    Main();
    päättyy.join();
    ASSERT_TRUE(pääikkunaNäkyy());
    // The trace is closed first so that its last lines are in the file, and the number is zeroed
    // as it no longer refers to an open file.
    TiedostotSuljeKaikki();
    LokiTiedosto = 0;
    QFile loki(polku(QStringLiteral("Loki")));
    ASSERT_TRUE(loki.open(QIODevice::ReadOnly));
    const QString sisältö = QString::fromLatin1(loki.readAll());
    qsizetype kohta = 0;
    for (const char* rivi : {"Kirjanpito aloitettu", "Muvik.Show", "Luetaan runkoparametrit", "ZelvoKp koordinaatit",
                             "Omat listat", "Vinkki", "Vinkkiteksti", "Muvik.Show suoritettu", "Main Ok"}) {
        // Searches from the start of the previous hit, which checks the order. A text not found
        // leaves the position as it was, so the ones after it are still checked.
        const qsizetype löytyi = sisältö.indexOf(QString::fromLatin1(rivi), kohta);
        EXPECT_GE(löytyi, 0) << rivi;
        if (löytyi >= 0)
            kohta = löytyi;
    }
}

TEST_F(Aloitus, RestartOnABrokenCompanyFolderShowsOnlyTheOpeningsOwnMessage)
{
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Alfa Oy"));
    yritysLuo(QStringLiteral("Kp002/Zelvo.mdb"), QStringLiteral("Beta Oy"));
    // Overwrites the good database with 1300 bytes of plain text, 13 times 100, so the file exists
    // but cannot be opened as a database.
    tiedostoKirjoita(QStringLiteral("Kp002/Zelvo.mdb"), QByteArray("ei tietokanta", 13).repeated(100));
    // Names the company on the command line, so the start goes straight to its database without
    // asking for a choice.
    Komentorivi = QStringLiteral("/YrityksenHakemisto:Kp002 /Uudelleenkäynnistys");
    Main();
    // The company stays the one asked for even though its database does not open.
    EXPECT_EQ(Yrityshakemisto, QStringLiteral("\\Kp002"));
    // Nothing from the company list, neither its error box nor its recovery choice: the first box
    // is the database opening's.
    const QStringList tekstit = näytetytTekstit();
    EXPECT_TRUE(tekstit.filter(QStringLiteral("Virhe tietokannan avauksessa, tietokanta=")).isEmpty());
    // Passes as well when no list was asked at all; what it rules out is the recovery choice with
    // this title.
    for (const auto& kysymys : valintakysymykset)
        EXPECT_NE(kysymys.otsikko, QStringLiteral("*** VIRHE OHJELMAN KÄYNNISTYKSESSÄ***"));
    EXPECT_TRUE(tekstit.value(0).startsWith(QStringLiteral("Virhe tietokannan avauksessa:")))
        << tekstit.join(u'|').toStdString();
    EXPECT_FALSE(pääikkunaNäkyy());
}

}  // namespace

}  // namespace zelvo::test
