#include "aloitus_kehys.h"

#include "app/yksikaytto.h"

#include <QDir>
#include <QElapsedTimer>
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
    lukko->setStaleLockTime(0);
    EXPECT_TRUE(lukko->tryLock(0));
    return lukko;
}

TEST_F(Yksikäyttö, FirstCopyTakesTheLockAndASecondIsRefusedEvenWithTheRestartSwitch)
{
    {
        auto toinen = toinenKopio(polku(QString()));
        EXPECT_FALSE(OhjelmaLukitse(polku(QString()), false));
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
    EXPECT_GE(kello.elapsed(), 250);
}

}  // namespace

}  // namespace zelvo::test
