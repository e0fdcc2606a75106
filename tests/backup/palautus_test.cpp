// Restores replace the company database only with a checked company database, after a safety
// archive, in one rename; everything else is refused with the company folder left as it was.

#include "VarmistusTesti.h"

#include "backup/palautus.h"
#include "backup/turvallinenkopio.h"
#include "forms/runkoyhteydet.h"
#include "platform/zip/ZipArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvo::test {

namespace {

class Palautus : public VarmistusTesti {
protected:
    void SetUp() override
    {
        VarmistusTesti::SetUp();
        varmistettu = tiiviste(yritys.polku());
        ASSERT_EQ(TiedostoPakkaaTarkistaen(yritys.polku(), arkisto()), 0);
        ASSERT_EQ(TiedostoKopioiTarkistaen(yritys.polku(), lähteet.filePath(QStringLiteral("Zelvo.mdb"))), 0);
        muuta();
    }
    QString arkisto() const { return lähteet.filePath(QStringLiteral("Zelvo.zip")); }
    QString lähde(const QString& nimi) const { return lähteet.filePath(nimi); }
    QByteArray tietokanta() const
    {
        QFile f(yritys.polku());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList turvaArkistot() const
    {
        return QDir(tiedosto(QStringLiteral("Automaattiset_varmistukset"))).entryList({QStringLiteral("*Ennen_varmuuskopion_palautusta*")}, QDir::Files);
    }

    QTemporaryDir lähteet;
    QByteArray varmistettu;
};

TEST_F(Palautus, AZipAndAPlainCopyGiveTheBooksBackBitForBitEachAfterASafetyArchiveOfItsOwn)
{
    PalautusTulos tulos = ArkistoPalauta(arkisto());
    ASSERT_TRUE(tulos.onnistui()) << tulos.syy.toStdString();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    muuta();
    tulos = TiedostoPalauta(lähde(QStringLiteral("ZELVO.MDB")));
    ASSERT_TRUE(tulos.onnistui()) << tulos.syy.toStdString();
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    // Two restores in the same second: two safety archives.
    EXPECT_EQ(turvaArkistot(), (QStringList{QStringLiteral("20210105_120000-2_Ennen_varmuuskopion_palautusta_Zelvo.Zip"),
                                            QStringLiteral("20210105_120000_Ennen_varmuuskopion_palautusta_Zelvo.Zip")}));
    // No work files are left in the company folder.
    EXPECT_EQ(QDir(kansio()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST_F(Palautus, TheOtherFilesOfAnArchiveFollowTheDatabase)
{
    zipKirjoita(lähde(QStringLiteral("joukko.zip")), {{"ZELVO.MDB", [this] {
                                                          QFile f(lähde(QStringLiteral("Zelvo.mdb")));
                                                          f.open(QIODevice::ReadOnly);
                                                          return f.readAll();
                                                      }()},
                                                      {"Tilit.Lis", "lista"}});
    kirjoita(tiedosto(QStringLiteral("tilit.lis")), "vanha lista");
    ASSERT_TRUE(ArkistoPalauta(lähde(QStringLiteral("joukko.zip"))).onnistui());
    EXPECT_EQ(tiiviste(yritys.polku()), varmistettu);
    // The files of the company keep their spelling on disk.
    EXPECT_EQ(QDir(kansio()).entryList({QStringLiteral("*.lis"), QStringLiteral("*.mdb")}, QDir::Files),
              (QStringList{QStringLiteral("tilit.lis"), QStringLiteral("Zelvo.mdb")}));
    EXPECT_EQ(tiiviste(tiedosto(QStringLiteral("tilit.lis"))), QCryptographicHash::hash("lista", QCryptographicHash::Sha256));
}

TEST_F(Palautus, DamagedForeignAndUnsafeSourcesAreRefusedWithTheCompanyFolderUnchanged)
{
    const QByteArray zip = [this] {
        QFile f(arkisto());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QByteArray käännetty = zip;
    käännetty[käännetty.size() / 2] = char(käännetty[käännetty.size() / 2] ^ 0x20);
    QByteArray uudempi;
    {
        const QString kopio = lähde(QStringLiteral("uudempi.mdb"));
        QFile::copy(lähde(QStringLiteral("Zelvo.mdb")), kopio);
        sqlite3* kanta = nullptr;
        sqlite3_open(QFile::encodeName(kopio).constData(), &kanta);
        sqlite3_exec(kanta, "UPDATE Parametrit SET Versionro = '9.99'", nullptr, nullptr, nullptr);
        sqlite3_close(kanta);
        QFile f(kopio);
        f.open(QIODevice::ReadOnly);
        uudempi = f.readAll();
    }
    QByteArray jet(4096, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    const QByteArray teksti = "Tämä ei ole tietokanta\r\n";

    const struct {
        const char* mikä;
        std::function<void(const QString&)> tee;
    } tapaukset[] = {
        {"truncated", [&](const QString& p) { kirjoita(p, zip.left(zip.size() - 30)); }},
        {"flipped byte", [&](const QString& p) { kirjoita(p, käännetty); }},
        {"../ entry", [&](const QString& p) { zipKirjoita(p, {{"Zelvo.mdb", tietokanta()}, {"../muu.txt", "x"}}); }},
        {"sub-folder entry", [&](const QString& p) { zipKirjoita(p, {{"kansio/Zelvo.mdb", tietokanta()}}); }},
        {"other files", [&](const QString& p) { zipKirjoita(p, {{"Lista.lis", "x"}, {"Muu.txt", "y"}}); }},
        {"two databases", [&](const QString& p) { zipKirjoita(p, {{"Zelvo.mdb", tietokanta()}, {"ZELVO.MDB", tietokanta()}}); }},
        {"text file", [&](const QString& p) { zipKirjoita(p, {{"Zelvo.mdb", teksti}}); }},
        {"Jet file", [&](const QString& p) { zipKirjoita(p, {{"zelvo.MDB", jet}}); }},
        {"newer version", [&](const QString& p) { zipKirjoita(p, {{"Zelvo.mdb", uudempi}}); }},
        {"text file", [&](const QString& p) { kirjoita(p, "PK\x03\x04 ei zip"); }},
    };
    const auto ennen = kansionSisältö(kansio());
    for (const auto& t : tapaukset) {
        const QString polku = lähde(QStringLiteral("huono.zip"));
        t.tee(polku);
        const PalautusTulos tulos = ArkistoPalauta(polku);
        EXPECT_FALSE(tulos.onnistui()) << t.mikä;
        EXPECT_FALSE(tulos.syy.isEmpty()) << t.mikä;
        EXPECT_EQ(kansionSisältö(kansio()), ennen) << t.mikä;
    }
    // The same database contents as plain files.
    for (const QByteArray& sisältö : {teksti, jet, uudempi}) {
        QDir(lähde(QStringLiteral("kopio"))).mkpath(QStringLiteral("."));
        kirjoita(lähde(QStringLiteral("kopio/Zelvo.mdb")), sisältö);
        EXPECT_FALSE(TiedostoPalauta(lähde(QStringLiteral("kopio/Zelvo.mdb"))).onnistui());
        EXPECT_EQ(kansionSisältö(kansio()), ennen);
    }
}

// Each entry within its own limits, but together too much: megabytes of zeros in many files, or
// more files than a company has. Nothing is restored, and the message names where it stopped.
TEST_F(Palautus, AnArchiveThatUnpacksTooLargeAsAWholeIsRefusedNamingTheEntry)
{
    const QByteArray nollia(1024 * 1024, '\0');
    const struct {
        const char* mikä;
        int tiedostoja;
        QByteArray sisältö;
        QString viesti;
    } tapaukset[] = {
        {"a megabyte of zeros each", 100, nollia, QString()},
        {"too many files", 10000, "x", QStringLiteral(" (raja ylittyi tiedostossa 10000.lis)")},
    };
    const auto ennen = kansionSisältö(kansio());
    for (const auto& t : tapaukset) {
        QList<std::pair<QString, QByteArray>> tiedostot{{QStringLiteral("Zelvo.mdb"), tietokanta()}};
        for (int i = 1; i <= t.tiedostoja; ++i)
            tiedostot.append({QString::number(i) + QStringLiteral(".lis"), t.sisältö});
        const QString polku = lähde(QStringLiteral("pommi.zip"));
        zipKirjoita(polku, tiedostot);
        const PalautusTulos tulos = ArkistoPalauta(polku);
        EXPECT_FALSE(tulos.onnistui()) << t.mikä;
        EXPECT_TRUE(tulos.syy.startsWith(QStringLiteral("Zip-tiedoston tiedostot ovat yhteensä liian suuria"))) << tulos.syy.toStdString();
        if (t.viesti.isEmpty())
            EXPECT_TRUE(tulos.syy.contains(QRegularExpression(QStringLiteral(" \\(raja ylittyi tiedostossa \\d+\\.lis\\)$"))))
                << tulos.syy.toStdString();
        else
            EXPECT_TRUE(tulos.syy.endsWith(t.viesti)) << tulos.syy.toStdString();
        EXPECT_EQ(kansionSisältö(kansio()), ennen) << t.mikä;
    }
}

// The sizes an archive lists are checked before anything is unpacked: an entry listed past the
// limits is refused at once, unread, though reading it to its end would find it damaged.
TEST_F(Palautus, AnEntryListedPastTheLimitsIsRefusedBeforeAnythingIsUnpacked)
{
    const QString polku = lähde(QStringLiteral("pommi.zip"));
    zipKirjoita(polku, {{QStringLiteral("Zelvo.mdb"), tietokanta()}, {QStringLiteral("iso.lis"), QByteArray(100 * 1024 * 1024, '\0')}});
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray tavut = f.readAll();
    f.close();
    // The large entry's CRC, in its local header and in the central directory alike, made wrong:
    // the archive is consistent, but the entry fails its check once it has been read to its end.
    const qsizetype paikallinen = tavut.indexOf(QByteArray("PK\x03\x04", 4), 4);
    const qsizetype keskus = tavut.indexOf(QByteArray("PK\x01\x02", 4), tavut.indexOf(QByteArray("PK\x01\x02", 4)) + 4);
    ASSERT_GT(paikallinen, 0);
    ASSERT_GT(keskus, 0);
    for (const qsizetype crc : {paikallinen + 14, keskus + 16})
        tavut[crc] = char(tavut[crc] ^ 0x55);
    kirjoita(polku, tavut);
    const auto ennen = kansionSisältö(kansio());
    const PalautusTulos tulos = ArkistoPalauta(polku);
    EXPECT_EQ(tulos.koodi, zip::ZipEntryTooLarge) << tulos.syy.toStdString();
    EXPECT_TRUE(tulos.syy.endsWith(QStringLiteral(" (raja ylittyi tiedostossa iso.lis)"))) << tulos.syy.toStdString();
    EXPECT_EQ(kansionSisältö(kansio()), ennen);
}

// A backup folder's file that is a link is not followed, nor one that is no plain file, and a
// folder past the restore's limits (a file too large, too many files) is not copied.
TEST_F(Palautus, AFolderRestoreRefusesLinksAndWhatPassesTheLimits)
{
    QTemporaryDir muualla;
    const QString toinen = muualla.filePath(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(QFile::copy(lähde(QStringLiteral("Zelvo.mdb")), toinen));
    const struct {
        const char* mikä;
        QStringList nimet;
        std::function<void(const QDir&)> tee;
    } tapaukset[] = {
        {"database a link", {QStringLiteral("Zelvo.mdb")},
         [&](const QDir& k) { ASSERT_TRUE(QFile::link(toinen, k.filePath(QStringLiteral("Zelvo.mdb")))); }},
        {"list a link", {QStringLiteral("Zelvo.mdb"), QStringLiteral("Tilit.lis")},
         [&](const QDir& k) {
             ASSERT_TRUE(QFile::copy(toinen, k.filePath(QStringLiteral("Zelvo.mdb"))));
             ASSERT_TRUE(QFile::link(toinen, k.filePath(QStringLiteral("Tilit.lis"))));
         }},
        {"list a folder", {QStringLiteral("Zelvo.mdb"), QStringLiteral("Tilit.lis")},
         [&](const QDir& k) {
             ASSERT_TRUE(QFile::copy(toinen, k.filePath(QStringLiteral("Zelvo.mdb"))));
             ASSERT_TRUE(k.mkdir(QStringLiteral("Tilit.lis")));
         }},
        {"a list of 9 GB", {QStringLiteral("Zelvo.mdb"), QStringLiteral("Tilit.lis")},
         [&](const QDir& k) {
             ASSERT_TRUE(QFile::copy(toinen, k.filePath(QStringLiteral("Zelvo.mdb"))));
             QFile iso(k.filePath(QStringLiteral("Tilit.lis")));
             ASSERT_TRUE(iso.open(QIODevice::WriteOnly) && iso.resize(qint64(9) * 1024 * 1024 * 1024));  // sparse
         }},
    };
    const auto ennen = kansionSisältö(kansio());
    for (const auto& t : tapaukset) {
        QTemporaryDir kopio;
        t.tee(QDir(kopio.path()));
        const PalautusTulos tulos = TiedostotPalauta(kopio.path(), t.nimet);
        EXPECT_EQ(tulos.koodi, PalautusHylätty) << t.mikä << ": " << tulos.syy.toStdString();
        EXPECT_EQ(kansionSisältö(kansio()), ennen) << t.mikä;
    }
    QTemporaryDir monta;
    QStringList nimet{QStringLiteral("Zelvo.mdb")};
    ASSERT_TRUE(QFile::copy(toinen, monta.filePath(QStringLiteral("Zelvo.mdb"))));
    for (int i = 1; i <= 10000; ++i) {
        nimet << QString::number(i) + QStringLiteral(".lis");
        kirjoita(monta.filePath(nimet.last()), "x");
    }
    const PalautusTulos tulos = TiedostotPalauta(monta.path(), nimet);
    EXPECT_EQ(tulos.koodi, PalautusHylätty) << tulos.syy.toStdString();
    EXPECT_EQ(kansionSisältö(kansio()), ennen);
}

TEST_F(Palautus, NoSafetyArchiveNoRestore)
{
    kirjoita(tiedosto(QStringLiteral("Automaattiset_varmistukset")), "a file where the folder should be");
    const QByteArray nykyinen = tiiviste(yritys.polku());
    const PalautusTulos tulos = ArkistoPalauta(arkisto());
    EXPECT_FALSE(tulos.onnistui());
    EXPECT_EQ(tulos.syy, QStringLiteral("Nykyisestä tietokannasta ei saatu turvakopiota, palautusta ei tehty"));
    EXPECT_EQ(tiiviste(yritys.polku()), nykyinen);
    auto jälkeen = kansionSisältö(kansio());
    jälkeen.remove(QStringLiteral("Autovar.Lok"));  // the failed archive is logged
    EXPECT_EQ(jälkeen.keys(), (QStringList{QStringLiteral("Automaattiset_varmistukset"), QStringLiteral("Zelvo.mdb")}));
}

TEST_F(Palautus, AFailingRenameKeepsTheOldDatabase)
{
    const QByteArray nykyinen = tiiviste(yritys.polku());
    Nimeäminen = [](const char* vanha, const char* uusi) {
        return QByteArray(uusi).endsWith("Zelvo.mdb") ? -1 : std::rename(vanha, uusi);
    };
    const PalautusTulos tulos = ArkistoPalauta(arkisto());
    Nimeäminen = nullptr;
    EXPECT_EQ(tulos.koodi, KopioNimeäminenVirhe);
    EXPECT_EQ(tiiviste(yritys.polku()), nykyinen);
    EXPECT_TRUE(eheä(yritys.polku()));
}

TEST_F(Palautus, KilledAtAnyMomentARestoreLeavesTheOldOrTheNewDatabaseWhole)
{
    const QString muutettuKopio = lähde(QStringLiteral("muutettu.mdb"));
    ASSERT_EQ(TiedostoKopioiTarkistaen(yritys.polku(), muutettuKopio), 0);
    const QByteArray muutettu = tiiviste(muutettuKopio);
    ASSERT_NE(muutettu, varmistettu);
    // How long one restore takes here, to spread the kills over it.
    QElapsedTimer kesto;
    kesto.start();
    ASSERT_TRUE(ArkistoPalauta(arkisto()).onnistui());
    const qint64 mikrosekunteja = std::max<qint64>(kesto.nsecsElapsed() / 1000, 1000);

    // A killed restore leaves its work folder for the next one to clear, and a forked child runs
    // at its own pace: the span the kills are spread over grows while they all fall before the
    // rename, so that some fall after it on any machine.
    qint64 kuolinväli = mikrosekunteja * 3 / 2;
    QRandomGenerator arpa(70);
    int vanhoja = 0, uusia = 0;
    for (int kierros = 0; kierros < 40; ++kierros) {
        ASSERT_EQ(TiedostoKopioiTarkistaen(muutettuKopio, yritys.polku()), 0);
        const pid_t lapsi = fork();
        ASSERT_GE(lapsi, 0);
        if (lapsi == 0) {
            ArkistoPalauta(arkisto());
            _exit(0);
        }
        usleep(useconds_t(arpa.bounded(qint64(0), kuolinväli)));
        kill(lapsi, SIGKILL);
        int tila = 0;
        waitpid(lapsi, &tila, 0);
        const QByteArray nyt = tiiviste(yritys.polku());
        EXPECT_TRUE(nyt == muutettu || nyt == varmistettu) << "round " << kierros;
        EXPECT_TRUE(eheä(yritys.polku())) << "round " << kierros;
        (nyt == muutettu ? vanhoja : uusia) += 1;
        if (uusia == 0)
            kuolinväli = kuolinväli * 5 / 4;
    }
    // The kills fell both before and after the rename.
    EXPECT_GT(vanhoja, 0);
    EXPECT_GT(uusia, 0);
    // The next restore clears the work folders the killed ones left.
    ASSERT_TRUE(ArkistoPalauta(arkisto()).onnistui());
    EXPECT_EQ(QDir(kansio()).entryList({QStringLiteral(".palautus-*")}, QDir::Dirs | QDir::Hidden), QStringList{});
}

}  // namespace

}  // namespace zelvo::test
