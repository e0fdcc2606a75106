// The updates that fill the update folder: from the update server over HTTPS and from a folder.

#include "HttpsTestipalvelin.h"
#include "Muistihuippu.h"
#include "Paketit.h"
#include "ScriptedUiServices.h"
#include "core/kaynnistys.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "forms/runkoyhteydet.h"
#include "platform/zip/ZipArchive.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "updater/PaivitysForm.h"
#include "updater/asennus.h"
#include "updater/levykepaivitys.h"
#include "updater/paketinteko.h"
#include "updater/paivityskansio.h"
#include "updater/tarkisteluku.h"
#include "updater/verkkopaivitys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <zip.h>

#include <tuple>

using namespace zelvo;

namespace {

class PäivitysTest : public ::testing::Test {
public:
    void SetUp() override
    {
        edellinenKansio = QDir::currentPath();
        Käynnistyshakemisto = ohjelma.path();
        Datahakemisto = ohjelma.path() + '/';
        OhjelmanLopetusKoukku = [this](int) { ++lopetukset; };
        test::TiedostoKirjoita(polku("ZelvoKp"), "käynnissä oleva ohjelma");
        test::TiedostoKirjoita(polku(Päivitysohjelma), "päivitysohjelma, joka asentaa tiedostot");
        test::TiedostoKirjoita(polku("Päivitys.tar"), TarkisteriviTee(polku(Päivitysohjelma)).toUtf8() + "\r\n");
    }
    void TearDown() override
    {
        ui::forms().reset();  // the next test opens the windows anew
        OhjelmanLopetusKoukku = nullptr;
        Käynnistyshakemisto.clear();
        Datahakemisto.clear();
        // The update from a folder goes into the program folder, which goes with the test.
        QDir::setCurrent(edellinenKansio);
    }

    QString polku(const QString& nimi) const { return ohjelma.filePath(nimi); }
    // A package of two files signed by the test's key, as the release tool makes it.
    QString pakettiTee(const QString& versio, const QByteArray& avain, const QString& nimi = "paketti.zip",
                       bool uusiPäivitysohjelma = false)
    {
        const QString kansio = lähteet.filePath(versio);
        test::TiedostoKirjoita(kansio + "/ZelvoKp", "uusi ohjelma " + versio.toUtf8());
        test::TiedostoKirjoita(kansio + "/ZelvoKp.Dat", QByteArray(300, 'm'));
        QStringList tiedostot{kansio + "/ZelvoKp", kansio + "/ZelvoKp.Dat"};
        if (uusiPäivitysohjelma) {
            test::TiedostoKirjoita(kansio + '/' + UusiPäivitysohjelma, "uusi päivitysohjelma");
            tiedostot.append(kansio + '/' + UusiPäivitysohjelma);
        }
        const QString zip = lähteet.filePath(nimi);
        EXPECT_TRUE(PakettiTee(zip, "kirjanpito", versio, tiedostot, avain));
        return zip;
    }
    QMap<QString, QByteArray> ohjelmakansio() const { return test::KansionSisältö(ohjelma.path()); }
    bool päivitysohjelmaKäynnistetty() const
    {
        return ui.startedPrograms.size() == 1 && ui.startedPrograms[0].program == polku(Päivitysohjelma)
               && ui.startedPrograms[0].arguments == QStringList{"ZelvoKp"};
    }

    QTemporaryDir ohjelma, lähteet;
    QString edellinenKansio;
    test::ScriptedUiServices ui;
    test::LuotettuTestiavain avain;
    int lopetukset = 0;
};

QByteArray lue(const QString& polku)
{
    QFile f(polku);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// An archive of the files by their entry names, each stored as it is, as another zip program may.
void tallentavaArkistoTee(const QString& polku, const QList<std::pair<QString, QString>>& tiedostot)
{
    int virhe = 0;
    zip_t* arkisto = zip_open(QFile::encodeName(polku).constData(), ZIP_CREATE | ZIP_TRUNCATE, &virhe);
    ASSERT_NE(arkisto, nullptr);
    for (const auto& [tiedosto, nimi] : tiedostot) {
        const zip_int64_t merkintä
            = zip_file_add(arkisto, nimi.toUtf8().constData(), zip_source_file(arkisto, QFile::encodeName(tiedosto).constData(), 0, -1), 0);
        ASSERT_GE(merkintä, 0);
        ASSERT_EQ(zip_set_file_compression(arkisto, zip_uint64_t(merkintä), ZIP_CM_STORE, 0), 0);
    }
    ASSERT_EQ(zip_close(arkisto), 0);
}

class VerkkopäivitysTest : public PäivitysTest {
public:
    void SetUp() override
    {
        PäivitysTest::SetUp();
        palvelin = std::make_unique<test::HttpsTestipalvelin>(palvelinkansio.path());
        ASSERT_TRUE(palvelin->käynnissä());
        Päivityspalvelin = palvelin->osoite("").chopped(1);
        PäivityksenHakuasetukset.varmenteet = palvelin->varmenne();
    }
    void TearDown() override
    {
        PäivityksenHakuasetukset = {};
        PäivitysTest::TearDown();
    }
    void hae(const QByteArray& paketti, const QString& tarkiste)
    {
        test::TiedostoKirjoita(palvelinkansio.filePath("paivitysfile.zip"), paketti);
        OhjelmapäivitysHae(1, tarkiste, false, [](const QString&) {});
    }

    QTemporaryDir palvelinkansio;
    std::unique_ptr<test::HttpsTestipalvelin> palvelin;
};

TEST_F(VerkkopäivitysTest, AGoodPackageLandsInTheUpdateFolderAndTheUpdaterStarts)
{
    const QByteArray paketti = lue(pakettiTee("14e", avain.pari.salainen, "paketti.zip", true));
    test::TiedostoKirjoita(palvelinkansio.filePath("info.txt"), "Tarkistekoodi:\r\n" + TarkistelukuLaske(paketti).toLatin1()
                                                                + "\r\n<loppu>\r\nUusin versio:\n14e\n<loppu>\n");
    EXPECT_TRUE(PäivitysinfoHae(1).contains("Uusin versio:\r\n14e\r\n"));

    hae(paketti, TarkistelukuLaske(paketti));
    EXPECT_EQ(lue(polku("Päivitystiedostot/ZelvoKp")), "uusi ohjelma 14e");
    EXPECT_TRUE(PakettiTarkasta(polku("Päivitystiedostot"), {.ohjelma = "kirjanpito"}) == PaketinVirhe::Ei);
    EXPECT_TRUE(päivitysohjelmaKäynnistetty());
    EXPECT_EQ(lopetukset, 1);
    // The start-up installs a new updater only when it is the verified package's, byte for byte.
    const QString uusi = polku("Päivitystiedostot/" + UusiPäivitysohjelma);
    EXPECT_TRUE(UusiPäivitysohjelmaOnTarkistettu(uusi));
    EXPECT_FALSE(UusiPäivitysohjelmaOnTarkistettu(polku("Päivitystiedostot/ZelvoKp")));
    test::TiedostoKirjoita(polku(UusiPäivitysohjelma), "toinen päivitysohjelma");
    EXPECT_FALSE(UusiPäivitysohjelmaOnTarkistettu(polku(UusiPäivitysohjelma)));
}

// A new updater left in the update folder is taken only from a package of the running program's
// version or newer: an older signed package's updater would take the program back.
TEST_F(PäivitysTest, ANewUpdaterOfAnOlderPackageIsNotTaken)
{
    const struct {
        const char* versio;
        bool otetaan;
    } tapaukset[] = {{"14c", false}, {"14d", true}, {"14e", true}};
    for (const auto& t : tapaukset) {
        QDir(polku(Päivityshakemisto)).removeRecursively();
        ASSERT_EQ(zip::unpackAll(pakettiTee(t.versio, avain.pari.salainen, "paketti.zip", true), polku(Päivityshakemisto)), zip::ZipOk);
        EXPECT_EQ(UusiPäivitysohjelmaOnTarkistettu(polku(Päivityshakemisto + '/' + UusiPäivitysohjelma)), t.otetaan) << t.versio;
    }
}

TEST_F(VerkkopäivitysTest, RefusedDownloadsLeaveTheProgramFolderAsItWas)
{
    const QByteArray hyvä = lue(pakettiTee("14e", avain.pari.salainen));
    QByteArray käännetty = hyvä;
    käännetty[40] = static_cast<char>(käännetty[40] ^ 0x01);  // inside the first file's data
    const QByteArray vieras = lue(pakettiTee("14e", AvainpariTee().salainen, "vieras.zip"));
    const QByteArray vanhempi = lue(pakettiTee("14c", avain.pari.salainen, "vanhempi.zip"));

    // A package without its signature, one with a file beyond its list, one with a "../" entry.
    const QString kansio = lähteet.filePath("14e");
    const QByteArray luettelo = LuetteloTee("kirjanpito", "14e", {kansio + "/ZelvoKp"});
    test::TiedostoKirjoita(lähteet.filePath(LuettelonNimi), luettelo);
    test::TiedostoKirjoita(lähteet.filePath(AllekirjoituksenNimi), LuetteloAllekirjoita(luettelo, avain.pari.salainen));
    const auto zip = [&](const QString& nimi, const QList<zelvo::zip::ZipEntrySource>& sisältö) {
        EXPECT_EQ(zelvo::zip::packFiles(lähteet.filePath(nimi), sisältö), zelvo::zip::ZipOk);
        return lue(lähteet.filePath(nimi));
    };
    const zelvo::zip::ZipEntrySource ohjelmaTiedosto{kansio + "/ZelvoKp", "ZelvoKp"};
    const zelvo::zip::ZipEntrySource lista{lähteet.filePath(LuettelonNimi), LuettelonNimi};
    const zelvo::zip::ZipEntrySource allekirjoitus{lähteet.filePath(AllekirjoituksenNimi), AllekirjoituksenNimi};
    const QByteArray allekirjoittamaton = zip("ei_allekirjoitusta.zip", {ohjelmaTiedosto, lista});
    const QByteArray ylimääräinen = zip("ylimaarainen.zip", {ohjelmaTiedosto, lista, allekirjoitus, {kansio + "/ZelvoKp.Dat", "ZelvoKp.Dat"}});
    const QByteArray ylös = zip("ylos.zip", {ohjelmaTiedosto, lista, allekirjoitus, {kansio + "/ZelvoKp.Dat", "../ZelvoKp.Dat"}});

    const auto ennen = ohjelmakansio();
    struct Tapaus {
        const char* kuvaus;
        QByteArray paketti;
        QString tarkiste;
    };
    const QList<Tapaus> tapaukset{
        {"flipped byte", käännetty, TarkistelukuLaske(hyvä)},
        {"flipped byte, matching check number", käännetty, TarkistelukuLaske(käännetty)},
        {"truncated download", hyvä.left(hyvä.size() - 40), TarkistelukuLaske(hyvä.left(hyvä.size() - 40))},
        {"wrong key", vieras, TarkistelukuLaske(vieras)},
        {"no signature", allekirjoittamaton, TarkistelukuLaske(allekirjoittamaton)},
        {"extra file", ylimääräinen, TarkistelukuLaske(ylimääräinen)},
        {"../ entry", ylös, TarkistelukuLaske(ylös)},
        {"older version", vanhempi, TarkistelukuLaske(vanhempi)},
    };
    for (const Tapaus& tapaus : tapaukset) {
        ui.startedPrograms.clear();
        QFile::remove(polku("tmp.zip"));
        hae(tapaus.paketti, tapaus.tarkiste);
        auto jälkeen = ohjelmakansio();
        for (auto it = jälkeen.begin(); it != jälkeen.end();)
            it = it.key().startsWith("Automaattiset_varmistukset/") ? jälkeen.erase(it) : std::next(it);
        EXPECT_EQ(jälkeen.keys(), ennen.keys()) << tapaus.kuvaus;
        EXPECT_EQ(jälkeen, ennen) << tapaus.kuvaus;
        EXPECT_TRUE(ui.startedPrograms.isEmpty()) << tapaus.kuvaus;
        EXPECT_EQ(ui.shown.last().text, "Ei saatu haettua ohjelmapäivitystä. Sitä ei joko löytynyt tai sitten vastasit "
                                        "palomuurin kysymykseen, että ohjelma ei saa hakea tietoa Internetistä.")
            << tapaus.kuvaus;
    }

    // A truncated transfer and a redirect to plain http fetch nothing.
    test::TiedostoKirjoita(palvelinkansio.filePath("paivitysfile.zip.katkaise"), "");
    hae(hyvä, TarkistelukuLaske(hyvä));
    QFile::remove(palvelinkansio.filePath("paivitysfile.zip.katkaise"));
    test::TiedostoKirjoita(palvelinkansio.filePath("paivitysfile.zip.ohjaus"), palvelin->httpOsoite("hyva.zip").toUtf8());
    test::TiedostoKirjoita(palvelinkansio.filePath("hyva.zip"), hyvä);
    OhjelmapäivitysHae(1, TarkistelukuLaske(hyvä), false, [](const QString&) {});
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
    EXPECT_FALSE(QFile::exists(polku("Päivitystiedostot/ZelvoKp")));
}

TEST_F(VerkkopäivitysTest, TheWindowShowsTheNewerChangesAndFetchesTheUpdate)
{
    const QByteArray paketti = lue(pakettiTee("14e", avain.pari.salainen));
    test::TiedostoKirjoita(palvelinkansio.filePath("paivitysfile.zip"), paketti);
    test::TiedostoKirjoita(palvelinkansio.filePath("info.txt"),
                           "Tarkistekoodi:\r\n" + TarkistelukuLaske(paketti).toLatin1()
                               + "\r\n<loppu>\r\nUusin versio:\n14e\n<loppu>\nyleisinfo:\n<b>Tervetuloa</b>\n<loppu>\n"
                                 "versio:\n14d\nvanha\n<loppu>\nversio:\n14e\nuusi\n<loppu>\n");
    QString info, muutokset;
    bool haettavissa = false;
    ui.modalActions.push_back([&](QWidget&) {
        auto& ikkuna = ui::forms().instance<PaivitysForm>();
        ikkuna.control("HaePäivitystiedot")->Click();
        info = ikkuna.control("Info")->Caption();
        muutokset = ikkuna.control("Tekstiruutu")->Text();
        haettavissa = ikkuna.control("HaeOhjelmapäivitys")->Enabled();
        ikkuna.control("HaeOhjelmapäivitys")->Click();
    });
    PäivitysFormAloitus(1);
    EXPECT_EQ(info, "<b>Tervetuloa</b>\r\n");
    // The text box keeps its lines by LF.
    EXPECT_EQ(muutokset.remove('\r'), "Versio 14e:\nuusi\n" + QString(100, '-') + "\n");
    EXPECT_TRUE(haettavissa);
    EXPECT_EQ(lue(polku("Päivitystiedostot/ZelvoKp")), "uusi ohjelma 14e");
    EXPECT_TRUE(päivitysohjelmaKäynnistetty());
}

// The copy of an information text with a definition error is a file of its own while the window
// is open and is gone when it closes; a file of the fixed name (a link planted there) is not used.
TEST_F(VerkkopäivitysTest, TheCopyOfAFaultyInformationTextIsATemporaryOfItsOwn)
{
    test::TiedostoKirjoita(palvelinkansio.filePath("info.txt"), "Uusin versio:\n14e\n<loppu>\nOutoavain:\nx\n<loppu>\n");
    const QString muualla = lähteet.filePath("muualla.txt");
    test::TiedostoKirjoita(muualla, "ennallaan");
    ASSERT_TRUE(QFile::link(muualla, polku("Info.tmp")));
    QStringList kopiot;
    QByteArray sisältö;
    ui.modalActions.push_back([&](QWidget&) {
        ui::forms().instance<PaivitysForm>().control("HaePäivitystiedot")->Click();
        kopiot = QDir(ohjelma.path()).entryList({"Info-*.tmp"}, QDir::Files);
        if (kopiot.size() == 1)
            sisältö = lue(polku(kopiot[0]));
    });
    PäivitysFormAloitus(1);
    ASSERT_EQ(kopiot.size(), 1);
    EXPECT_EQ(sisältö, "Uusin versio:\r\n14e\r\n<loppu>\r\nOutoavain:\r\nx\r\n<loppu>\r\n");
    EXPECT_EQ(lue(muualla), "ennallaan");
    EXPECT_TRUE(QFileInfo(polku("Info.tmp")).isSymLink());
    EXPECT_EQ(QDir(ohjelma.path()).entryList({"Info-*.tmp"}, QDir::Files), QStringList());
}

// The test code typed on the fetch button asks a version to pose as; cancelling or blanking the
// question keeps the running one, so a package of that version is still refused as not newer, and a
// blank version never lets a package past the check.
TEST_F(VerkkopäivitysTest, TheTestCodesVersionQuestionCancelledOrBlankKeepsTheRunningVersion)
{
    const QByteArray sama = lue(pakettiTee("14d", avain.pari.salainen));
    test::TiedostoKirjoita(palvelinkansio.filePath("paivitysfile.zip"), sama);
    test::TiedostoKirjoita(palvelinkansio.filePath("info.txt"), "Tarkistekoodi:\r\n" + TarkistelukuLaske(sama).toLatin1()
                                                                + "\r\n<loppu>\r\nUusin versio:\n14d\n<loppu>\n");
    for (const std::optional<QString>& vastaus : {std::optional<QString>(), std::optional<QString>("  ")}) {
        ui.inputAnswers.push_back(vastaus);
        ui.modalActions.push_back([&](QWidget&) {
            auto& ikkuna = ui::forms().instance<PaivitysForm>();
            QTest::keyClicks(ikkuna.control("HaePäivitystiedot")->widget(), "5183");
            ikkuna.control("HaePäivitystiedot")->Click();
            ikkuna.control("HaeOhjelmapäivitys")->Click();
        });
        PäivitysFormAloitus(1);
        EXPECT_EQ(Ohjelmaversio, "14d");
        EXPECT_TRUE(ui.inputAnswers.empty());
        EXPECT_TRUE(ui.startedPrograms.isEmpty());
        EXPECT_FALSE(QFile::exists(polku("Päivitystiedostot/ZelvoKp")));
        ui::forms().reset();
    }
    const QString versio = std::exchange(Ohjelmaversio, QString());
    EXPECT_EQ(PäivityspakettiValmistele(pakettiTee("14c", avain.pari.salainen, "vanhempi.zip")), PaketinVirhe::EiUudempi);
    Ohjelmaversio = versio;
    EXPECT_FALSE(QFile::exists(polku("Päivitystiedostot/ZelvoKp")));
}

TEST_F(PäivitysTest, FolderUpdateChecksTheCheckFileAndTheSignature)
{
    const QString paketti = pakettiTee("14e", avain.pari.salainen, "Ohjelmapäivitys.zip");
    const QString tar = TarkistetiedostonNimi(paketti);
    const auto valitse = [&] {
        ui.answers = {ui::MessageResult::No, ui::MessageResult::Yes, ui::MessageResult::Yes};
        ui.fileAnswers.push_back(ui::FileDialogResult{paketti});
        OhjelmaPäivitäLevykkeeltä();
    };

    test::TiedostoKirjoita(tar, "Zelvo-kir");
    valitse();
    EXPECT_TRUE(ui.shown.last().text.startsWith("Tarkistustiedostoa " + tar + " ei löydy."));
    test::TiedostoKirjoita(tar, "Toinen ohjelma,14e," + TarkistelukuLaske(lue(paketti)).toLatin1() + "\r\n");
    valitse();
    EXPECT_EQ(ui.shown.last().text, "Päivitystiedosto ei ole tähän ohjelmaan vaan seuraavaan ohjelmaan: Toinen ohjelma");
    test::TiedostoKirjoita(tar, "Zelvo-kirjanpito-ohjelma,14e,12345678\r\n");
    valitse();
    EXPECT_TRUE(ui.shown.last().text.startsWith("Päivityksen tarkistetiedoston tarkisteluvun laskenta antaa virheellisen"));
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
    EXPECT_EQ(lopetukset, 0);

    // An older release tool's version in the check file: the question names it beside the running one.
    test::TiedostoKirjoita(tar, "Zelvo-kirjanpito-ohjelma,14c," + TarkistelukuLaske(lue(paketti)).toLatin1() + "\r\n");
    valitse();
    EXPECT_TRUE(ui.shown.last().text.startsWith(
        "Päivitystiedosto tarkistettu. Päivityksen versio on 14c ja käytössä olevan ohjelman versio on 14d."));
    EXPECT_EQ(lue(polku("Päivitystiedostot/ZelvoKp")), "uusi ohjelma 14e");
    EXPECT_TRUE(päivitysohjelmaKäynnistetty());
    EXPECT_EQ(lopetukset, 1);
}

TEST_F(PäivitysTest, ARefusedPackageKeepsTheUpdateVerifiedBefore)
{
    ASSERT_EQ(PäivityspakettiValmistele(pakettiTee("14e", avain.pari.salainen)), PaketinVirhe::Ei);
    const auto tarkistettu = test::KansionSisältö(polku(Päivityshakemisto));
    ASSERT_EQ(tarkistettu.value("ZelvoKp"), "uusi ohjelma 14e");
    QByteArray käännetty = lue(pakettiTee("14f", avain.pari.salainen, "kaannetty.zip"));
    käännetty[40] = static_cast<char>(käännetty[40] ^ 0x01);
    test::TiedostoKirjoita(lähteet.filePath("kaannetty.zip"), käännetty);
    for (const QString& hylättävä : {pakettiTee("14f", AvainpariTee().salainen, "vieras.zip"), lähteet.filePath("kaannetty.zip"),
                                     pakettiTee("14c", avain.pari.salainen, "vanhempi.zip"), polku("puuttuu.zip")}) {
        EXPECT_NE(PäivityspakettiValmistele(hylättävä), PaketinVirhe::Ei) << hylättävä.toStdString();
        EXPECT_EQ(test::KansionSisältö(polku(Päivityshakemisto)), tarkistettu) << hylättävä.toStdString();
    }
    // A newer package that passes takes the folder's place, with nothing of the earlier left.
    test::TiedostoKirjoita(polku("Päivitystiedostot/jaanne"), "edellisen paketin ulkopuolelta");
    ASSERT_EQ(PäivityspakettiValmistele(pakettiTee("14f", avain.pari.salainen, "uudempi.zip")), PaketinVirhe::Ei);
    EXPECT_EQ(lue(polku("Päivitystiedostot/ZelvoKp")), "uusi ohjelma 14f");
    EXPECT_FALSE(QFile::exists(polku("Päivitystiedostot/jaanne")));
    EXPECT_EQ(QDir(ohjelma.path()).entryList({"Päivitystiedostot*"}, QDir::Dirs), QStringList{"Päivitystiedostot"});
}

TEST_F(PäivitysTest, APackageIsRefusedBeforeAnythingOfItIsUnpacked)
{
    // 50 MB of zeros under the program's name: signed by a key that is not trusted; under the
    // trusted key, beside a list that does not name it; and in place of the program file that the
    // genuine signed list names.
    const QString kansio = lähteet.filePath("suuri");
    ASSERT_TRUE(QDir().mkpath(kansio));
    {
        QFile nollat(kansio + "/ZelvoKp");
        ASSERT_TRUE(nollat.open(QIODevice::WriteOnly));
        nollat.resize(50 * 1024 * 1024);  // sparse: no disk taken
    }
    test::TiedostoKirjoita(kansio + "/ZelvoKp.Dat", "m");
    const QString vieras = lähteet.filePath("vieras.zip");
    ASSERT_TRUE(PakettiTee(vieras, "kirjanpito", "14e", {kansio + "/ZelvoKp"}, AvainpariTee().salainen));
    const QByteArray luettelo = LuetteloTee("kirjanpito", "14e", {kansio + "/ZelvoKp.Dat"});
    test::TiedostoKirjoita(lähteet.filePath(LuettelonNimi), luettelo);
    test::TiedostoKirjoita(lähteet.filePath(AllekirjoituksenNimi), LuetteloAllekirjoita(luettelo, avain.pari.salainen));
    const QString ylimääräinen = lähteet.filePath("ylimaarainen.zip");
    ASSERT_EQ(zelvo::zip::packFiles(ylimääräinen, {{kansio + "/ZelvoKp", "ZelvoKp"}, {kansio + "/ZelvoKp.Dat", "ZelvoKp.Dat"},
                                            {lähteet.filePath(LuettelonNimi), LuettelonNimi},
                                            {lähteet.filePath(AllekirjoituksenNimi), AllekirjoituksenNimi}}),
              zelvo::zip::ZipOk);
    test::TiedostoKirjoita(lähteet.filePath("ZelvoKp"), "uusi ohjelma");
    const QByteArray aito = LuetteloTee("kirjanpito", "14e", {lähteet.filePath("ZelvoKp"), kansio + "/ZelvoKp.Dat"});
    test::TiedostoKirjoita(lähteet.filePath(LuettelonNimi), aito);
    test::TiedostoKirjoita(lähteet.filePath(AllekirjoituksenNimi), LuetteloAllekirjoita(aito, avain.pari.salainen));
    const QString korvattu = lähteet.filePath("korvattu.zip");
    ASSERT_EQ(zelvo::zip::packFiles(korvattu, {{kansio + "/ZelvoKp", "ZelvoKp"}, {kansio + "/ZelvoKp.Dat", "ZelvoKp.Dat"},
                                        {lähteet.filePath(LuettelonNimi), LuettelonNimi},
                                        {lähteet.filePath(AllekirjoituksenNimi), AllekirjoituksenNimi}}),
              zelvo::zip::ZipOk);
    // The program file stored four bytes shorter than both the signed list and the archive's
    // directory say.
    test::TiedostoKirjoita(kansio + "/ZelvoKp", "uusi ohjelma 14e");
    const QByteArray pidempi = LuetteloTee("kirjanpito", "14e", {kansio + "/ZelvoKp", kansio + "/ZelvoKp.Dat"});
    test::TiedostoKirjoita(lähteet.filePath(LuettelonNimi), pidempi);
    test::TiedostoKirjoita(lähteet.filePath(AllekirjoituksenNimi), LuetteloAllekirjoita(pidempi, avain.pari.salainen));
    const QString lyhyt = lähteet.filePath("lyhyt.zip");
    tallentavaArkistoTee(lyhyt, {{lähteet.filePath("ZelvoKp"), "ZelvoKp"}, {kansio + "/ZelvoKp.Dat", "ZelvoKp.Dat"},
                                 {lähteet.filePath(LuettelonNimi), LuettelonNimi},
                                 {lähteet.filePath(AllekirjoituksenNimi), AllekirjoituksenNimi}});
    // The entry's size in its local header and in the central directory: the headers' size and
    // name length fields at their offsets, the name after them.
    QByteArray lyhyenTavut = lue(lyhyt);
    for (const auto& [tunniste, koko, nimenPituus, nimi] :
         {std::tuple{QByteArray("PK\x03\x04", 4), 22, 26, 30}, std::tuple{QByteArray("PK\x01\x02", 4), 24, 28, 46}}) {
        qsizetype kohta = lyhyenTavut.indexOf(tunniste);
        while (kohta >= 0 && (lyhyenTavut.mid(kohta + nimenPituus, 2) != QByteArray("\x07\x00", 2)
                              || lyhyenTavut.mid(kohta + nimi, 7) != "ZelvoKp"))
            kohta = lyhyenTavut.indexOf(tunniste, kohta + 4);
        ASSERT_GE(kohta, 0);
        lyhyenTavut.replace(kohta + koko, 4, QByteArray("\x10\x00\x00\x00", 4));
    }
    test::TiedostoKirjoita(lyhyt, lyhyenTavut);
    const auto ennen = ohjelmakansio();
    for (const auto& [paketti, syy] : {std::pair{vieras, PaketinVirhe::AllekirjoitusVäärä},
                                       std::pair{ylimääräinen, PaketinVirhe::YlimääräinenTiedosto},
                                       std::pair{korvattu, PaketinVirhe::TiivisteVäärä},
                                       std::pair{lyhyt, PaketinVirhe::TiivisteVäärä}}) {
        // In a child that may write no file over a megabyte: unpacking would stop it.
        EXPECT_TRUE(test::MuistihuippuLapsessa([&paketti = paketti] { PäivityspakettiValmistele(paketti); }, 1024 * 1024)) << paketti.toStdString();
        int purku = -1;
        EXPECT_EQ(PäivityspakettiValmistele(paketti, &purku), syy) << paketti.toStdString();
        EXPECT_EQ(purku, 0);
        EXPECT_EQ(ohjelmakansio(), ennen) << paketti.toStdString();
    }
}

TEST_F(PäivitysTest, TheUpdaterStartsOnlyWhenItsCheckFileMatches)
{
    QFile::remove(polku("Päivitys.tar"));
    PäivitysohjelmaKäynnistä();
    EXPECT_EQ(ui.shown.last().text, "Päivitys-ohjelman tarkisteen laskemisessa virhe 2. Ohjelmapäivitystä ei voida "
                                    "suorittaa. Ota yhteyttä Rozaveva.");
    test::TiedostoKirjoita(polku("Päivitys.tar"), "Zelvo-kirjanpito-ohjelma,14d,12345678\r\n");
    PäivitysohjelmaKäynnistä();
    EXPECT_TRUE(ui.shown.last().text.startsWith("Päivitys-ohjelman tarkisteen laskemisessa virhe 3."));
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
    EXPECT_EQ(lopetukset, 2);
}

TEST_F(PäivitysTest, TheDisketteUpdateFindsNoFiles)
{
    ui.answers = {ui::MessageResult::Yes};
    OhjelmaPäivitäLevykkeeltä();
    EXPECT_EQ(ui.shown.last().text, "Levykkeellä ei ole yhtään tiedostoa, joten se ei voi olla päivityslevyke");
    EXPECT_TRUE(ui.startedPrograms.isEmpty());
    EXPECT_EQ(lopetukset, 0);
}

}  // namespace
