// The main window's first opening with the whole program installed, under a real window manager
// that draws the frames: run by the test "test_app_kentat_wm" on a virtual X display of
// 1280×1024 (and by "test_app_kentat_wm_800" on one of 800×600); skipped on every other platform.

#include "Kaikkiikkunat.h"

#include "core/huomautus.h"
#include "platform/ui/FormRegistry.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <string>

namespace zelvo::test {
namespace {

using PääikkunanPaikka = XNäytöllä<Kaikkiikkunat>;

// Lets events run until the window manager's frame is round the window and has kept still.
bool kehystetty(QWidget& ikkuna)
{
    QElapsedTimer aika;
    aika.start();
    QRect edellinen;
    int vakaana = 0;
    while (aika.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
        const QRect nyt = ikkuna.frameGeometry();
        vakaana = ikkuna.isVisible() && nyt != ikkuna.geometry() && nyt == edellinen ? vakaana + 1 : 0;
        edellinen = nyt;
        if (vakaana >= 5)
            return true;
    }
    return false;
}

// Without a stored place the main window opens in the middle of the screen's free area with its
// frame wholly on it, not pushed aside by the start window it follows.
TEST_F(PääikkunanPaikka, TheFirstStartCentresTheMainWindowWhollyOnTheScreen)
{
    ohjelmaKäyntiin();
    ui::Form* pääikkuna = ui::forms().loadedForm(PääikkunaNimi);
    ASSERT_TRUE(pääikkuna);
    QWidget& ikkuna = *pääikkuna->window();
    ASSERT_TRUE(kehystetty(ikkuna));
    const QRect alue = ikkuna.screen()->availableGeometry();
    const QRect kehys = ikkuna.frameGeometry();
    const std::string paikka = std::to_string(kehys.x()) + "," + std::to_string(kehys.y()) + " "
                               + std::to_string(kehys.width()) + "x" + std::to_string(kehys.height()) + " on "
                               + std::to_string(alue.width()) + "x" + std::to_string(alue.height());
    EXPECT_TRUE(alue.contains(kehys)) << paikka;
    EXPECT_LE((kehys.center() - alue.center()).manhattanLength(), 40) << paikka;
}

}  // namespace
}  // namespace zelvo::test
