// The backup and restore window and its run, driven as the user would.

#include "ikkunatesti.h"

#include "backup/VarmuuskopiointiForm.h"
#include "backup/varmuuskopiointiajo.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace zelvo::test {

namespace {

// Runs the backup and restore window through its modal loop and judges it by what it leaves
// behind. A test builds the parameter text a caller would pass, queues the user's actions with
// `ikkunassa`, and only then calls `VarmuuskopiointiAloita`, which plays the queued action while
// the window is open. In the parameters, job 0 backs up and job 1 restores; the method is an index
// of the `Suoritustapa` control. Results are read from the files on disk, the messages in `ui`,
// the program ends recorded in `päättymiset`, and the parameter text, where the window writes
// `Peruutettu`.
class Varmuuskopiointi : public IkkunaTesti {
protected:
    // The queued action keeps a reference to this form, so the call that starts the window must
    // reach the same instance through the registry. The base class resets the registry after each
    // test.
    VarmuuskopiointiForm& ikkuna() { return ui::forms().instance<VarmuuskopiointiForm>(); }
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *ikkuna().control(nimi, indeksi); }

    // The command is added only when there is one: its presence decides whether method 2 is
    // offered, and the first test expects that method to be hidden without it.
    static QString valikonParametrit(int toiminto, const QString& komento = QString())
    {
        QString teksti;
        // `arvo` is taken by value because the call needs a string it may write to; with `{Arvo}`,
        // as in `peruutettu`, the same argument carries the answer back.
        const auto aseta = [&teksti](const QString& avain, QString arvo) {
            ParametriKäsittele(QStringLiteral("Varmuuskopiointi"), avain, arvo, teksti, QStringLiteral("{Aseta}"));
        };
        aseta(QStringLiteral("Toiminto"), QString::number(toiminto));
        // The patterns are separated by line breaks here, and the window shows them joined with
        // commas, as "Zelvo.Mdb, *.Mää".
        aseta(QStringLiteral("KopioitavatFilet"), QStringLiteral("Zelvo.Mdb\r\n*.Mää"));
        aseta(QStringLiteral("TietokannanTooltipText"), QStringLiteral("Tietokanta Zelvo.Mdb"));
        if (!komento.isEmpty())
            aseta(QStringLiteral("Varmuuskopiointi"), komento);
        return teksti;
    }
    // Works on its own copy of the text, so reading the answer leaves the caller's parameters
    // alone. The tests take "-1" to mean that the run was cancelled or refused.
    static QString peruutettu(QString teksti)
    {
        QString arvo;
        ParametriKäsittele(QStringLiteral("Varmuuskopiointi"), QStringLiteral("Peruutettu"), arvo, teksti, QStringLiteral("{Arvo}"));
        return arvo;
    }
    // Opens the window; the user chooses the folder and the method and presses the run button.
    QString aja(int toiminto, const QString& kansio, int tapa, const QString& komento = QString())
    {
        // The window writes its answer into this same string, so it is returned after the run for
        // `peruutettu` to read.
        QString parametrit = valikonParametrit(toiminto, komento);
        ikkunassa(ikkuna(), [kansio, tapa](VarmuuskopiointiForm& f) {
            // An empty folder name leaves the window on the folder it chose for itself.
            if (!kansio.isEmpty())
                f.HakemistoAseta(kansio);
            f.control(QStringLiteral("Suoritustapa"), tapa)->Click();
            f.control(QStringLiteral("Varmuuskopiointinäppäin"))->Click();
        });
        ikkuna().VarmuuskopiointiAloita(parametrit);
        return parametrit;
    }

    QTemporaryDir kohde;
};

TEST_F(Varmuuskopiointi, OpensOnTheZipMethodInTheVarmisFolderAndACancelTellsTheCaller)
{
    QString parametrit = valikonParametrit(0);
    // Set inside the queued action and checked after the window closes. Without it, an action that
    // was never played would skip all its expectations and the test would still pass.
    bool tarkistettu = false;
    ikkunassa(ikkuna(), [&](VarmuuskopiointiForm& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Varmuuskopiointi"));
        EXPECT_NE(f.control(QStringLiteral("Suoritustapa"), 6)->Value(), 0);
        EXPECT_EQ(f.control(QStringLiteral("VarmistustietokannanNimi"))->Text(), QStringLiteral("Zelvo"));
        EXPECT_EQ(QDir(f.Hakemisto()), QDir(tiedosto(QStringLiteral("Varmis"))));
        EXPECT_TRUE(f.control(QStringLiteral("Suoritustapa"), 1)->Visible());
        EXPECT_EQ(f.control(QStringLiteral("Suoritustapa"), 1)->Caption(), QStringLiteral("Kopioidaan oletustiedostot: Zelvo.Mdb, *.Mää"));
        EXPECT_FALSE(f.control(QStringLiteral("Suoritustapa"), 2)->Visible());  // no caller's command
        EXPECT_FALSE(f.control(QStringLiteral("Suoritustapa"), 3)->Visible());  // database not open
        EXPECT_TRUE(f.control(QStringLiteral("AsemassaVapaana"))->Caption().startsWith(QStringLiteral("Vapaata tilaa ")));
        EXPECT_TRUE(f.control(QStringLiteral("HakemistonZipTiedostot"))->Visible());
        // Method 0 copies the database alone, so the list of zip files disappears and the count
        // drops to one file.
        f.control(QStringLiteral("Suoritustapa"), 0)->Click();
        EXPECT_FALSE(f.control(QStringLiteral("HakemistonZipTiedostot"))->Visible());
        // The first 20 characters end exactly at the comma, which keeps whatever follows the count
        // out of the comparison.
        EXPECT_EQ(f.control(QStringLiteral("ValitutFiletLkm"))->Caption().left(20), QStringLiteral("Valittu 1 tiedostoa,"));
        tarkistettu = true;
        f.control(QStringLiteral("Peruuta"))->Click();
    });
    ikkuna().VarmuuskopiointiAloita(parametrit);
    EXPECT_TRUE(tarkistettu);
    EXPECT_EQ(peruutettu(parametrit), QStringLiteral("-1"));
    EXPECT_TRUE(päättymiset.isEmpty());
    // Confirming or not, the restore window has no free-space line and names its job.
    parametrit = valikonParametrit(1);
    // This action presses no button at all, and the caller must still read the run as cancelled.
    ikkunassa(ikkuna(), [&](VarmuuskopiointiForm& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Varmuuskopioinnin palautus"));
        EXPECT_FALSE(f.control(QStringLiteral("AsemassaVapaana"))->Visible());
        EXPECT_NE(f.control(QStringLiteral("Suoritustapa"), 6)->Value(), 0);
    });
    ikkuna().VarmuuskopiointiAloita(parametrit);
    EXPECT_EQ(peruutettu(parametrit), QStringLiteral("-1"));
}

TEST_F(Varmuuskopiointi, AZipBackupAndItsRestoreGiveTheBooksBackBitForBit)
{
    const QByteArray varmistettu = tiiviste(yritys.polku());
    aja(0, kohde.path(), 6);
    ASSERT_EQ(päättymiset.size(), 1);
    // A completed backup also ends the program with a restart, so a run carried through adds one
    // to `päättymiset`. The counts further down build on this one.
    EXPECT_TRUE(päättymiset.last().uudelleenkäynnistys);
    EXPECT_TRUE(päättymiset.last().argumentit.contains(QStringLiteral("/EiKysymystä")));
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Kopioitiin seuraavat tiedostot: ")));
    const QString arkisto = kohde.filePath(QStringLiteral("Zelvo.zip"));
    EXPECT_TRUE(QFileInfo::exists(arkisto));
    // The line can be compared to the second because the tests' clock stands at 5 January 2021,
    // 12:00:00.
    EXPECT_EQ(FileLueMerkkijonoksi(ViimeisetVarmistuksetTiedosto()),
              kohde.path() + QStringLiteral("/Zelvo.zip, 05.01.2021 12:00:00\r\n"));
    EXPECT_TRUE(FileLueMerkkijonoksi(tiedosto(QStringLiteral("Varmuuskopioinninparametrit.dat"))).contains(QStringLiteral("EhdotaAutomaattisestiCheck")));

    // Changes the books after the backup, so that a restore has something to undo and a refused
    // one can be told from one that worked.
    muuta();
    const QByteArray muutettu = tiiviste(yritys.polku());
    // Drops the backup's own messages, so that the restore question is counted alone below.
    ui.shown.clear();
    // The restore window, opened on the last backup by the check box.
    kirjoita(tiedosto(QStringLiteral("Varmuuskopioinninparametrit.dat")),
             "{Varmuuskopioinninpalautus=[EhdotaAutomaattisestiCheck=\" 1\"]}\r\n");
    // Sets no folder: the window has to open on `kohde` by itself, from the list of last backups
    // that the zip backup wrote.
    const auto palauta = [&] {
        ikkunassa(ikkuna(), [&](VarmuuskopiointiForm& f) {
            EXPECT_EQ(QDir(f.Hakemisto()), QDir(kohde.path()));
            f.control(QStringLiteral("Varmuuskopiointinäppäin"))->Click();
        });
        QString parametrit = valikonParametrit(1);
        ikkuna().VarmuuskopiointiAloita(parametrit);
        return parametrit;
    };
    // The restore asks before it overwrites the company's data; "Ei", the default, restores nothing.
    EXPECT_EQ(peruutettu(palauta()), QStringLiteral("-1"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Palautus korvaa yrityksen nykyiset tiedot hakemiston ") + kohde.path()
                                    + QStringLiteral("/ varmuuskopion tiedoilla.\r\nPalautetaanko varmuuskopio?"));
    // Buttons count from 0, so 1 is the second one, "Ei". No answer was queued for the first call,
    // which makes the default decide.
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    EXPECT_EQ(tiiviste(yritys.polku()), muutettu);
    // Still only the end from the backup: a restore that the user declines lets the program go on.
    EXPECT_EQ(päättymiset.size(), 1);
    ui.answers = {ui::MessageResult::Yes};
    palauta();
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Palautettiin seuraavat tiedostot: "))) << ui.lastText().toStdString();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    EXPECT_EQ(päättymiset.size(), 2);
}

// The archive's name is typed as a whole name, not cut to one character, and names the archive.
TEST_F(Varmuuskopiointi, TheArchiveNameTakesATypedName)
{
    QString parametrit = valikonParametrit(0);
    const QString kansio = kohde.path();
    ikkunassa(ikkuna(), [kansio](VarmuuskopiointiForm& f) {
        f.HakemistoAseta(kansio);
        ui::Control& nimi = *f.control(QStringLiteral("VarmistustietokannanNimi"));
        // The field starts out holding "Zelvo", so it is emptied first; otherwise the typed keys
        // would meet the old name.
        nimi.setText(QString());
        TekstiNäppäile(nimi, QStringLiteral("Tilinpaatos2026"));
        EXPECT_EQ(nimi.Text(), QStringLiteral("Tilinpaatos2026"));
        f.control(QStringLiteral("Varmuuskopiointinäppäin"))->Click();
    });
    ikkuna().VarmuuskopiointiAloita(parametrit);
    EXPECT_TRUE(QFileInfo::exists(kohde.filePath(QStringLiteral("Tilinpaatos2026.zip"))));
}

// The zip files of the folder are listed with their lengths in bytes; choosing one names it.
TEST_F(Varmuuskopiointi, TheFoldersZipFilesAreListedWithTheirBytes)
{
    QFile arkisto(kohde.filePath(QStringLiteral("Kirjanpito.zip")));
    ASSERT_TRUE(arkisto.open(QIODevice::WriteOnly));
    // The content is no real archive, only a known length: the row must show 30216 without digit
    // grouping.
    arkisto.write(QByteArray(30216, 'x'));
    arkisto.close();
    QString parametrit = valikonParametrit(0);
    const QString kansio = kohde.path();
    QString rivi;
    QString nimi;
    ikkunassa(ikkuna(), [&](VarmuuskopiointiForm& f) {
        f.HakemistoAseta(kansio);
        ui::Control& lista = *f.control(QStringLiteral("HakemistonZipTiedostot"));
        rivi = lista.List(0);
        lista.setListIndex(0);
        nimi = f.control(QStringLiteral("VarmistustietokannanNimi"))->Text();
        f.control(QStringLiteral("Peruuta"))->Click();
    });
    ikkuna().VarmuuskopiointiAloita(parametrit);
    EXPECT_TRUE(rivi.startsWith(QStringLiteral("Kirjanpito.zip,30216 tavua, "))) << rivi.toStdString();
    EXPECT_EQ(nimi, QStringLiteral("Kirjanpito"));
}

TEST_F(Varmuuskopiointi, TheDatabaseMethodAsksBeforeOverwritingAndRestoresBitForBit)
{
    kirjoita(kohde.filePath(QStringLiteral("Zelvo.Mdb")), "earlier copy");
    // The answer "No" has to leave the earlier copy byte for byte as it was, and the closing
    // message has to say that nothing was copied.
    ui.answers = {ui::MessageResult::No};
    aja(0, kohde.path(), 0);
    EXPECT_EQ(tekstit().first(), QStringLiteral("Tiedosto ") + kohde.path() + QStringLiteral("/Zelvo.Mdb on olemassa. Kopioidaanko päälle?"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("YHTÄÄN TIEDOSTOA EI KOPIOITU\r\n"));
    EXPECT_EQ(tiiviste(kohde.filePath(QStringLiteral("Zelvo.Mdb"))), QCryptographicHash::hash("earlier copy", QCryptographicHash::Sha256));

    const QByteArray varmistettu = tiiviste(yritys.polku());
    ui.answers = {ui::MessageResult::Yes};
    aja(0, kohde.path(), 0);
    EXPECT_EQ(tiiviste(kohde.filePath(QStringLiteral("Zelvo.Mdb"))), varmistettu);
    EXPECT_FALSE(QFileInfo::exists(ViimeisetVarmistuksetTiedosto()));  // not a zip backup

    muuta();
    ui.answers = {ui::MessageResult::Yes};
    // The copy is named "Zelvo.Mdb" after the pattern, while the company's file is "Zelvo.mdb";
    // the restore has to land on the latter despite the letter case.
    aja(1, kohde.path(), 0);
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
}

TEST_F(Varmuuskopiointi, RestoringAllFilesOfAFolderWritesTheCompanysOwnAndNamesTheOthers)
{
    // A single company, whose folder holds the program: its backup of all files holds the program too.
    const QStringList ohjelma{QStringLiteral("ZelvoKp"), QStringLiteral("Päivitys"), QStringLiteral("Päivitys.tar"),
                              QStringLiteral("zelvo_fi.so"), QStringLiteral("Päivitys.kesken")};
    // Each name exists on both sides with different contents, so a program file overwritten by the
    // restore would show "vieras" instead of "ohjelma".
    for (const QString& nimi : ohjelma) {
        kirjoita(tiedosto(nimi), "ohjelma");
        kirjoita(kohde.filePath(nimi), "vieras");
    }
    ASSERT_TRUE(QFile::copy(yritys.polku(), kohde.filePath(QStringLiteral("Zelvo.mdb"))));
    const QByteArray varmistettu = tiiviste(yritys.polku());
    kirjoita(kohde.filePath(QStringLiteral("Tilit.Lis")), "lista");
    muuta();
    ui.answers = {ui::MessageResult::Yes};
    // Method 5 takes all files of the folder. The database and "Tilit.Lis" come across, while each
    // program file is refused by name with error 76 in the closing message.
    aja(1, kohde.path(), 5);
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    EXPECT_EQ(tiiviste(tiedosto(QStringLiteral("Tilit.Lis"))), QCryptographicHash::hash("lista", QCryptographicHash::Sha256));
    for (const QString& nimi : ohjelma) {
        EXPECT_EQ(tiiviste(tiedosto(nimi)), QCryptographicHash::hash("ohjelma", QCryptographicHash::Sha256)) << nimi.toStdString();
        EXPECT_TRUE(ui.lastText().contains(kohde.path() + u'/' + nimi + QStringLiteral("(virhe 76:ei kuulu yrityksen varmuuskopioon)")))
            << nimi.toStdString() << ": " << ui.lastText().toStdString();
    }
}

// A restored database that has a password is its owner's alone from the moment it lands, by either
// method, though the books it replaces have none.
TEST_F(Varmuuskopiointi, ARestoredDatabaseWithAPasswordIsTheOwnersAloneAsItLands)
{
    // With mask 022 a newly created file would normally get 0644, so the 0600 expected below has
    // to come from the restore and not from the environment of the test run. The previous mask is
    // kept to be put back at the end.
    const mode_t maski = ::umask(022);
    QFile nykyinen(yritys.polku());
    ASSERT_TRUE(nykyinen.open(QIODevice::ReadOnly));
    const QByteArray ilman = nykyinen.readAll();
    nykyinen.close();
    const QByteArray salasanalla = muutettuKanta(yritys.polku(), "UPDATE Parametrit SET Salasana = '*TIIVISTE*'");
    // Both sources are laid out in advance: the archive serves method 6 and the plain file method
    // 0.
    zipKirjoita(kohde.filePath(QStringLiteral("Zelvo.zip")), {{QStringLiteral("Zelvo.mdb"), salasanalla}});
    kirjoita(kohde.filePath(QStringLiteral("Zelvo.Mdb")), salasanalla);
    for (const int tapa : {6, 0}) {
        SCOPED_TRACE(tapa);
        // Each round starts again from books without a password that others may read (0644). A
        // restore that carried over the mode of the file it replaces would fail the check.
        kirjoita(yritys.polku(), ilman);
        ASSERT_TRUE(QFile::setPermissions(yritys.polku(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        ui.answers = {ui::MessageResult::Yes};
        aja(1, kohde.path(), tapa);
        EXPECT_EQ(tiiviste(yritys.polku()), QCryptographicHash::hash(salasanalla, QCryptographicHash::Sha256));
        EXPECT_EQ(oikeudet(yritys.polku()), 0600);
    }
    ::umask(maski);
}

TEST_F(Varmuuskopiointi, AFailedZipBackupIsReportedAndNotListedAmongTheLastBackups)
{
    QDir(kohde.path()).mkpath(QStringLiteral("Zelvo.zip/kansio"));  // a folder where the archive should go
    aja(0, kohde.path(), 6);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("YHTÄÄN TIEDOSTOA EI KOPIOITU\r\n\r\nSeuraavia tiedostoja ei saatu kopioitua: ")))
        << ui.lastText().toStdString();
    // The restore window can open on the last backup, so an archive that was never written must
    // not enter the list.
    EXPECT_FALSE(QFileInfo::exists(ViimeisetVarmistuksetTiedosto()));
}

TEST_F(Varmuuskopiointi, TheCompanyFolderItselfIsRefusedHoweverItIsSpelled)
{
    QTemporaryDir linkit;
    // The link gives the company folder a path that differs as text, so comparing the path strings
    // alone would not reveal that source and target are the same.
    QFile::link(kansio(), linkit.filePath(QStringLiteral("yritys")));
    const auto ennen = kansionSisältö(kansio());
    const QString parametrit = aja(0, linkit.filePath(QStringLiteral("yritys")), 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kopioitava ja määränpäähakemisto on sama ==> ei voi kopioida"));
    EXPECT_EQ(peruutettu(parametrit), QStringLiteral("-1"));
    EXPECT_TRUE(päättymiset.isEmpty());
    auto jälkeen = kansionSisältö(kansio());
    EXPECT_EQ(jälkeen.keys(), ennen.keys());
}

TEST_F(Varmuuskopiointi, TheCallersCommandRunsWithoutAShellOnlyWhenTheUserAgreesAndIsWaitedFor)
{
    // Holds a quoted argument with a space and a shell separator. Split without a shell, the
    // quotes keep "/tmp/var kopio.tgz" whole, and the semicolon stays attached to "Zelvo.mdb;", so
    // everything after it is merely further arguments to tar.
    const QString komento = QStringLiteral("/usr/bin/tar -czf \"/tmp/var kopio.tgz\" Zelvo.mdb; rm -rf /");
    ui.answers = {ui::MessageResult::No};
    aja(0, kohde.path(), 2, komento);
    EXPECT_TRUE(ui.programsRun.isEmpty());
    // Declining skips the command only; the run itself still finishes and ends the program.
    EXPECT_EQ(päättymiset.size(), 1);

    ui.answers = {ui::MessageResult::Yes};
    ui.shown.clear();
    aja(0, kohde.path(), 2, komento);
    EXPECT_EQ(ui.shown.first().text, QStringLiteral("Suoritetaanko komento:\r\n") + komento);
    ASSERT_EQ(ui.programsRun.size(), 1);
    EXPECT_EQ(ui.programsRun.first().program, QStringLiteral("/usr/bin/tar"));
    EXPECT_EQ(ui.programsRun.first().arguments,
              (QStringList{QStringLiteral("-czf"), QStringLiteral("/tmp/var kopio.tgz"), QStringLiteral("Zelvo.mdb;"),
                           QStringLiteral("rm"), QStringLiteral("-rf"), QStringLiteral("/")}));
    // `programsRun` records programs that are waited for and `startedPrograms` those left running
    // on their own; the command must be in the first only.
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
    EXPECT_EQ(päättymiset.size(), 2);
}

// A window with unsaved work that the user keeps open.
class KeskenForm : public ui::Form {
public:
    KeskenForm() : Form(QStringLiteral("KeskenForm")) {}
    // A non-zero `peruuta` refuses the closing, whatever the reason for it.
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode) override { peruuta = 1; }
};

TEST_F(Varmuuskopiointi, AWindowThatRefusesToCloseStopsTheRunAndTheProgramGoesOn)
{
    KeskenForm& kesken = ui::forms().create<KeskenForm>();
    QString parametrit = valikonParametrit(0);
    ikkunassa(ikkuna(), [&](VarmuuskopiointiForm& f) {
        // Loaded only once the backup window is open, so that it is among the open windows when
        // the run button is pressed.
        kesken.Load();
        f.HakemistoAseta(kohde.path());
        f.control(QStringLiteral("Varmuuskopiointinäppäin"))->Click();
    });
    ikkuna().VarmuuskopiointiAloita(parametrit);
    EXPECT_TRUE(päättymiset.isEmpty());
    // The missing archive shows that the windows are asked to close before anything is copied.
    EXPECT_FALSE(QFileInfo::exists(kohde.filePath(QStringLiteral("Zelvo.zip"))));
    EXPECT_TRUE(kesken.isLoaded());
}

TEST(ViimeisetVarmistukset, TheNewestComesFirstAndTenAreKept)
{
    QString aiemmat;
    // Twelve older rows, numbered from the newest. With the new one in front there is room for 1
    // to 9, so rows 10, 11 and 12 fall off and "/v/9.zip" is the last of the ten.
    for (int i = 1; i <= 12; ++i)
        aiemmat += QStringLiteral("/v/%1.zip, 01.01.2021 10:00:00\r\n").arg(i);
    const QStringList rivit = ViimeisetVarmistuksetLisää(QStringLiteral("/v/uusi.zip"), QStringLiteral("05.01.2021 12:00:00"), aiemmat)
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.size(), 10);
    EXPECT_EQ(rivit.first(), QStringLiteral("/v/uusi.zip, 05.01.2021 12:00:00"));
    EXPECT_EQ(rivit.last(), QStringLiteral("/v/9.zip, 01.01.2021 10:00:00"));
}

}  // namespace

}  // namespace zelvo::test
