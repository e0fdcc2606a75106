#include "Paketit.h"
#include "ScriptedUiServices.h"
#include "core/tiedostot.h"
#include "updater/asennus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelvo;

namespace {

class AsennusTest : public ::testing::Test {
public:
    void SetUp() override
    {
        test::TiedostoKirjoita(polku("ZelvoKp"), "vanha ohjelma");
        QFile::setPermissions(polku("ZelvoKp"), QFileDevice::Permissions(0x7755));
        test::TiedostoKirjoita(polku("ZelvoKp.Dat"), "vanhat määritykset");
        test::TiedostoKirjoita(polku("Zelvo.mdb"), "kirjanpito");
        test::TiedostoKirjoita(polku("Vanhat/edellinen"), "edellisen päivityksen tiedosto");
        asetukset.hakemisto = kansio.path();
        asetukset.käynnistettävä = "ZelvoKp";
        asetukset.lukonOdotusSek = 0.5;
    }
    void TearDown() override { AsennuksenKopioKoukku = nullptr; }

    QString polku(const QString& nimi) const { return kansio.filePath(nimi); }
    void pakettiValmiiksi()
    {
        test::PakettikansioTee(polku("Päivitystiedostot"),
                               {{"ZelvoKp", "uusi ohjelma"}, {"ZelvoKp.Dat", "uudet määritykset"}, {"Uusi.lis", "uusi lista"}},
                               "14e", avain.pari.salainen);
        test::TiedostoKirjoita(polku("Päivitystiedostot/päivitysfile.zip"), "ladattu paketti");
    }
    QMap<QString, QByteArray> ohjelmakansio() const
    {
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
    EXPECT_EQ(mittari, QList<int>({0, 33, 66, 100}));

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
    for (const QString& argumentti : {QString(), QStringLiteral("/usr/bin/xterm"), QStringLiteral("../muu")}) {
        pakettiValmiiksi();
        asetukset.käynnistettävä = argumentti;
        EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::Asennettu);
        EXPECT_TRUE(ui.startedPrograms.isEmpty()) << argumentti.toStdString();
        EXPECT_TRUE(ui.shown.last().text.endsWith("hakemistoon ..\\Vanhat."));
    }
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
        return ++kopiot == 3 ? 70 : FileKopio(uusi, kohde);
    };
    QString loki;
    EXPECT_EQ(PäivitysAsenna(asetukset, &loki), AsennuksenTulos::Epäonnistui);
    EXPECT_TRUE(loki.contains("ZelvoKp.Dat\r\n*** HUOM! VIRHE 70 EDELLISEN TIEDOSTON KOPIOINNISSA ***\r\n"));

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
    const QList<Tapaus> tapaukset{
        {"flipped byte", [](AsennusTest& t) { test::TiedostoKirjoita(t.polku("Päivitystiedostot/ZelvoKp"), "uusi ohjelmA"); }},
        {"extra file", [](AsennusTest& t) { test::TiedostoKirjoita(t.polku("Päivitystiedostot/libpaha.so"), "x"); }},
        {"no signature", [](AsennusTest& t) { QFile::remove(t.polku("Päivitystiedostot/" + AllekirjoituksenNimi)); }},
        {"wrong key", [](AsennusTest& t) { LuotetutAvaimet() = {AvainpariTee().julkinen}; }},
        {"no trusted key", [](AsennusTest& t) { LuotetutAvaimet().clear(); }},
        {"sub-folder", [](AsennusTest& t) { QDir().mkpath(t.polku("Päivitystiedostot/alikansio")); }},
        {"the installed version", [](AsennusTest& t) { t.asetukset.käytössäOlevaVersio = "14e"; }},
        {"an older version", [](AsennusTest& t) { t.asetukset.käytössäOlevaVersio = "15a"; }},
    };
    const auto ennen = ohjelmakansio();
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
    EXPECT_LT(kello.elapsed(), 3000);
    EXPECT_EQ(ohjelmakansio(), ennen);
    EXPECT_TRUE(ui.startedPrograms.isEmpty());

    ohjelmanLukko.unlock();
    EXPECT_EQ(PäivitysAsenna(asetukset), AsennuksenTulos::Asennettu);
}

}  // namespace
