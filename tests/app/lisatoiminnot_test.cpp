/*
 * Drives LisätoiminnotValikko, the menu of extra functions, and checks what each action leaves on
 * disk, which message it shows last and whether it asks the program to end. A test first writes
 * its files and scripts its answers, `valinnat` for list questions and `ui.answers` for message
 * boxes, and only then runs the action, by code through suorita() or by a pick from the list.
 * Datahakemisto chooses the company folder that the database actions work on, so it has to be set
 * before them. The database tests compare files by existence or checksum to prove that a refused
 * action changed nothing.
 */
#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/lisatoiminnot.h"
#include "core/ikkunapaikat.h"
#include "core/tiedostot.h"
#include "forms/ikkunaavaajat.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace zelvo::test {

namespace {

using Lisätoiminnot = Ohjelmakansio;

// The code comes in by value, so whatever the menu writes back to it is lost and only the return
// value gets out. The test that reads the written code calls LisätoiminnotValikko itself.
int16_t suorita(int16_t koodi, QString rivit = QString())
{
    return LisätoiminnotValikko(koodi, rivit);
}

// A window holding work it was not let to drop: it refuses to close.
class Keskeneräinen : public ui::Form {
public:
    Keskeneräinen() : Form(QStringLiteral("Keskeneräinen")) { hookUse = {false, false, false, false}; }
    // The unload mode is ignored, so the window refuses in the same way whoever asks it to close.
    void onQueryUnload(int16_t& cancel, ui::UnloadMode) override { cancel = -1; }
};

// Order matters in the third case: the name holds a purchase ledger word and the invoicing word,
// and must give 3, although invoicing alone gives 4. A name with no known word gives 0.
TEST(OhjelmaTyyppi, FirstMatchingWordOfTheProgramName)
{
    const std::pair<const char*, int16_t> tapaukset[] = {{"Zelvo-kirjanpito-ohjelma", 1},
                                                         {"Zelvo-PALKANLASKENTA", 2},
                                                         {"Ostoreskontra ja laskutus", 3},
                                                         {"Laskutus", 4},
                                                         {"Zelvo", 0}};
    // The program name is a global and this test has no fixture to restore it. The loop uses
    // EXPECT rather than ASSERT, so a failed case still reaches the restoring line.
    const QString ennen = Ohjelmanimi;
    for (const auto& [nimi, laji] : tapaukset) {
        Ohjelmanimi = QString::fromUtf8(nimi);
        EXPECT_EQ(OhjelmaTyyppi(), laji) << nimi;
    }
    Ohjelmanimi = ennen;
}

TEST_F(Lisätoiminnot, MenuRowEqualToABuiltInRowRunsTheBuiltInAction)
{
    // Picks count from 1. Eight built-in rows come first and the caller's row is the ninth, and
    // the line break ending the caller's text adds no empty tenth row.
    valinnat = {9};  // the caller's own row, spelled as a built-in one
    int16_t koodi = 0;
    QString rivit = QStringLiteral("Teksturi\r\n");
    LisätoiminnotValikko(koodi, rivit);
    EXPECT_EQ(koodi, 5);
    ASSERT_EQ(valintakysymykset.size(), 1);
    EXPECT_EQ(valintakysymykset[0].rivit.size(), 9);
    EXPECT_EQ(valintakysymykset[0].rivit.value(0), QStringLiteral("Palauta ennen ohjelmapäivitystä oleva tiedosto"));
    EXPECT_EQ(ui.lastText(), ToimintoEiKäytettävissäTeksti);  // no text editor in this version

    // The same pick with a text that equals no built-in row: the code comes back as 99, which
    // leaves the action to the caller.
    valinnat = {9};
    rivit = QStringLiteral("Oma toiminto\r\n");
    koodi = 0;
    LisätoiminnotValikko(koodi, rivit);
    EXPECT_EQ(koodi, 99);
}

TEST_F(Lisätoiminnot, WindowPositionResetDeclinedChangesNothing)
{
    tiedostoKirjoita(IkkunapaikatTiedostonimi, QByteArray(128, '\0'));
    ui.answers = {ui::MessageResult::No};
    suorita(LisätoimintoIkkunapaikatPerusasentoon);
    EXPECT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(QFile::exists(polku(IkkunapaikatTiedostonimi)));
    EXPECT_FALSE(päättyi());

    // Accepting takes the position file away, leaves a wparamet.bak and asks for a restart. The
    // single entry in päättymiset also shows that the declined round asked for no end.
    ui.answers = {ui::MessageResult::Yes};
    suorita(LisätoimintoIkkunapaikatPerusasentoon);
    EXPECT_FALSE(QFile::exists(polku(IkkunapaikatTiedostonimi)));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("wparamet.bak"))));
    ASSERT_EQ(päättymiset.size(), 1);
    EXPECT_TRUE(päättymiset[0].uudelleenkäynnistys);
}

TEST_F(Lisätoiminnot, EmptyDatabaseTakenIntoUseDirectlyKeepsTheOldAsBak)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Vanha"));
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QStringLiteral("Tyhjä"));
    Datahakemisto = polku(QString()) + u'/';
    valinnat = {1};
    EXPECT_EQ(suorita(LisätoimintoTyhjäTietokanta), 0);
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.Bak"))));
    // On a case-sensitive file system the two spellings are different files, so either one is
    // accepted.
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.Mdb"))) || QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Tyhjä tietokanta (Tyhjä_tietokanta.mdb) kopioitu")));
    EXPECT_TRUE(päättyi());
}

// Every file under the folder with its checksum, by path relative to the folder; the safety
// archives left out.
QMap<QString, QByteArray> sisältö(const QString& kansio)
{
    // Keyed by relative path with the checksum as value, so comparing two maps reveals added,
    // removed, renamed and changed files alike. Empty folders do not show in it.
    QMap<QString, QByteArray> tiedostot;
    QDirIterator kulku(kansio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (kulku.hasNext()) {
        QFile tiedosto(kulku.next());
        // fileName() is the whole path here. The slashes on both sides skip the files inside the
        // archive folder but keep a plain file bearing the folder's name, which is what the
        // obstacle cases plant.
        if (tiedosto.fileName().contains(QStringLiteral("/Automaattiset_varmistukset/")))
            continue;
        tiedosto.open(QIODevice::ReadOnly);
        tiedostot.insert(QDir(kansio).relativeFilePath(tiedosto.fileName()),
                         QCryptographicHash::hash(tiedosto.readAll(), QCryptographicHash::Sha256));
    }
    return tiedostot;
}

TEST_F(Lisätoiminnot, AnEmptyDatabaseReplacesNothingWithoutItsSafetyArchiveAndKeepsTheOldInACompanysOwnFolder)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Aloituskansio"));
    yritysLuo(QStringLiteral("Kp001/Zelvo.mdb"), QStringLiteral("Kp001"));
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QStringLiteral("Tyhjä"));
    const struct {
        const char* mikä;
        const char* kansio;   // the company's folder under the start folder
        const char* este;     // a name in the company folder taken by a file or a folder
        bool kansioEsteenä;
        const char* viesti;
    } tapaukset[] = {
        {"no archive, one company", "", "Automaattiset_varmistukset", false, "Tietokannasta ei saatu varmuuskopiota"},
        {"no archive, a company folder", "Kp001", "Automaattiset_varmistukset", false, "Tietokannasta ei saatu varmuuskopiota"},
        {"no .Bak, one company", "", "Zelvo.Bak", true, "Tietokannasta ei saatu kopiota Zelvo.Bak"},
        {"no .Bak, a company folder", "Kp001", "Zelvo.Bak", true, "Tietokannasta ei saatu kopiota Zelvo.Bak"},
    };
    for (const auto& t : tapaukset) {
        const QString yritys = polku(QString::fromUtf8(t.kansio));
        const QString este = yritys + u'/' + QString::fromUtf8(t.este);
        // A file in the archive folder's place keeps the folder from being created. A folder in
        // the place of Zelvo.Bak gets a subfolder, because a folder that is not empty cannot be
        // removed by a plain delete or replaced by a file.
        if (t.kansioEsteenä)
            QDir().mkpath(este + QStringLiteral("/sisältö"));
        else
            tiedostoKirjoita(QDir(polku(QString())).relativeFilePath(este), "tiedosto kansion paikalla");
        Datahakemisto = yritys + u'/';
        // Taken after the obstacle is in place, so that the obstacle itself does not count as a
        // change.
        const auto ennen = sisältö(polku(QString()));
        valinnat = {1};
        EXPECT_EQ(suorita(LisätoimintoTyhjäTietokanta), 0);
        EXPECT_EQ(sisältö(polku(QString())), ennen) << t.mikä;
        EXPECT_EQ(ui.lastText(), QString::fromUtf8(t.viesti) + QStringLiteral(", joten tyhjää tietokantaa ei otettu käyttöön. "
                                                                              "Tietokanta on ennallaan."))
            << t.mikä;
        EXPECT_TRUE(päättyi());
        // One of these calls clears a file and the other a folder; the one that does not fit does
        // nothing. The obstacles must be gone before the successful run below, which needs the
        // name Zelvo.Bak free in Kp001 and checks that the start folder has none.
        QFile::remove(este);
        QDir(este).removeRecursively();
    }
    // Taken into use in a company folder: the old database stays there as Zelvo.Bak, and the start
    // folder's database is not touched.
    const QByteArray vanha = tiiviste(QStringLiteral("Kp001/Zelvo.mdb"));
    const QByteArray aloituskansion = tiiviste(QStringLiteral("Zelvo.mdb"));
    Datahakemisto = polku(QStringLiteral("Kp001")) + u'/';
    valinnat = {1};
    EXPECT_EQ(suorita(LisätoimintoTyhjäTietokanta), 0);
    EXPECT_EQ(tiiviste(QStringLiteral("Kp001/Zelvo.Bak")), vanha);
    EXPECT_EQ(tiiviste(QStringLiteral("Kp001/Zelvo.mdb")), tiiviste(QStringLiteral("Tyhjä_tietokanta.mdb")));
    EXPECT_EQ(tiiviste(QStringLiteral("Zelvo.mdb")), aloituskansion);
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Zelvo.Bak"))));
}

TEST_F(Lisätoiminnot, AnEmptyDatabaseReplacesNothingWhileAWindowRefusesToClose)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Vanha"));
    yritysLuo(QStringLiteral("Tyhjä_tietokanta.mdb"), QStringLiteral("Tyhjä"));
    Datahakemisto = polku(QString()) + u'/';
    // The registry creates and holds the window, so the action meets it among the open windows
    // when it tries to end the program.
    Keskeneräinen& ikkuna = ui::forms().create<Keskeneräinen>();
    ikkuna.Show();
    valinnat = {1};
    EXPECT_EQ(suorita(LisätoimintoTyhjäTietokanta), 0);
    // Closing the windows has to come before any file is touched: with the window still loaded
    // there is no Zelvo.Bak, the database is in place and no end was recorded.
    EXPECT_TRUE(ikkuna.isLoaded());
    EXPECT_FALSE(päättyi());
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Zelvo.Bak"))));
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ohjelman lopetus ei onnistunut, tietokantaa ei vaihdettu"));
}

TEST_F(Lisätoiminnot, DeletingTheDatabaseSetsItAsideOrTellsThatNothingWasThere)
{
    // First round with no database in the folder: the message says that nothing was deleted, yet
    // the program still ends.
    ui.answers = {ui::MessageResult::Yes};
    suorita(LisätoimintoPoistaTietokanta);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("tietokantaa ei poistettu")));
    EXPECT_TRUE(päättyi());

    päättymiset.clear();
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    ui.answers = {ui::MessageResult::Yes};
    suorita(LisätoimintoPoistaTietokanta);
    // Deleting means renaming: the data remains as ZelvoOld.mdb although the message speaks of a
    // deletion.
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("ZelvoOld.mdb"))));
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Zelvo.mdb"))));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("on poistettu")));
}

}  // namespace

}  // namespace zelvo::test
