/*
 * Checks the lock file that keeps two copies of the program out of one folder. A second QLockFile
 * on the same file plays the other copy, held for a scope or released from a thread. The tests
 * cover refusal, the wait of a restarted copy, and the reason told to the user when the lock
 * cannot be had.
 */
#include "aloitus_kehys.h"

#include "session/yksikaytto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>

#include <chrono>
#include <thread>

namespace zelvo::test {

namespace {

using Yksikäyttö = Ohjelmakansio;

// Another copy of the program holding the folder's lock.
std::unique_ptr<QLockFile> toinenKopio(const QString& kansio)
{
    auto lukko = std::make_unique<QLockFile>(QDir(kansio).filePath(YksikäyttöLukkotiedosto));
    // Zero keeps the lock from going stale by age alone, however long a test holds it.
    lukko->setStaleLockTime(0);
    EXPECT_TRUE(lukko->tryLock(0));
    // The caller owns the lock, and destroying the object releases it. That is why the tests keep
    // it in an inner scope.
    return lukko;
}

TEST_F(Yksikäyttö, FirstCopyTakesTheLockAndASecondIsRefusedEvenWithTheRestartSwitch)
{
    {
        auto toinen = toinenKopio(polku(QString()));
        EXPECT_FALSE(OhjelmaLukitse(polku(QString()), false));
        // A short wait, in seconds, keeps the expected refusal quick.
        UudelleenkäynnistysOdotusSek = 0.3;
        EXPECT_FALSE(OhjelmaLukitse(polku(QString()), true));  // it waits, then gives up
        EXPECT_FALSE(OhjelmaLukittu());
    }
    EXPECT_TRUE(OhjelmaLukitse(polku(QString()), false));
    EXPECT_TRUE(OhjelmaLukittu());
    EXPECT_TRUE(QFile::exists(polku(YksikäyttöLukkotiedosto)));
    OhjelmaLukkoVapauta();
    EXPECT_FALSE(QFile::exists(polku(YksikäyttöLukkotiedosto)));
}

TEST_F(Yksikäyttö, RestartedCopyWaitsForTheOldCopyToLetGo)
{
    auto vanha = toinenKopio(polku(QString()));
    // The thread uses vanha by reference, so it must be joined before vanha goes out of scope.
    std::thread lopettaa([&vanha] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        vanha->unlock();
    });
    QElapsedTimer kello;
    kello.start();
    UudelleenkäynnistysOdotusSek = 10;
    const bool lukittu = OhjelmaLukitse(polku(QString()), true);
    lopettaa.join();
    EXPECT_TRUE(lukittu);
    // The release comes 300 ms after the thread starts, but the clock starts slightly later than
    // the thread. The limit of 250 leaves room for that and still proves that the call waited.
    EXPECT_GE(kello.elapsed(), 250);
}

TEST_F(Yksikäyttö, AnotherCopyAndAFolderThatCannotBeWrittenAreToldApart)
{
    {
        auto toinen = toinenKopio(polku(QString()));
        EXPECT_FALSE(OhjelmaLukitse(polku(QString()), false));
        EXPECT_EQ(OhjelmaLukonEste(), LukonEste::ToinenKopio);
        OhjelmaLukkoEsteIlmoita();
        EXPECT_EQ(ui.lastText(), QStringLiteral("Kirjanpito-ohjelma on jo käynnissä, ei voi käynnistää toista ohjelmaa"));
    }
    // A folder that no one may write in (even the superuser: a file stands where the folder
    // should be), and a read-only folder where the file system keeps this user out.
    tiedostoKirjoita(QStringLiteral("eikansio"), "x");
    QStringList kansiot{polku(QStringLiteral("eikansio"))};
    QDir().mkdir(polku(QStringLiteral("vainluku")));
    QFile::setPermissions(polku(QStringLiteral("vainluku")), QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(polku(QStringLiteral("vainluku"))).isWritable())
        kansiot << polku(QStringLiteral("vainluku"));
    for (const QString& kansio : kansiot) {
        // Emptied for each folder, so the size check below counts this folder's message alone.
        ui.shown.clear();
        EXPECT_FALSE(OhjelmaLukitse(kansio, true)) << kansio.toStdString();
        EXPECT_EQ(OhjelmaLukonEste(), LukonEste::EiKirjoitusoikeutta);
        OhjelmaLukkoEsteIlmoita();
        ASSERT_EQ(ui.shown.size(), 1);
        EXPECT_TRUE(ui.lastText().contains(kansio)) << ui.lastText().toStdString();
        EXPECT_TRUE(ui.lastText().contains(QStringLiteral("ei voi kirjoittaa")));
        EXPECT_FALSE(ui.lastText().contains(QStringLiteral("käynnissä")));
        EXPECT_EQ(ui.shown.last().icon, ui::MessageIcon::Stop);
    }
    QFile::setPermissions(polku(QStringLiteral("vainluku")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

}  // namespace zelvo::test
