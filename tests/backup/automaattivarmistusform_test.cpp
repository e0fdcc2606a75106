// The automatic-backup settings window: the settings written and read back, the list of backups,
// deleting and restoring.

#include "ikkunatesti.h"

#include "backup/AutomaattiVarmistusForm.h"
#include "backup/autovarmistus.h"
#include "backup/palautus.h"
#include "backup/turvallinenkopio.h"
#include "core/ikkunapaikat.h"
#include "core/tiedostot.h"
#include "forms/runkoyhteydet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <sys/stat.h>

namespace zelvo::test {

namespace {

// Base of the window tests. A test hands ikkunassa a function first and then opens the window with
// AutomaattinenVarmuuskopiointiFormAloitus; the function works the controls while the window is
// open. Effects on files and messages are checked inside it or after the opening call returns.
class AutomaattiIkkuna : public IkkunaTesti {
protected:
    AutomaattiVarmistusForm& ikkuna() { return ui::forms().instance<AutomaattiVarmistusForm>(); }
    static ui::Control& c(AutomaattiVarmistusForm& f, const QString& nimi, int indeksi = ui::NoIndex)
    {
        return *f.control(nimi, indeksi);
    }
    // The rows come in the order shown, so comparing the whole list checks the sorting as well.
    static QStringList rivit(AutomaattiVarmistusForm& f)
    {
        QStringList kaikki;
        ui::Control& lista = c(f, QStringLiteral("VarmuuskopiotList"));
        for (int i = 0; i < lista.ListCount(); ++i)
            kaikki += lista.List(i);
        return kaikki;
    }
    // Selects exactly the given rows, counted from 0. The list must not be empty, because its
    // first row becomes the current one.
    static void valitse(AutomaattiVarmistusForm& f, const QList<int>& rivit)
    {
        auto& lista = *c(f, QStringLiteral("VarmuuskopiotList")).widgetAs<QListWidget>();
        lista.clearSelection();
        for (int rivi : rivit)
            lista.item(rivi)->setSelected(true);
        // NoUpdate moves the current row without touching the selection just made; the default
        // would change it.
        lista.setCurrentRow(rivit.first(), QItemSelectionModel::NoUpdate);
    }
    // The settings file as raw text, so that the tests compare its exact spelling and line end.
    QString asetukset() const { return FileLueMerkkijonoksi(tiedosto(QStringLiteral("Autovar.dat"))); }
    QString oletuskansio() const { return tiedosto(QStringLiteral("Automaattiset_varmistukset")); }
    // One byte is enough for an archive that is only listed or deleted. It cannot be restored.
    void arkisto(const QString& nimi)
    {
        QDir().mkpath(oletuskansio());
        kirjoita(oletuskansio() + u'/' + nimi, "x");
    }
};

TEST_F(AutomaattiIkkuna, WithoutSettingsOkWritesTheMarkersAndTheDefaultFolderWhichReadBack)
{
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c(f, QStringLiteral("PäivävalintaCheck"), i).Value(), 0);
        EXPECT_EQ(c(f, QStringLiteral("ViimeisetLkm")).Text(), QStringLiteral("0"));
        EXPECT_EQ(c(f, QStringLiteral("VarmistuksenHakemisto")).Text(), QString());
        c(f, QStringLiteral("Ok")).Click();
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    // With no box ticked there are no day markers before Viimeiset, and the empty folder field is
    // saved as the default folder with a slash at the end.
    EXPECT_EQ(asetukset(), QStringLiteral("/Viimeiset 0/Hakemisto:") + oletuskansio() + QStringLiteral("/\r\n"));

    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        c(f, QStringLiteral("PäivävalintaCheck"), 1).setValue(1);
        c(f, QStringLiteral("PäivävalintaCheck"), 3).setValue(1);
        c(f, QStringLiteral("ViimeisetLkm")).setText(QStringLiteral("7"));
        // The three slashes at the end are saved as one.
        c(f, QStringLiteral("VarmistuksenHakemisto")).setText(QStringLiteral("/srv/pp/kopiot///"));
        c(f, QStringLiteral("Ok")).Click();
    });
    ui.answers = {ui::MessageResult::No};  // the folder is not made now
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    // Boxes 1 and 3 are saved as /vk and /vv. Answering no to making the folder does not cancel
    // the saving.
    EXPECT_EQ(asetukset(), QStringLiteral("/vk/vv/Viimeiset 7/Hakemisto:/srv/pp/kopiot/\r\n"));
    EXPECT_EQ(ui.shown.first().text, QStringLiteral("Hakemistoa /srv/pp/kopiot/ ei ole. Luodaanko hakemisto?"));

    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        EXPECT_EQ(c(f, QStringLiteral("PäivävalintaCheck"), 0).Value(), 0);
        EXPECT_NE(c(f, QStringLiteral("PäivävalintaCheck"), 1).Value(), 0);
        EXPECT_NE(c(f, QStringLiteral("PäivävalintaCheck"), 3).Value(), 0);
        EXPECT_EQ(c(f, QStringLiteral("ViimeisetLkm")).Text(), QStringLiteral("7"));
        EXPECT_EQ(c(f, QStringLiteral("VarmistuksenHakemisto")).Text(), QStringLiteral("/srv/pp/kopiot/"));
        // The ending is in capitals while the message speaks of '.var', so this also checks that
        // case does not matter.
        c(f, QStringLiteral("VarmistuksenHakemisto")).setText(QStringLiteral("/srv/X.VAR"));
        c(f, QStringLiteral("Ok")).Click();
        EXPECT_TRUE(f.Visible());  // refused, still open
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Automaattisen varmuuskopiointihakemiston tyyppi ei saa olla '.var'"));
    // The refused folder must leave the settings saved earlier as they were.
    EXPECT_EQ(asetukset(), QStringLiteral("/vk/vv/Viimeiset 7/Hakemisto:/srv/pp/kopiot/\r\n"));
}

TEST_F(AutomaattiIkkuna, TheListShowsBackupSetsThenArchivesBareOrWithTheirFolder)
{
    // A backup set is a folder ending in .var. It comes before the archives although its name
    // would sort after theirs.
    QDir(kansio()).mkpath(QStringLiteral("Vanha.var"));
    arkisto(QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip"));
    arkisto(QStringLiteral("20210101_1200_Ennen_tietojen_poistoa_Zelvo.Zip"));
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        EXPECT_EQ(rivit(f), (QStringList{QStringLiteral("Vanha.var"), QStringLiteral("20210101_1200_Ennen_tietojen_poistoa_Zelvo.Zip"),
                                         QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip")}));
        EXPECT_TRUE(c(f, QStringLiteral("PoistaKaikkiVarmistukset")).Enabled());
        // Two selected rows can be deleted together, but a restore needs exactly one, so its
        // button is off until the selection shrinks to one row.
        valitse(f, {1, 2});
        EXPECT_FALSE(c(f, QStringLiteral("PalautaVarmuuskopio")).Enabled());
        EXPECT_TRUE(c(f, QStringLiteral("PoistaVarmistus")).Enabled());
        valitse(f, {1});
        EXPECT_TRUE(c(f, QStringLiteral("PalautaVarmuuskopio")).Enabled());
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();

    QTemporaryDir muu;
    // Points the settings at another folder and makes a real backup there. The archives then lie
    // in two folders, and bare names would no longer tell them apart:
    // 20210105_Päivä_20210105_Zelvo.Zip exists in both. The list therefore shows full paths.
    kirjoita(tiedosto(QStringLiteral("Autovar.dat")), (QStringLiteral("/pp/Viimeiset 0/Hakemisto:") + muu.path() + u'/').toUtf8());
    autovarmistus::VarmuuskopiointiTee(QString());
    // Inside a folder chosen by the user the backups go to a subfolder named after the company's
    // folder.
    const QString oma = muu.path() + u'/' + QFileInfo(kansio()).fileName() + u'/';
    ikkunassa(ikkuna(), [&](AutomaattiVarmistusForm& f) {
        QStringList arkistot{oma + QStringLiteral("20210105_Päivä_20210105_Zelvo.Zip"),
                             oletuskansio() + QStringLiteral("/20210101_1200_Ennen_tietojen_poistoa_Zelvo.Zip"),
                             oletuskansio() + QStringLiteral("/20210105_Päivä_20210105_Zelvo.Zip")};
        // The temporary folder's name varies from run to run, so the expected order has to be
        // worked out here.
        arkistot.sort(Qt::CaseInsensitive);
        EXPECT_EQ(rivit(f), QStringList{QStringLiteral("Vanha.var")} + arkistot);
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
}

TEST_F(AutomaattiIkkuna, DeletingOneAndSeveralEntriesLeavesAReadOnlyArchiveDeselected)
{
    for (const char* nimi : {"20210101_A_Zelvo.Zip", "20210102_B_Zelvo.Zip", "20210103_C_Zelvo.Zip", "20210104_D_Zelvo.Zip"})
        arkisto(QLatin1String(nimi));
    // On Unix a file's own mode does not prevent its removal from a writable folder, so this
    // archive survives only if the program itself respects the missing write permission.
    QFile(oletuskansio() + QStringLiteral("/20210103_C_Zelvo.Zip")).setPermissions(QFileDevice::ReadOwner);
    // One answer for the single deletion and one for the three together; there is no question for
    // each file.
    ui.answers = {ui::MessageResult::Yes, ui::MessageResult::Yes};
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        valitse(f, {0});
        c(f, QStringLiteral("PoistaVarmistus")).Click();
        EXPECT_EQ(rivit(f).size(), 3);
        // After A is gone, rows 0 to 2 are B, C and D. B and D are deleted, and the read-only C
        // stays without stopping the deletion of D.
        valitse(f, {0, 1, 2});
        c(f, QStringLiteral("PoistaKaikkiVarmistukset")).Click();
        EXPECT_EQ(rivit(f), QStringList{QStringLiteral("20210103_C_Zelvo.Zip")});
        EXPECT_FALSE(c(f, QStringLiteral("VarmuuskopiotList")).widgetAs<QListWidget>()->item(0)->isSelected());
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(tekstit(), (QStringList{
                             QStringLiteral("Poistetaanko varmuuskopiotiedosto '") + oletuskansio() + QStringLiteral("/20210101_A_Zelvo.Zip'"),
                             QStringLiteral("Poistetaanko valitut 3 varmuuskopiota"),
                             QStringLiteral("Tiedostoa '") + oletuskansio() + QStringLiteral("/20210103_C_Zelvo.Zip' ei voitu poistaa"),
                         }));
    EXPECT_EQ(QDir(oletuskansio()).entryList(QDir::Files), QStringList{QStringLiteral("20210103_C_Zelvo.Zip")});
    // A, B and D each leave a line in the log, and the archive that could not be deleted leaves
    // none of this kind.
    EXPECT_EQ(FileLueMerkkijonoksi(tiedosto(QStringLiteral("Autovar.Lok"))).count(QStringLiteral("Poistettu tiedosto '")), 3);
}

TEST_F(AutomaattiIkkuna, ARestoreArchivesTheCurrentDatabaseFirstAndEndsTheProgram)
{
    QString tietokanta = QStringLiteral("Zelvo.mdb");
    // Archives the database in its first state, which the restore must bring back.
    ASSERT_EQ(autovarmistus::KopioiAutoVarmistukseen(tietokanta, QStringLiteral("Aamu_Zelvo.Zip"), 0), 0);
    const QByteArray varmistettu = tiiviste(yritys.polku());
    // Without a change after the backup, the hashes would agree even if the restore did nothing.
    muuta();
    const QByteArray muutettu = tiiviste(yritys.polku());
    ui.answers = {ui::MessageResult::Yes};
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        valitse(f, {0});
        c(f, QStringLiteral("PalautaVarmuuskopio")).Click();
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    ASSERT_EQ(päättymiset.size(), 1);
    // The program ends after the restore but is not started again.
    EXPECT_FALSE(päättymiset.first().uudelleenkäynnistys);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Varmuuskopioitu tietokanta (Zelvo.mdb) palautettu tiedostosta '")));
    // The database as it was before the restore is in its own archive.
    const QStringList turva = QDir(oletuskansio()).entryList({QStringLiteral("*Ennen_varmuuskopion_palautusta*")}, QDir::Files);
    ASSERT_EQ(turva.size(), 1);
    // Changes the database once more, so that the hash compared at the end can come only from the
    // safety archive.
    muuta();
    ASSERT_TRUE(ArkistoPalauta(oletuskansio() + u'/' + turva.first()).onnistui());
    EXPECT_EQ(tiiviste(yritys.polku()), muutettu);
}

// A restored database that has a password is its owner's alone from the moment it lands, though
// the books it replaces have none (the program ends after the restore, before any start protects it).
TEST_F(AutomaattiIkkuna, ARestoredDatabaseWithAPasswordIsTheOwnersAloneAsItLands)
{
    // With this mask new files would normally be readable by everyone, so the mode 0600 expected
    // below must be set by the restore. The mask belongs to the whole process and is put back
    // after the window has closed.
    const mode_t maski = ::umask(022);
    QDir().mkpath(oletuskansio());
    // The password is set only in the copy that is archived; the database in use stays without
    // one.
    const QByteArray salasanalla = muutettuKanta(yritys.polku(), "UPDATE Parametrit SET Salasana = '*TIIVISTE*'");
    zipKirjoita(oletuskansio() + QStringLiteral("/20210105_Zelvo.Zip"), {{QStringLiteral("Zelvo.mdb"), salasanalla}});
    ui.answers = {ui::MessageResult::Yes};
    ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
        valitse(f, {0});
        c(f, QStringLiteral("PalautaVarmuuskopio")).Click();
    });
    ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
    ::umask(maski);
    EXPECT_EQ(tiiviste(yritys.polku()), QCryptographicHash::hash(salasanalla, QCryptographicHash::Sha256));
    EXPECT_EQ(oikeudet(yritys.polku()), 0600);
}

// Restores archives put together by the test, including entries the program's own backup would not
// hold. Each test compares the company's files before and after a restore through
// yrityksenTiedostot. The program's files lie in the same folder with contents of their own, so an
// overwritten one shows as a changed hash.
class VierasArkisto : public AutomaattiIkkuna {
protected:
    void SetUp() override
    {
        AutomaattiIkkuna::SetUp();
        QFile f(yritys.polku());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The untouched database, used as the valid entry of an archive so that only the entry
        // beside it can be the cause of a refusal.
        kanta = f.readAll();
        // A single company: the program's files share the folder with its books.
        for (const char* nimi : OhjelmanTiedostot)
            kirjoita(tiedosto(QString::fromUtf8(nimi)), "ohjelma");
        QDir().mkpath(oletuskansio());
    }
    // Restores the archive of these entries through the window, as the user does.
    void palauta(const QList<std::pair<QString, QByteArray>>& tiedostot)
    {
        const QString polku = oletuskansio() + QStringLiteral("/20210105_1200_Vieras_Zelvo.Zip");
        zipKirjoita(polku, tiedostot);
        ui.shown.clear();
        ui.answers = {ui::MessageResult::Yes};
        ikkunassa(ikkuna(), [](AutomaattiVarmistusForm& f) {
            // The row is looked up by name, since safety archives from earlier restores may stand
            // in the list and shift its place.
            valitse(f, {int(rivit(f).indexOf(QStringLiteral("20210105_1200_Vieras_Zelvo.Zip")))});
            c(f, QStringLiteral("PalautaVarmuuskopio")).Click();
        });
        ikkuna().AutomaattinenVarmuuskopiointiFormAloitus();
        // The next call starts from a fresh window, and with the archive removed below the same
        // name can be used again.
        ui::forms().reset();
        QFile::remove(polku);
    }
    // The company folder without the restore's log and safety archives and the windows' places.
    QMap<QString, QByteArray> yrityksenTiedostot() const
    {
        auto sisältö = kansionSisältö(kansio());
        sisältö.remove(QStringLiteral("Autovar.Lok"));
        sisältö.remove(IkkunapaikatTiedostonimi);
        sisältö.removeIf([](auto kohta) { return kohta.key().startsWith(QStringLiteral("Automaattiset_varmistukset/")); });
        return sisältö;
    }

    // Each of these names also appears as a foreign entry in the refusal test. A name added here
    // needs a case there to be covered.
    static constexpr const char* OhjelmanTiedostot[] = {"ZelvoKp", "Päivitys", "Päivitys.tar", "zelvo_fi.so", "Päivitys.kesken"};
    QByteArray kanta;
};

TEST_F(VierasArkisto, WhatTheProgramsBackupDoesNotHoldIsRefusedByNameAndNothingIsWritten)
{
    // This trigger would delete every accounting entry as soon as it was added, and a database
    // holding it would still open normally.
    const QByteArray laukaisin = muutettuKanta(
        yritys.polku(), "CREATE TRIGGER Poista_viennit AFTER INSERT ON Vienti BEGIN DELETE FROM Vienti WHERE rowid = new.rowid; END");
    const QByteArray näkymä = muutettuKanta(yritys.polku(), "CREATE VIEW Kaikki AS SELECT * FROM Vienti");
    // SQLite runs a trigger whatever its type in the schema is written as.
    const QByteArray isoinKirjoitettu = muutettuKanta(
        yritys.polku(), "CREATE TRIGGER Poista_viennit AFTER INSERT ON Vienti BEGIN DELETE FROM Vienti WHERE rowid = new.rowid; END; "
                        "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET type='TRIGGER' WHERE type='trigger'; PRAGMA writable_schema=OFF;");
    // Zeros pack a thousandfold: the list would unpack to 64 MB from a few kilobytes.
    const QByteArray pommi(64 * 1024 * 1024, '\0');
    // Each case gives the archive's entries and the text the message must contain to name the
    // culprit. The updater's entry comes before the database, so a refusal must not depend on the
    // database being first.
    const struct {
        const char* mikä;
        QList<std::pair<QString, QByteArray>> tiedostot;
        QString nimetty;
    } tapaukset[] = {
        {"the program", {{"Zelvo.mdb", kanta}, {"ZelvoKp", "vieras"}}, "ZelvoKp"},
        {"the updater", {{"Päivitys", "vieras"}, {"Zelvo.mdb", kanta}}, "Päivitys"},
        {"the update package", {{"Zelvo.mdb", kanta}, {"Päivitys.tar", "vieras"}}, "Päivitys.tar"},
        {"the collation library", {{"Zelvo.mdb", kanta}, {"zelvo_fi.so", "vieras"}}, "zelvo_fi.so"},
        {"a half-done update", {{"Zelvo.mdb", kanta}, {"Päivitys.kesken", "vieras"}}, "Päivitys.kesken"},
        {"a trigger", {{"Zelvo.mdb", laukaisin}}, "trigger Poista_viennit"},
        {"a view", {{"Zelvo.mdb", näkymä}}, "view Kaikki"},
        {"a trigger written in capitals", {{"Zelvo.mdb", isoinKirjoitettu}}, "trigger Poista_viennit"},
        {"an oversized list", {{"Zelvo.mdb", kanta}, {"Tilit.Lis", pommi}}, "liian suuri tai liian tiiviisti pakattu"},
    };
    // Taken once before the loop, so anything a refused archive leaves behind also fails the
    // rounds after it.
    const auto ennen = yrityksenTiedostot();
    for (const auto& t : tapaukset) {
        palauta(t.tiedostot);
        EXPECT_EQ(yrityksenTiedostot(), ennen) << t.mikä;
        EXPECT_TRUE(ui.lastText().contains(t.nimetty)) << t.mikä << ": " << ui.lastText().toStdString();
        EXPECT_TRUE(ui.lastText().endsWith(QStringLiteral("Nykyinen tietokanta ja yrityksen muut tiedostot ovat ennallaan.")))
            << t.mikä;
    }
    // The company's own files of a backup are restored.
    palauta({{"Zelvo.mdb", kanta}, {"Tilit.Lis", "lista"}, {"Tase.LOM", "lomake"}, {"AsTarra.Tr", "tarra"}});
    // A success at the end shows that the refusals came from the contents and not from a restore
    // that always fails. The mixed-case endings show that a company's own files are accepted in
    // such spellings.
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Varmuuskopioitu tietokanta (Zelvo.mdb) palautettu"))) << ui.lastText().toStdString();
    EXPECT_EQ(tiiviste(tiedosto(QStringLiteral("Tase.LOM"))), QCryptographicHash::hash("lomake", QCryptographicHash::Sha256));
}

TEST_F(VierasArkisto, ARestoreThatFailsPartWayPutsEveryFileBackAndSaysSo)
{
    // The extra account makes the archived database differ from the current one; with equal
    // databases a half-done restore could go unnoticed.
    const QByteArray uudempi = muutettuKanta(yritys.polku(), "INSERT INTO Tilit (Tilinro, Tilin_nimi) VALUES ('1999', 'Uusi')");
    // Differs from the archive's Tilit.Lis only in case. The comparison goes by exact path and
    // hash, so both the old contents and the old spelling must come back.
    kirjoita(tiedosto(QStringLiteral("Tilit.lis")), "vanha lista");
    const QList<std::pair<QString, QByteArray>> arkisto{{"Zelvo.mdb", uudempi}, {"Tilit.Lis", "uusi lista"}, {"Tase.Lom", "uusi lomake"}};
    // The function estä puts an obstacle in place before the restore and poista takes it away
    // afterwards, so that the cases do not affect each other.
    const struct {
        const char* mikä;
        std::function<void()> estä;
        std::function<void()> poista;
    } tapaukset[] = {
        // A name of the backup taken by a folder.
        {"a folder in the way", [this] { QDir(kansio()).mkdir(QStringLiteral("Tase.Lom")); },
         [this] { QDir(tiedosto(QStringLiteral("Tase.Lom"))).removeRecursively(); }},
        // The database's own rename fails after the lists took their names.
        {"the database's rename",
         [] {
             // Nimeäminen stands in for the rename the restore uses. It fails only for a target
             // ending in Zelvo.mdb and passes the others to std::rename, so the lists really are
             // replaced before the failure and have to be put back.
             Nimeäminen = [](const char* vanha, const char* uusi) {
                 return QByteArray(uusi).endsWith("Zelvo.mdb") ? -1 : std::rename(vanha, uusi);
             };
         },
         [] { Nimeäminen = nullptr; }},
    };
    for (const auto& t : tapaukset) {
        t.estä();
        // Taken anew in each round, after the obstacle is in place, so the comparison covers the
        // restore alone.
        const auto ennen = yrityksenTiedostot();
        palauta(arkisto);
        EXPECT_EQ(yrityksenTiedostot(), ennen) << t.mikä;
        EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Virhe tietokannan (Zelvo.mdb) palautuksessa."))) << t.mikä;
        EXPECT_TRUE(ui.lastText().endsWith(QStringLiteral("Nykyinen tietokanta ja yrityksen muut tiedostot ovat ennallaan.")))
            << t.mikä << ": " << ui.lastText().toStdString();
        // The replaced rename is shared by the whole program, so leaving it set would make later
        // restores fail too.
        t.poista();
    }
    // Equal hashes show that the files are back; this also shows that the database itself can
    // still be read throughout after both failures.
    EXPECT_TRUE(eheä(yritys.polku()));
}

}  // namespace

}  // namespace zelvo::test
