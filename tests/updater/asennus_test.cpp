/*
 * Runs the updater's install in temporary program folders and checks what it leaves there, which
 * dialogs it shows and which programs it starts. The fixture lays out an old program, and its
 * tests add a signed package and then damage, block or cut short the install. The last part runs
 * the same install in a child process, kills it during the copying and checks that the next
 * program start finds one whole set of files. The trusted keys and AsennuksenKopioKoukku are
 * shared by the whole process, so the tests put them back after use; the child gets its folder and
 * key through the environment.
 */
#include "Lapsiprosessi.h"
#include "Paketit.h"
#include "ScriptedUiServices.h"
#include "core/kaynnistys.h"
#include "core/tiedostot.h"
#include "updater/asennus.h"
#include "updater/paivitysasennus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// An old installation and a key pair, made anew for each test. The destructor of avain restores
// the trusted keys even when a test has replaced them.
class AsennusTest : public ::testing::Test {
public:
    void SetUp() override
    {
        test::TiedostoKirjoita(polku("ZelvoKp"), "vanha ohjelma");
        // Read, write and run for the owner, read and run for the rest. The installed file has to
        // take these over, which the first test checks.
        QFile::setPermissions(polku("ZelvoKp"), QFileDevice::Permissions(0x7755));
        test::TiedostoKirjoita(polku("ZelvoKp.Dat"), "vanhat määritykset");
        test::TiedostoKirjoita(polku("Zelvo.mdb"), "kirjanpito");
        // Left from an earlier update: an install that gets as far as copying clears it out, a
        // refused one leaves it.
        test::TiedostoKirjoita(polku("Vanhat/edellinen"), "edellisen päivityksen tiedosto");
        asetukset.hakemisto = kansio.path();
        asetukset.käynnistettävä = "ZelvoKp";
        asetukset.lukonOdotusSek = 0.5;
    }
    // The hook may hold references to a test's local variables, so it must not outlive the test.
    void TearDown() override { AsennuksenKopioKoukku = nullptr; }

    QString polku(const QString& nimi) const { return kansio.filePath(nimi); }
    // Changes a file of the update folder in place.
    void muuta(const QString& nimi, const std::function<void(QByteArray&)>& muutos)
    {
        QFile f(polku("Päivitystiedostot/" + nimi));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray sisältö = f.readAll();
        f.close();
        const QByteArray alkuperäinen = sisältö;
        muutos(sisältö);
        // A change without effect would leave a valid package, and the case would test nothing.
        ASSERT_NE(sisältö, alkuperäinen);
        test::TiedostoKirjoita(f.fileName(), sisältö);
    }
    void pakettiValmiiksi()
    {
        test::PakettikansioTee(polku("Päivitystiedostot"),
                               {{"ZelvoKp", "uusi ohjelma"}, {"ZelvoKp.Dat", "uudet määritykset"}, {"Uusi.lis", "uusi lista"}},
                               "14e", avain.pari.salainen);
        // Written after the signing, so the list doesn't name it; the install has to tolerate it
        // and still refuse other unlisted files.
        test::TiedostoKirjoita(polku("Päivitystiedostot/päivitysfile.zip"), "ladattu paketti");
    }
    QMap<QString, QByteArray> ohjelmakansio() const
    {
        // Leaves out what a run may change without installing anything, namely the update folder,
        // the log and the lock, so that snapshots from before and after can be compared.
        QMap<QString, QByteArray> sisältö = test::KansionSisältö(kansio.path());
        for (auto it = sisältö.begin(); it != sisältö.end();)
            it = it.key().startsWith("Päivitystiedostot/") || it.key() == PäivitysLoki || it.key() == "ZelvoKp.lock"
                     ? sisältö.erase(it)
                     : std::next(it);
        return sisältö;
    }

    QTemporaryDir kansio;
    test::ScriptedUiServices ui;
    test::LuotettuTestiavain avain;
    AsennusAsetukset asetukset;
};

TEST_F(AsennusTest, InstallsTheSignedFilesKeepsTheOldOnesAndWritesTheLog)
{
    pakettiValmiiksi();
    asetukset.käytössäOlevaVersio = "14d";
    QList<int> mittari;
    asetukset.edistyminen = [&mittari](int prosentti) { mittari << prosentti; };
    QString loki;
    EXPECT_EQ(PäivitysAsenna(asetukset, &loki), AsennuksenTulos::Asennettu);
    // Three files give steps of 100 / 3 rounded down, from 0 before the first to 100 after the
    // last.
    EXPECT_EQ(mittari, QList<int>({0, 33, 66, 100}));

    // Files are taken in name order, Uusi.lis first; the failing third copy in a later test relies
    // on ZelvoKp.Dat being last.
    const QString odotettu =
        "Päivityksen lopuksi kopioidaan haetut tiedostot vanhojen tilalle. Odota.\r\n"
        "Kopioitavat tiedostot=Uusi.lis\r\nZelvoKp\r\nZelvoKp.Dat\r\n\r\n"
        "\r\n"
        "Kopioidaan seuraavat tiedostot:\r\n"
        "Uusi.lis\r\nZelvoKp\r\nZelvoKp.Dat\r\n";
    EXPECT_EQ(loki, odotettu);
    QFile lokitiedosto(polku(PäivitysLoki));
    ASSERT_TRUE(lokitiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(lokitiedosto.readAll()), odotettu + "\r\n");

    const auto sisältö = ohjelmakansio();
    EXPECT_EQ(sisältö.value("ZelvoKp"), "uusi ohjelma");
    EXPECT_EQ(sisältö.value("ZelvoKp.Dat"), "uudet määritykset");
    EXPECT_EQ(sisältö.value("Uusi.lis"), "uusi lista");
    EXPECT_EQ(sisältö.value("Zelvo.mdb"), "kirjanpito");
    // "Vanhat" holds this run's replaced files only; zip files are not installed.
    EXPECT_EQ(sisältö.value("Vanhat/ZelvoKp"), "vanha ohjelma");
    EXPECT_EQ(sisältö.value("Vanhat/ZelvoKp.Dat"), "vanhat määritykset");
    EXPECT_FALSE(sisältö.contains("Vanhat/edellinen"));
    EXPECT_FALSE(sisältö.contains("Vanhat/Uusi.lis"));
    EXPECT_FALSE(sisältö.contains("päivitysfile.zip"));
    EXPECT_FALSE(QFile::exists(polku(KeskeneräinenAsennus)));
    EXPECT_EQ(QFile::permissions(polku("ZelvoKp")), QFileDevice::Permissions(0x7755));

    ASSERT_EQ(ui.startedPrograms.size(), 1);
    EXPECT_EQ(ui.startedPrograms[0].program, polku("ZelvoKp"));
    EXPECT_TRUE(ui.startedPrograms[0].arguments.isEmpty());
    EXPECT_TRUE(ui.shown.last().text.endsWith("että ohjelman versionumero on päivittynyt uudeksi."));
}

TEST_F(AsennusTest, StartsOnlyTheProgramOfItsFolder)
{
    // An empty name or a path outside the folder doesn't stop the install, only the start of a
    // program. The fixture sets no installed version, so the same 14e can be installed again each
    // round.
    for (const QString& argumentti : {QString(), QStringLiteral("/usr/bin/xterm"), QStringLiteral("../muu")}) {
        pakettiValmiiksi();
        asetukset.käynnistettävä = argumentti;
        EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::Asennettu);
        EXPECT_TRUE(ui.startedPrograms.isEmpty()) << argumentti.toStdString();
        EXPECT_TRUE(ui.shown.last().text.endsWith("hakemistoon ..\\Vanhat."));
    }
    // Letter case and the .EXE ending don't matter. The package is still in place after the
    // earlier installs, so it isn't rebuilt here.
    asetukset.käynnistettävä = "ZELVOKP.EXE";
    EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::Asennettu);
    ASSERT_EQ(ui.startedPrograms.size(), 1);
    EXPECT_EQ(ui.startedPrograms[0].program, polku("ZelvoKp"));
}

TEST_F(AsennusTest, AFailedCopyPutsEveryFileBackAndStartsTheOldProgram)
{
    pakettiValmiiksi();
    const auto ennen = ohjelmakansio();
    int kopiot = 0;
    AsennuksenKopioKoukku = [&kopiot](const QString& uusi, const QString& kohde) {
        // Copies 1 and 2 are real, so the new Uusi.lis and ZelvoKp are already in place when
        // ZelvoKp.Dat fails with error 70; later calls copy normally again.
        return ++kopiot == 3 ? 70 : FileKopio(uusi, kohde);
    };
    QString loki;
    EXPECT_EQ(PäivitysAsenna(asetukset, &loki), AsennuksenTulos::Epäonnistui);
    EXPECT_TRUE(loki.contains("ZelvoKp.Dat\r\n*** HUOM! VIRHE 70 EDELLISEN TIEDOSTON KOPIOINNISSA ***\r\n"));

    // The copies this run saved are set aside, and edellinen is expected to be gone because the
    // run clears the old ones. All else must be as before, so the added Uusi.lis has to be removed
    // again.
    auto jälkeen = ohjelmakansio();
    for (auto it = jälkeen.begin(); it != jälkeen.end();)
        it = it.key().startsWith("Vanhat/") ? jälkeen.erase(it) : std::next(it);
    auto odotettu = ennen;
    odotettu.remove("Vanhat/edellinen");
    EXPECT_EQ(jälkeen, odotettu);
    EXPECT_FALSE(QFile::exists(polku(KeskeneräinenAsennus)));
    EXPECT_TRUE(ui.shown.last().text.startsWith("Päivitys epäonnistui"));
    ASSERT_EQ(ui.startedPrograms.size(), 1);
    EXPECT_EQ(ui.startedPrograms[0].program, polku("ZelvoKp"));
}

TEST_F(AsennusTest, AnInstallCutOffMidwayIsPutBackFirst)
{
    // The state a killed run leaves: the old files saved, two of three replaced, the mark written.
    test::TiedostoKirjoita(polku("Vanhat/ZelvoKp"), "vanha ohjelma");
    test::TiedostoKirjoita(polku("Vanhat/ZelvoKp.Dat"), "vanhat määritykset");
    test::TiedostoKirjoita(polku("Uusi.lis"), "uusi lista");
    test::TiedostoKirjoita(polku("ZelvoKp"), "uusi ohjelma");
    // U marks a file the update added, which is deleted, and V one it replaced, which comes back
    // from Vanhat.
    test::TiedostoKirjoita(polku(KeskeneräinenAsennus), "U Uusi.lis\nV ZelvoKp\nV ZelvoKp.Dat\n");

    // A run with nothing new to install still puts the files back first.
    EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::EiTiedostoja);
    EXPECT_EQ(ui.shown.last().text, "Ei päivitettäviä tiedostoja");
    const auto sisältö = ohjelmakansio();
    EXPECT_EQ(sisältö.value("ZelvoKp"), "vanha ohjelma");
    EXPECT_EQ(sisältö.value("ZelvoKp.Dat"), "vanhat määritykset");
    EXPECT_FALSE(sisältö.contains("Uusi.lis"));
    EXPECT_FALSE(QFile::exists(polku(KeskeneräinenAsennus)));
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
}

TEST_F(AsennusTest, RefusedPackagesChangeNothing)
{
    struct Tapaus {
        const char* kuvaus;
        std::function<void(AsennusTest&)> turmele;
    };
    // Each case spoils one thing in a setup that would otherwise install. The flipped byte keeps
    // the file's length, and 14f is still newer than the installed 14d, so neither size nor
    // version can be the reason for those refusals.
    const QList<Tapaus> tapaukset{
        {"flipped byte", [](AsennusTest& t) { test::TiedostoKirjoita(t.polku("Päivitystiedostot/ZelvoKp"), "uusi ohjelmA"); }},
        {"extra file", [](AsennusTest& t) { test::TiedostoKirjoita(t.polku("Päivitystiedostot/libpaha.so"), "x"); }},
        {"no signature", [](AsennusTest& t) { QFile::remove(t.polku("Päivitystiedostot/" + AllekirjoituksenNimi)); }},
        {"tampered signature",
         [](AsennusTest& t) { t.muuta(AllekirjoituksenNimi, [](QByteArray& s) { s[0] = s[0] == '0' ? '1' : '0'; }); }},
        {"list changed after signing",
         [](AsennusTest& t) { t.muuta(LuettelonNimi, [](QByteArray& s) { s.replace("14e", "14f"); }); }},
        {"wrong key", [](AsennusTest& t) { LuotetutAvaimet() = {AvainpariTee().julkinen}; }},
        {"no trusted key", [](AsennusTest& t) { LuotetutAvaimet().clear(); }},
        {"sub-folder", [](AsennusTest& t) { QDir().mkpath(t.polku("Päivitystiedostot/alikansio")); }},
        {"the installed version", [](AsennusTest& t) { t.asetukset.käytössäOlevaVersio = "14e"; }},
        {"an older version", [](AsennusTest& t) { t.asetukset.käytössäOlevaVersio = "15a"; }},
    };
    const auto ennen = ohjelmakansio();
    // The cases change the update folder, the trusted keys and the installed version, so all three
    // are reset first; otherwise a later case could be refused for an earlier one's reason.
    for (const Tapaus& tapaus : tapaukset) {
        QDir(polku("Päivitystiedostot")).removeRecursively();
        LuotetutAvaimet() = {avain.pari.julkinen};
        asetukset.käytössäOlevaVersio = "14d";
        pakettiValmiiksi();
        tapaus.turmele(*this);
        ui.startedPrograms.clear();
        EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::TarkistusEpäonnistui) << tapaus.kuvaus;
        EXPECT_EQ(ohjelmakansio(), ennen) << tapaus.kuvaus;
        EXPECT_TRUE(ui.shown.last().text.startsWith("Päivityksen tiedostoja ei asennettu.")) << tapaus.kuvaus;
        EXPECT_EQ(ui.startedPrograms.size(), 1) << tapaus.kuvaus;
    }
}

TEST_F(AsennusTest, WaitsForTheProgramsLockWithinItsBound)
{
    pakettiValmiiksi();
    const auto ennen = ohjelmakansio();
    QLockFile ohjelmanLukko(polku("ZelvoKp.lock"));
    ASSERT_TRUE(ohjelmanLukko.tryLock());
    QElapsedTimer kello;
    kello.start();
    EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::OhjelmaKäynnissä);
    // The fixture sets the wait to 0.5 s; the wider bound leaves room for a slow machine.
    EXPECT_LT(kello.elapsed(), 3000);
    EXPECT_EQ(ohjelmakansio(), ennen);
    EXPECT_TRUE(ui.startedPrograms.isEmpty());

    ohjelmanLukko.unlock();
    // The refusal left the package untouched, so the same one installs once the lock is free.
    EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::Asennettu);
}

// The parent passes the first three to the child as environment variables; the child answers with
// the two texts below them as lines on its output.
const char* const LapsenKansio = "ZELVO_ASENNUS_KANSIO";
const char* const LapsenAvain = "ZELVO_ASENNUS_AVAIN";
const char* const LapsiPysähtyy = "ZELVO_ASENNUS_PYSAHDY";
const char* const KopiointiAlkaa = "kopiointi alkaa";
const char* const PuoletKopioitu = "puolet kopioitu";
// The number of osa files. With ZelvoKp and Lisätty.lis the update has 122 files, and the child
// told to stop does so after copy 60.
constexpr int Osia = 120;

// The child of the kill test below: the updater's install of the folder's update; told so, it
// stops halfway through replacing the files to be killed there.
TEST(AsennusLapsi, DISABLED_AsentaaKansionPäivityksen)
{
    LuotetutAvaimet() = {QByteArray::fromHex(qgetenv(LapsenAvain))};
    test::ScriptedUiServices ui;
    AsennusAsetukset asetukset;
    asetukset.hakemisto = qEnvironmentVariable(LapsenKansio);
    bool kerrottu = false;
    asetukset.lokiNäytä = [&kerrottu](const QString& loki) {
        // The log may be shown several times with this heading in it; the flag sends the mark
        // once.
        if (!kerrottu && loki.contains("Kopioidaan seuraavat tiedostot")) {
            kerrottu = true;
            std::printf("%s\n", KopiointiAlkaa);
            // Output that doesn't go to a terminal is normally buffered; without the flush the
            // parent would see the mark too late.
            std::fflush(stdout);
        }
    };
    int kopioitu = 0;
    if (qEnvironmentVariableIsSet(LapsiPysähtyy))
        AsennuksenKopioKoukku = [&kopioitu](const QString& uusi, const QString& ohjelmatiedosto) {
            // Copied before it is counted, so at the stop the 60th file is already in place.
            const int virhe = FileKopio(uusi, ohjelmatiedosto);
            if (++kopioitu == Osia / 2) {
                std::printf("%s\n", PuoletKopioitu);
                std::fflush(stdout);
                QThread::sleep(60);
            }
            return virhe;
        };
    PäivitysAsenna(asetukset);
}

// A program folder of many old files and an update that replaces them all and adds one.
void KeskeytettäväKansio(const QString& kansio, const QByteArray& salainenAvain)
{
    QMap<QString, QByteArray> uudet;
    for (int i = 0; i < Osia; ++i) {
        const QString nimi = QString("osa%1.lis").arg(i, 3, 10, QChar('0'));
        // OhjelmatiedostojenTila() goes by the first word of each file, vanha or uusi; the 32 KiB
        // after it make the copying last longer.
        test::TiedostoKirjoita(kansio + '/' + nimi, "vanha " + QByteArray(32768, 'v'));
        uudet.insert(nimi, "uusi " + QByteArray(32768, 'u'));
    }
    test::TiedostoKirjoita(kansio + "/ZelvoKp", "vanha ohjelma");
    uudet.insert("ZelvoKp", "uusi ohjelma");
    uudet.insert("Lisätty.lis", "uusi lista");
    test::PakettikansioTee(kansio + "/Päivitystiedostot", uudet, "14e", salainenAvain);
}

// "vanha" when every program file is the old one, "uusi" when every one is new, else "sekaisin".
QString OhjelmatiedostojenTila(const QString& kansio)
{
    const QMap<QString, QByteArray> sisältö = test::KansionSisältö(kansio);
    // The added file counts as new when present and as old when missing, so one of the counts
    // starts at 1 and both can't be 0 at the end.
    int vanhoja = sisältö.contains("Lisätty.lis") ? 0 : 1;
    int uusia = 1 - vanhoja;
    for (auto it = sisältö.begin(); it != sisältö.end(); ++it) {
        // Skips the sub-folders, whose saved and downloaded copies would make any state look
        // mixed.
        if (it.key().contains('/') || !(it.key().startsWith("osa") || it.key() == "ZelvoKp"))
            continue;
        (it.value().startsWith("vanha") ? vanhoja : uusia) += 1;
    }
    return uusia == 0 ? "vanha" : vanhoja == 0 ? "uusi" : "sekaisin";
}

// Runs the install in a child on the folder; killed at the halfway mark, or `tappoHetki` ms after
// the copying began. The ms from the start of the copying to the end of the child.
qint64 AsennusLapsenaAja(const QString& kansio, const QByteArray& julkinenAvain, std::optional<int> tappoHetki, bool puolivälissä)
{
    test::Lapsiajo ajo{"AsennusLapsi.*", {{LapsenKansio, kansio}, {LapsenAvain, QString::fromLatin1(julkinenAvain.toHex())}},
                       puolivälissä ? PuoletKopioitu : KopiointiAlkaa, tappoHetki};
    if (puolivälissä)
        ajo.ympäristö.insert(LapsiPysähtyy, "1");
    return test::LapsiAja(ajo);
}

TEST(AsennuksenKeskeytys, AProgramStartedAfterAKilledInstallRunsOnTheOldFilesOrTheNewOnly)
{
    test::LuotettuTestiavain avain;
    test::ScriptedUiServices ui;
    OhjelmapäivitysAsenna();
    QTemporaryDir kokonainen;
    KeskeytettäväKansio(kokonainen.path(), avain.pari.salainen);
    // An uninterrupted run shows that the child installs at all, and its length sets the range for
    // the random moments below.
    const qint64 kesto = AsennusLapsenaAja(kokonainen.path(), avain.pari.julkinen, std::nullopt, false);
    ASSERT_EQ(OhjelmatiedostojenTila(kokonainen.path()), "uusi");
    EXPECT_TRUE(KeskeneräinenPäivitysKäsittele(kokonainen.path()));

    // Killed halfway through replacing the files, and at random moments of the copying.
    for (int kierros = 0; kierros < 4; ++kierros) {
        // The upper bound is exclusive and must be at least 1, hence the qMax for a copying
        // measured as 0 ms.
        const int hetki = kierros == 0 ? 0 : int(QRandomGenerator::global()->bounded(qMax<qint64>(kesto, 1)));
        SCOPED_TRACE(QString("round %1, killed %2 ms into a copying of %3 ms").arg(kierros).arg(hetki).arg(kesto).toStdString());
        QTemporaryDir kansio;
        KeskeytettäväKansio(kansio.path(), avain.pari.salainen);
        AsennusLapsenaAja(kansio.path(), avain.pari.julkinen, hetki, kierros == 0);
        // The mark file tells whether the child ended with the install unfinished.
        const bool kesken = QFile::exists(kansio.filePath(KeskeneräinenAsennus));
        // Only the halfway round is certain to leave the mark; a random moment may fall before or
        // after the replacing.
        if (kierros == 0) {
            ASSERT_TRUE(kesken);
        }
        ui.shown.clear();
        // The program's start: it runs only on a whole set of files.
        EXPECT_EQ(KeskeneräinenPäivitysKäsittele(kansio.path()), !kesken);
        // With no mark left the files may be all old or all new, depending on the moment, but not
        // a mixture.
        EXPECT_NE(OhjelmatiedostojenTila(kansio.path()), "sekaisin");
        EXPECT_FALSE(QFile::exists(kansio.filePath(KeskeneräinenAsennus)));
        if (kesken) {
            EXPECT_EQ(OhjelmatiedostojenTila(kansio.path()), "vanha");
            EXPECT_TRUE(ui.lastText().contains("ohjelman vanhat tiedostot palautettiin")) << ui.lastText().toStdString();
        }
    }
}

}  // namespace
